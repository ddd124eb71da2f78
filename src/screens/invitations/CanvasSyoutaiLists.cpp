// The lists of made and of received invitations, and the way into a concert.
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "framework/assets/Add_PortingDev_Asset.h"
#include "game/cafe/CafeController.h"
#include "game/photo/PhotoInvitationManager.h"
#include "screens/base/Shorthands.h"
#include "screens/concert/CanvasEnsou.h"
#include "screens/controller/CanvasController.h"
#include "screens/invitations/CanvasSyoutai.h"
#include "screens/menu/CanvasMenu.h"
#include "ui/buttons/ButtonEtcAnimation.h"

namespace Qb::Kivo {
namespace {

constexpr int kMade = PhotoInvitationManager::InvitationTypeCreate;
constexpr int kReceived = PhotoInvitationManager::InvitationTypePresent;
// It is both the width and the height, so a preview comes out square whatever the photo's shape.
constexpr int kPreviewPixels = 320;  // a full list of full-size photos would take 400 MiB

PhotoInvitationManager& Invitations() { return *PhotoInvitationManager::Instance(); }

// It goes by way of half the size, so that thin lines do not break up. As a PNG it takes a quarter of the memory.
std::shared_ptr<Texture> Shrunk(const Texture& photo) {
  // A photo 1280 pixels wide goes to 640 and then to 320.
  const Pixels half = photo.ReadPixels().Resized(photo.Width() / 2, photo.Height() / 2);
  return Texture::FromPng(EncodePng(half.Resized(kPreviewPixels, kPreviewPixels)));
}

// The job and the callback share one slot: the job fills it in the background, and the callback
// reads it afterwards. The job holds the photo itself too, so PreviewProc can release its own hold
// straight after this call. The image stays hidden until its picture is set.
void ShowShrunkLater(Image& image, std::shared_ptr<Texture> photo) {
  const auto small = std::make_shared<std::shared_ptr<Texture>>();
  const auto show = [&image, small] {
    image.SetTexture(*small);
    image.GetNode().SetActive(true);
  };
  Assets::Current().RunInBackground([small, photo] { *small = Shrunk(*photo); }, image.Guard(show));
}

// Rows in view come first, then those within half a view of it. The others wait until the list is scrolled to them.
int NextRowToPreview(const ScrollRectPlus& list, const std::vector<bool>& hasPreview) {
  const Node& view = list.GetNode();
  // Distances run from the middle of the view to the near edge of the row. With a view 1000 high
  // and rows 200 high, a row centred 550 away has distance 450 and is found in the first round,
  // with reach 500. One centred 1000 away has 900 and waits for the second, with reach 1000.
  for (const float reach : {view.Size().y / 2, view.Size().y}) {
    for (int number = 0; number < list.GetContentsCount(); ++number) {
      if (hasPreview[number]) continue;
      const Node& row = *list.GetContentsList(number);
      const float distance = std::abs(view.ToLocal(row.WorldPosition()).y) - row.Size().y / 2;
      // Deleted rows stay in the list but are inactive, so they are passed over.
      if (row.IsActive() && distance < reach) return number;
    }
  }
  return kNoRow;
}

}  // namespace

// The view refers to the screen's own panel and list, so copies of it, as in AskToDelete, are good
// for as long as the screen lives. Every type but kMade gives the received list.
CanvasSyoutai::ListView CanvasSyoutai::ViewOf(int type) {
  using enum State;
  if (type == kMade)
    return {type, canvasPanelSyoutaiCreate, *scScrollListSyoutaiCreateData, Made, MadeIdle, MadeDeleting};
  return {type, canvasPanelSyoutaiPresent, *scScrollListSyoutaiPresentData, Received, ReceivedIdle, ReceivedDeleting};
}

// --- Filling

void CanvasSyoutai::OnPresentCanvas() {
  // OpenList starts the usual change of panels. The fast calls after it settle all five at once,
  // including those that another visit left on.
  OpenList(kReceived);
  for (CanvasPanelList* panel :
       {&canvasPanelWindow, &canvasPanelSyoutaiCreate, &canvasPanelEnsouTop, &canvasPanelButaiList}) {
    panel->CanvasFastOff();
  }
  canvasPanelSyoutaiPresent.CanvasFastOn();
}

// The list is filled afresh at each opening, so rows hidden by deletions are gone and entries that
// arrived since are in.
void CanvasSyoutai::OpenList(int type) {
  const ListView view = ViewOf(type);
  NextCanvasState(view.entered);
  canvasPanelWindow.CanvasOff();
  view.panel.CanvasOn();
  SyoutaiList(view.rows, type);
  // The rows now include what the flag announced. Left set, it would make SubPresentListProc
  // reopen the list in every frame.
  if (type == kReceived) scCCon->addDeepLingInfomationFlag = false;
}

// The three lists are indexed by row and must be cleared and filled together. Entries 0, 1 and 2
// become rows 0, 1 and 2 in reverse, so the index list reads 2, 1, 0. If entry 1 cannot be shown
// it reads 2, 0.
void CanvasSyoutai::SyoutaiList(ScrollRectPlus& scrollList, int type) {
  scrollListSyoutaiIndexList.clear();
  scrollListSyoutaiPhotoDataList.clear();
  scrollListSyoutaiCafeDataList.clear();
  ReleasePhotos();
  ResetRows(scrollList, SyoutaiListCallbackIndex);

  for (int entry = Invitations().GetInvitationPack(type).GetDataCount() - 1; entry >= 0; --entry) {
    AddInvitationRow(scrollList, type, entry);
  }
  // The size is known only now, since some entries may have got no row.
  rowHasPreview.assign(scrollList.GetContentsCount(), false);
  RefreshEmptyText(ViewOf(type));
}

void CanvasSyoutai::AddInvitationRow(ScrollRectPlus& scrollList, int type, int entry) {
  const auto& pack = Invitations().GetInvitationPack(type);
  const auto cafe = CafeController::CreateInvitationCafeDataFromInvitationBytes(*pack.urlDataList[entry]);
  // Data that cannot be read, or that has a newer version than this program knows, is left out
  // before a row is created. That keeps the row numbers and the lists in step.
  if (!cafe || cafe->readVersion > CafeData::DataVersion) return;

  const int number = scrollList.GetContentsCount();
  Node& row = scrollList.CreateContentsObject();
  // An entry without a creation time gets an empty text in place of a date.
  row.At<Label>("Text").SetText(pack.createTimeList[entry] > 0 ? Invitations().GetSelectURLDataDayString(type, entry)
                                                               : "");
  // The delete button reports this number in Etc_L5. It is the row and not the entry, because
  // entries shift when one is deleted.
  row.At<ButtonEtcAnimation>("ButtonCloseMini").SelectIndex = number;
  // The picture is switched on by ShowShrunkLater once there is one to show.
  row.At("Image").SetActive(false);
  row.At<Label>("ImageLabel (0)/Text").SetText(DataSet::GetPlaceName(cafe->bgID));
  row.At("ImageLabel (0)").SetActive(!CafeController::IsNormalBG(cafe->bgID));

  scrollListSyoutaiIndexList.push_back(entry);
  scrollListSyoutaiPhotoDataList.push_back(CafeController::CreatePhotoSettingFromInvitationCafeData(*cafe));
  scrollListSyoutaiCafeDataList.push_back(cafe);
  scrollList.AddContentsList(number, row, {number, entry});
}

void CanvasSyoutai::RefreshEmptyText(const ListView& view) {
  auto& text = view.panel.goCanvas->At<Label>("EmptyText");
  text.GetNode().SetActive(false);
  // Stored entries are counted, not rows, because a deleted row remains in the list, hidden.
  if (Invitations().GetInvitationPack(view.type).GetDataCount() == 0) ShowEmptyText(text);
}

void CanvasSyoutai::ShowEmptyText(Label& text) {
  text.SetText(SystemText(TextId::kNoInvitation));
  text.GetNode().SetActive(true);
}

// One row at a time, and its full-size photo leaves the cache before the next is asked for.
void CanvasSyoutai::PreviewProc(const ScrollRectPlus& scrollList) {
  // While a request is pending previewRow keeps its value, so the photo reaches the row it was
  // asked for even if the list has been scrolled meanwhile.
  if (!preview.IsPending()) {
    previewRow = NextRowToPreview(scrollList, rowHasPreview);
    if (previewRow == kNoRow) return;
    preview.Request(scrollListSyoutaiPhotoDataList[previewRow]);
  }
  std::shared_ptr<PhotoData> photo;
  if (preview.Step(photo) == PendingPhoto::Status::Waiting) return;

  if (photo && photo->GetTexture2D(0)) {
    // The row is marked before its picture is ready, so it is not asked for twice. A request that
    // ends without a texture leaves it unmarked, and the row can be chosen again.
    rowHasPreview[previewRow] = true;
    ShowShrunkLater(scrollList.GetContentsList(previewRow)->At<Image>("Image"), photo->GetTexture2D(0));
  }
  ReleasePhotos();
}

void CanvasSyoutai::OnDisable() {
  for (const ScrollRectPlus* list : {scScrollListSyoutaiCreateData, scScrollListSyoutaiPresentData}) {
    for (const Node* row : list->trContentsList) {
      if (row) row->At<Image>("Image").SetTexture(nullptr);
    }
  }
}

// --- The lists' states

// Deals with Back and the delete buttons, and gives the row that was tapped.
int CanvasSyoutai::ListProc(const ListView& view) {
  if (GetCanvasState<State>() == view.entered) NextCanvasState(view.idle);
  // While the delete question is open nothing is polled. The dialog's callbacks bring the idle
  // state back.
  if (GetCanvasState<State>() != view.idle) return kNoRow;
  const int back = Poll(eButtonUniqueType::Back);
  const int deleted = Poll(eButtonUniqueType::Etc_L5);
  // The tap is taken even when Back or a delete button wins, so it cannot take effect a frame
  // later.
  const int tapped = std::exchange(SyoutaiListCallbackIndex, kNoRow);

  if (back == 0) LeaveList(view);
  if (back != kNoButton) return kNoRow;
  if (deleted != kNoButton) {
    AskToDelete(view, deleted);
    return kNoRow;
  }
  // The full-size photo of the row tapped before makes room. A preview that is on its way sees to that itself.
  if (tapped != kNoRow && !preview.IsPending()) ReleasePhotos();
  return tapped;
}

void CanvasSyoutai::SubPresentListProc() {
  // A link can be pasted or dropped while the list is open.
  if (scCCon->addDeepLingInfomationFlag) OpenList(kReceived);

  const ListView view = ViewOf(kReceived);
  if (const int row = ListProc(view); row != kNoRow) {
    const auto& cafe = scrollListSyoutaiCafeDataList.at(row);
    // The music starts loading while the question is still open, before the player has agreed.
    Add_PortingDev_Asset::Instance()->PreLoadBGM(cafe->selectMusic);
    CallMessageSelectSyoutai(cafe, scrollListSyoutaiPhotoDataList.at(row));
  } else if (canvasEnable && GetCanvasState<State>() == view.idle) {
    PreviewProc(view.rows);
  }
}

// A tap asks for the row's photo, and later passes step it until it can be shared. Previews pause
// meanwhile. Tapping another row replaces the row to share.
void CanvasSyoutai::SubCreateListProc() {
  const ListView view = ViewOf(kMade);
  if (const int row = ListProc(view); row != kNoRow) {
    reshareRow = row;
    sharePhoto.Request(scrollListSyoutaiPhotoDataList.at(row));
  }
  if (!canvasEnable || GetCanvasState<State>() != view.idle) return;
  sharePhoto.IsPending() ? ReshareProc() : PreviewProc(view.rows);
}

void CanvasSyoutai::ReshareProc() {
  std::shared_ptr<PhotoData> photo;
  if (sharePhoto.Step(photo) != PendingPhoto::Status::Ready) return;
  // The entry is looked up when the photo is ready and not at the tap, since a deletion in between
  // can have moved it.
  const Bytes& entry = *Invitations().GetInvitationPack(kMade).urlDataList.at(scrollListSyoutaiIndexList[reshareRow]);
  const std::string& day = scScrollListSyoutaiCreateData->GetContentsList(reshareRow)->At<Label>("Text").Text();
  // The invitation is already stored, so nothing is charged and there are no actions to run; only
  // the sharing is offered.
  CallShareSaveMessage(ShareKind::Tukutta, 0, {}, *photo, /*saveSkip=*/true, day, {}, entry);
}

// A screen opened from Main closes altogether and gives way to the menu. Otherwise its own top
// window comes back.
void CanvasSyoutai::LeaveList(const ListView& view) {
  PlaySe(SeNames::se03_modori);
  if (m_backCanvas == eCanvasType::Main) {
    scCCon->GetCanvasMenu()->OpenCafeCanvas();
    scCCon->GetCanvasMenu()->SwitchAtOnce(*this);
  } else {
    canvasPanelWindow.CanvasOn();
    view.panel.CanvasOff();
    NextCanvasState(State::TopIdle);
  }
  ReleasePhotos();
}

// --- Deleting

void CanvasSyoutai::AskToDelete(const ListView& view, int row) {
  // The entry is fetched through the row each time it is called. The copy taken as the question
  // opens is compared with a fresh one at the answer, so the entry itself is matched and not just
  // its position.
  const auto entryOfRow = [this, row, type = view.type] {
    return Invitations().GetInvitationPack(type).urlDataList.at(scrollListSyoutaiIndexList.at(row));
  };
  const auto confirm = [this, view, row, entryOfRow, meant = entryOfRow()] {
    // A link that comes during the question takes the place of a full list's newest entry.
    if (entryOfRow() == meant) SyouteiListDeleteContents(view.type, row);
    // A tap noted during the question would otherwise open a row as soon as the list is idle
    // again.
    SyoutaiListCallbackIndex = kNoRow;
    RefreshEmptyText(view);
    NextCanvasState(view.idle);
  };
  Dialog().SetMessageSelectSystem(SystemText(TextId::kDeleteInvitationQuestion), GoTo(view.idle), confirm);
  NextCanvasState(view.deleting);
}

// Later entries move down by one in the store, so their numbers must follow. With 2, 1, 0 for the
// rows, deleting row 1 gives 1, 1, 0: row 0 now points to entry 1, and row 1 is hidden and keeps
// its old number.
void CanvasSyoutai::SyouteiListDeleteContents(int type, int row) {
  const int entry = scrollListSyoutaiIndexList.at(row);
  for (int& other : scrollListSyoutaiIndexList) {
    if (other > entry) --other;
  }
  ViewOf(type).rows.GetContentsList(row)->SetActive(false);
  // A photo still on its way for this row would end in an offer to share a deleted invitation.
  if (row == reshareRow) sharePhoto.Cancel();
  Invitations().DeleteURLDataByIndex(type, entry);
  Invitations().SavePhotoInvitationFileSaveDelayEnable();
}

// --- Going to a concert

void CanvasSyoutai::CallMessageSelectSyoutai(std::shared_ptr<CafeData> cafeData, std::shared_ptr<PhotoData> photoData) {
  // Whether the visit costs feathers is settled when the question is asked, since the dialog shows
  // the price. Whether the player has enough is checked only on agreeing.
  const bool isPaid = AutoSave().KyuukantyoBellIsNokoriZero();
  const Action goFree = [this, cafeData] {
    // The free way counts the visit and saves the private data, where the count is kept. The paid
    // way takes 5 feathers and saves the shared data.
    AutoSave().KyuukantyoBellNokoriCountUp();
    OpenConcert(cafeData);
    Saves().SavePrivate();
  };
  const Action goPaid = [this, cafeData] {
    // Nothing is taken and the list stays open.
    if (!CanAfford(kVisitPrice)) return Dialog().SetMessageText(SystemText(TextId::kNotEnoughFeathers));
    OtherSave().PointSub(PointType::kRainbow, kVisitPrice);
    OpenConcert(cafeData);
    Saves().SaveShared();
  };
  Dialog().SetMessageSelectSyoutai(AutoSave().KyuukantyoBellNokori(), isPaid, kVisitPrice, std::move(photoData), {},
                                   isPaid ? goPaid : goFree);
}

// The scene is moved into the member, so the parameter is empty from then on and the concert must
// be given the member. The concert screen is switched on before it gets the scene, and it takes
// over this screen's m_backCanvas.
void CanvasSyoutai::OpenConcert(std::shared_ptr<CafeData> cafeData) {
  selectEnsouCafeData = std::move(cafeData);
  ReleasePhotos();
  scCCon->ChangeCanvasEnable(eCanvasType::Ensou);
  auto& concert = *scCCon->GetCanvas<CanvasEnsou>(eCanvasType::Ensou);
  concert.m_backCanvas = m_backCanvas;
  concert.OnEnsouCanvas(selectEnsouCafeData);
}

}  // namespace Qb::Kivo
