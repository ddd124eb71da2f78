// Tags: the filter over all albums, the list that puts a tag on a photo, and the
// window that renames and recolours one.
#include <fmt/format.h>

#include "engine/widgets/InputField.h"
#include "game/photo/DefineString.h"
#include "screens/album/CanvasAlbum.h"
#include "screens/base/RowTaps.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "ui/buttons/ButtonEtcAnimation.h"

namespace Qb::Kivo {
namespace {

// A save may hold any number.
int ColorOf(int tagIndex) {
  const int color = OtherSave().tagData.at(tagIndex).color;
  // The fallback keeps the colour a valid index for the palette and for the edit buttons, whose
  // at() would throw otherwise. A stored -1, for one, shows as colour 0.
  return color >= 0 && color < CanvasAlbum::kTagColorCount ? color : 0;
}

}  // namespace

// The palette belongs to the controller, so scCCon must be set, and the index must lie within
// TagColorList.
void CanvasAlbum::SetTagColor(Image& image, int tagColorIndex) const {
  image.SetColor(scCCon->TagColorList.at(tagColorIndex));
}

void CanvasAlbum::ShowTag(Node& mark, int tagIndex) const {
  SetTagColor(mark.At<Image>("Image"), ColorOf(tagIndex));
  mark.At<Label>("Text").SetText(OtherSave().GetTagUName(tagIndex));
}

// Rows are numbered on from the caller's counter, so row and tag may differ: in the filter, which
// starts at 1, tag 0 gets the values {1, 0, 0}, in the list of tags {0, 0, 0}.
void CanvasAlbum::AddTagDataContents(ScrollRectPlus& list, int& rowCounter) {
  for (int tag = 0; tag < OtherSave().GetTagOpenCount(); ++tag, ++rowCounter) {
    Node& row = list.CreateContentsObject();
    ShowTag(row.At("ImageTag"), tag);
    list.AddContentsList(rowCounter, row, {rowCounter, tag, 0});
  }
}

// --- The filter

void CanvasAlbum::FilterDataInit() {
  ScrollRectPlus& list = *scScrollListFilterData;
  ResetRows(list, FilterListCallbackIndex);
  // This row carries kBestShots where the others carry their tag index, and a tap hands either one
  // to OpenGrid as the filter.
  list.AddContentsList(0, list.CreateContentsObject(goFilterBestShotButton), {0, kBestShots, 0});
  int rowCounter = 1;
  AddTagDataContents(list, rowCounter);
}

void CanvasAlbum::SubFilterProc() {
  Enter(State::FilterIdle);
  if (TakeBack()) {
    canvasPanelWindowFilter.CanvasOff();
    return ReturnToAlbums();
  }
  const std::optional<int> filter = TakeTappedValue(*scScrollListFilterData, FilterListCallbackIndex);
  // The edit button goes before a row tapped in the same frame. The filter window stays on beneath
  // the list of tags.
  if (Poll(eButtonUniqueType::Etc_L4) != kNoButton) {
    PlaySe(SeNames::se02_kettei);
    OpenTags(TagPanel::Edit);
  } else if (filter) {
    canvasPanelWindowFilter.CanvasOff();
    OpenGrid(Source::Filter, *filter);
  }
}

// --- The list of tags

void CanvasAlbum::OpenTags(TagPanel panelType) {
  TagDataInit(panelType);
  canvasPanelWindowTag.CanvasOn();
  NextCanvasState(State::Tags);
}

// The panel type is kept because SubTagProc serves both uses: it decides what a tap on a row does
// and where Back leads.
void CanvasAlbum::TagDataInit(TagPanel panelType) {
  tagPanelType = panelType;
  ResetRows(*scScrollListTagData, TagListCallbackIndex);
  int rowCounter = 0;
  AddTagDataContents(*scScrollListTagData, rowCounter);
}

void CanvasAlbum::SubTagProc() {
  Enter(State::TagsIdle);
  const bool editing = tagPanelType == TagPanel::Edit;
  if (TakeBack()) {
    canvasPanelWindowTag.CanvasOff();
    // Names and colours may have been edited meanwhile, and the filter's rows still show the old
    // ones.
    if (editing) FilterDataInit();
    return NextCanvasState(editing ? State::FilterReturn : State::InfoReturn);
  }
  const std::optional<int> tag = TakeTappedValue(*scScrollListTagData, TagListCallbackIndex);
  if (!tag) return;
  if (editing) {
    NextCanvasState(State::TagEdit);
    canvasPanelWindowTagEdit.CanvasOn();
    return SetTagEditPanel(*tag);
  }
  canvasPanelWindowTag.CanvasOff();
  NextCanvasState(State::InfoReturn);
  SetPhotoSelectDataListPhotoTag(photoInfoSelectPhotoIndex, *tag);
  // The window must be laid out again, since its height depends on the tag: the margins are 333
  // with one and 265 without.
  SetPhotoInfo(photoInfoSelectPhotoIndex);
  SavePhotoAlbumFile();
}

// The tag that the photo has already is taken off.
void CanvasAlbum::SetPhotoSelectDataListPhotoTag(int itemIndex, int tagIndex) {
  const PhotoSelectData& item = GetPhotoSelectDataListAlbumData(itemIndex);
  PhotoAlbumManager::SetPhotoTag(*item.albumData, item.photoIndex, tagIndex);
}

// --- Editing a tag

void CanvasAlbum::InitTagEditPanel() {
  const Node& window = canvasPanelWindowTagEdit.goCanvas->At("ImageWindow");
  // After its first use the cursor hangs on one of the buttons.
  if (!trTagEditCursor) trTagEditCursor = &window.At("ImageCursor");
  // SelectIndex is the colour itself, so the press that SubTagEditProc polls can be passed to
  // SetTagEditCursor as it is.
  for (int color = 0; color < kTagColorCount; ++color) {
    Node& button = window.At(fmt::format("ButtonSet/Button ({})", color));
    SetTagColor(button.At<Image>(), color);
    button.At<ButtonEtcAnimation>().SelectIndex = color;
    trTagEditButtonList[color] = &button;
  }
}

void CanvasAlbum::SetTagEditPanel(int tagIndex) {
  SetTagEditCursor(ColorOf(tagIndex));
  SetInputPanelText(tagIndex);
}

void CanvasAlbum::SetTagEditCursor(int color) {
  tagEditCursor = color;
  // The parent comes first, because the local position is relative to it: zero then puts the
  // cursor on the chosen button. The colour is only remembered here and reaches the save with OK.
  trTagEditCursor->SetParent(trTagEditButtonList.at(color));
  trTagEditCursor->SetLocalPosition(Vec3(0));
}

void CanvasAlbum::SetInputPanelText(int tagIndex) {
  // SubTagEditProc writes the name and colour to this tag, so it must be set whenever the panel is
  // filled.
  selectTagIndex = tagIndex;
  inputFieldNameField->SetPlaceholder(DefineString::GetTagName());
  inputFieldNameField->SetText(OtherSave().GetTagUName(tagIndex));
}

// Values below kTagEditOk are colours and only move the cursor. Any other press stores name and
// colour together, while Back closes the panel and drops both.
void CanvasAlbum::SubTagEditProc() {
  Enter(State::TagEditIdle);
  if (TakeBack()) return CloseTagEditPanel();
  const int button = Poll(eButtonUniqueType::Etc_L5);
  if (button == kNoButton) return;
  PlaySe(SeNames::se02_kettei);
  if (button < kTagEditOk) return SetTagEditCursor(button);
  OtherSave().SetTagUName(selectTagIndex, inputFieldNameField->Text());
  OtherSave().tagData.at(selectTagIndex).color = static_cast<int16_t>(tagEditCursor);
  SaveInputString();
  CloseTagEditPanel();
}

void CanvasAlbum::SaveInputString() { Saves().SaveShared(); }

void CanvasAlbum::CloseTagEditPanel() {
  canvasPanelWindowTagEdit.CanvasOff();
  NextCanvasState(State::TagsReturn);
  // The rows are built anew so that they show the new name and colour. Only the edit mode leads
  // here, hence the fixed type.
  TagDataInit(TagPanel::Edit);
}

}  // namespace Qb::Kivo
