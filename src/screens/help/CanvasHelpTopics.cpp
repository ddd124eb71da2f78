// The help screen's topics: a row each, holding its whole page in a window that is
// clear while the row is closed.
#include "engine/widgets/Copyable.h"
#include "engine/widgets/Layout.h"
#include "framework/locale/TextMarkup.h"
#include "screens/base/Shorthands.h"
#include "screens/help/CanvasHelp.h"
#include "screens/help/HelpDataStorage.h"

namespace Qb::Kivo {
namespace {

// Categories count from 0 in calls to HelpDataStorage, so this matches the table rows whose cate
// is 1.
constexpr int kOnlyCategory = 0;
// A window counts as closed below this alpha. Comparing with exactly 1 would depend on the float
// coming back unrounded.
constexpr float kAsGoodAsOpaque = 0.999f;

}  // namespace

void CanvasHelp::HelpListCallBack(int _index, const std::vector<int>& /*_retValue*/) {
  helpListCallbackIndex = _index;
  PlaySe(SeNames::se02_kettei);
}

// The list's callback leaves a row number, and this turns it into the row's node. The number is
// reset in the same step, so one tap toggles a row once, and a tap in the same frame as Back is
// dropped.
void CanvasHelp::SubProc() {
  if (GetCanvasState<State>() == State::Help) return NextCanvasState(State::HelpIdle);
  const int back = Poll(eButtonUniqueType::Back);
  Node* tapped = scScrollListHelpData->GetContentsList(std::exchange(helpListCallbackIndex, kNoRow));
  if (back == 0) {
    PlaySe(SeNames::se03_modori);
    NextCanvasState(State::TopIdle);
    canvasPanelHelp.CanvasOff();
    canvasPanelList.CanvasOn();
  } else if (back == kNoButton && tapped) {
    ButtonActiveChange(*tapped, kToggleRow);
  }
}

void CanvasHelp::InitHelpList() {
  const Node& list = scScrollListHelpData->GetNode();
  // The order must follow PagePart: the text block at 0, the picture at 1. AddPagePart copies from
  // these nodes, so they are set before any row is built.
  goMenuHelpScrollBaseObj = {&list.At("BaseObject/Text"), &list.At("BaseObject/Image")};
  CreateSubCategoryList();
}

void CanvasHelp::ResetHelpList() {
  for (Node* row : scScrollListHelpData->trContentsList) ButtonActiveChange(*row, kCloseRow);
  scScrollListHelpData->resetTopScrollPos();
}

// A topic's position among the titles is also its number for CreateHelpPanel and its row number in
// the callback. The titles and the page lines are therefore read for the same category and
// platform.
void CanvasHelp::CreateSubCategoryList() {
  HelpDataStorage::Lines titles;
  HelpDataStorage::CreateSubCategoryList(titles, kOnlyCategory, HelpDataStorage::kThisPlatform);
  ScrollRectPlus& list = *scScrollListHelpData;
  list.SupportInit();
  list.resetTopScrollPos();
  list.callbacks = std::bind_front(&CanvasHelp::HelpListCallBack, this);
  for (int topic = 0; topic < std::ssize(titles); ++topic) {
    Node& row = list.CreateContentsObject();
    row.At<Label>("PanelListOne/Text").SetText(titles[topic]);
    CreateHelpPanel(row.At("ImageWindow"), topic);
    ButtonActiveChange(row, kOpenRow);
    list.AddContentsList(topic, row, {topic, 0, 0});
  }
}

// Text lines gather in one block until a picture or the end of the page. The lines "a", "b",
// "!image1", "c" give a block with "a" and "b" on two lines, then the picture, then a block with
// "c".
void CanvasHelp::CreateHelpPanel(Node& _trParent, int _sub) {
  HelpDataStorage::Lines lines;
  HelpDataStorage::CreateHelpList(lines, kOnlyCategory, _sub, HelpDataStorage::kThisPlatform);
  PendingText pending;
  for (const std::string& line : lines) {
    if (HelpDataStorage::IsImage(line)) {
      AddHelpText(pending);
      AddPagePart(kPicture, _trParent).At<Image>().SetSprite(HelpDataStorage::GetImageSprite(line), Fit::NativeSize);
    } else if (pending.block) {
      pending.text += '\n' + line;
    } else {
      // The block is copied into the window at its first line, though its text is set later, so it
      // stands before a picture that follows it.
      pending = {&AddPagePart(kTextBlock, _trParent).At<Label>(), line};
    }
  }
  // Text after the last picture, or a page without pictures, has nothing else to flush it.
  AddHelpText(pending);
}

Node& CanvasHelp::AddPagePart(PagePart part, Node& window) {
  return goMenuHelpScrollBaseObj[part]->At<Copyable>().Copy(window);
}

// Unlike in the dialogs, 『 』 are ordinary quotation marks here.
void CanvasHelp::AddHelpText(PendingText& pending) {
  if (!pending.block) return;
  pending.block->SetText(ConvertHighlights(ReplaceAll(std::move(pending.text), "%r", "\n")));
  // The reset clears the block pointer too, which makes the next text line start a new block.
  pending = {};
}

// A negative value toggles by the window's present alpha, kOpenRow opens, and 0 closes. An open
// row takes the window's height without its fraction plus the margin: 420.7 gives 420 + 60 = 480.
// A closed one is 150 high. The row must already have a parent with a StackLayout, which is told
// to lay out its rows again.
void CanvasHelp::ButtonActiveChange(Node& _trPanelLineSet, int _setactive) {
  Node& window = _trPanelLineSet.At("ImageWindow");
  auto& group = window.At<GroupAlpha>();
  const bool open = _setactive < 0 ? group.Alpha() < kAsGoodAsOpaque : _setactive == kOpenRow;
  group.SetAlpha(open ? 1 : 0);
  const float height = open ? std::trunc(window.Size().y) + kOpenRowMargin : kClosedRowHeight;
  _trPanelLineSet.SetSize({_trPanelLineSet.Size().x, height});
  _trPanelLineSet.Parent()->At<StackLayout>().Invalidate();
}

}  // namespace Qb::Kivo
