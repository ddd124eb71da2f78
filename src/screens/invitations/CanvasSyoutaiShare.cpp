// The flow through which an invitation is confirmed, stored, paid for and shared.
#include "engine/render/Texture.h"
#include "framework/local/LinkCodec.h"
#include "framework/share/PictureEncoding.h"
#include "game/cafe/CafeController.h"
#include "game/photo/PhotoInvitationManager.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/invitations/CanvasSyoutai.h"

namespace Qb::Kivo {

// One run. It lives in the callbacks of the dialog that is open.
class CanvasSyoutai::ShareFlow : public std::enable_shared_from_this<ShareFlow> {
 public:
  // With saveSkip set, Store is not offered, so the entry has to come filled in and payAction does
  // not run. Otherwise Store overwrites the entry. Both actions may be empty.
  struct Request {
    ShareKind kind;
    int price;
    Action endAction;
    Sprite photo;
    bool saveSkip;
    std::string dayString;
    Action payAction;
    Bytes entry;
  };

  ShareFlow(CanvasSyoutai& screen, Request request) : screen(screen), request(std::move(request)) {}

  void Start() {
    // A flag that was already set belongs to the caller, so End will leave it set.
    releaseOnEnd = !screen.scCCon->GetSuspendResumeSkip();
    screen.scCCon->SetSuspendResumeSkip(true);

    const auto& texture = request.photo.texture;
    // The picture is written before the question is asked, so a failure here ends the flow with
    // nothing stored or paid.
    const auto written = Sharing::WriteTemporaryPicture(texture ? PngOf(*texture) : Bytes{});
    if (!written.written) {
      return screen.Dialog().SetMessagePanelSavePhotoSaveErrorMes(written.written, Step(&ShareFlow::End));
    }
    imagePath = written.path;

    if (request.saveSkip) return ShowMade();
    screen.Dialog().SetMessageSyouShareSelect(request.price, request.kind, request.photo, Step(&ShareFlow::End),
                                              Step(&ShareFlow::Store));
  }

 private:
  // The bound pointer keeps the flow alive for as long as the callback exists. shared_from_this
  // needs a shared_ptr as owner, which is why CallShareSaveMessage uses make_shared.
  Action Step(void (ShareFlow::*step)()) { return std::bind_front(step, shared_from_this()); }

  // The seed is created first, so that the bytes are made from a scene that already has it.
  // Payment comes after the invitation has been added and the save of its file called for.
  void Store() {
    CafeData& scene = *CafeController::Instance()->GetNowCafeData();
    scene.CreateEffectRandSeed();
    request.entry = CafeController::CreateInvitationBytesFromCafeData(scene);

    PhotoInvitationManager& invitations = *PhotoInvitationManager::Instance();
    invitations.AddURLData(PhotoInvitationManager::InvitationTypeCreate, request.entry);
    invitations.SavePhotoInvitationFile(false);
    if (request.payAction) request.payAction();
    ShowMade();
  }

  void ShowMade() {
    screen.Dialog().SetMessageSyouSharedMes(request.kind, request.photo, request.dayString, Step(&ShareFlow::End), {},
                                            Step(&ShareFlow::OnShareButton), Step(&ShareFlow::Post));
  }

  void End() {
    // The handler holds the flow through its `end` callback, so clearing it also lets go of the
    // flow.
    screen.actionShareResult = nullptr;
    if (request.endAction) request.endAction();
    if (releaseOnEnd) screen.scCCon->SetSuspendResumeSkip(false);
  }

  std::string ShareText() const {
    return Util::ConvertToUrlString(request.entry) + "\n\n" + SystemText(TextId::kShareFooter);
  }

  // --- The share sheet, and the notice that comes before it until the player has had enough of it

  static bool NoticeIsHidden() { return OtherSave().GetShareMessageCheckBox() == 1; }

  void OnShareButton() {
    screen.Dialog().RefreshCheckBox(NoticeIsHidden());
    if (NoticeIsHidden()) return Sharing::OpenShareSheet(ShareText(), imagePath);
    // Both ways of closing the notice lead on to the share sheet.
    const Action ok = Step(&ShareFlow::OnNoticeClosed);
    screen.Dialog().SetMessageTextShareKakunin(ok, ok, Step(&ShareFlow::ToggleNotice));
  }

  void ToggleNotice() {
    OtherSave().SetShareMessageCheckBox(NoticeIsHidden() ? 0 : 1);
    screen.Dialog().RefreshCheckBox(NoticeIsHidden());
  }

  void OnNoticeClosed() {
    Sharing::OpenShareSheet(ShareText(), imagePath);
    // The notice opens only while it is not hidden, so a box that is ticked and unticked again
    // leaves nothing new to save.
    if (NoticeIsHidden()) Saves().SaveShared();
    End();
  }

  // --- The social post

  void Post() {
    // Success opens no dialog here. Any other result shows a message, and both of its callbacks
    // end the flow.
    screen.actionShareResult = [&screen = screen, end = Step(&ShareFlow::End)](Sharing::PostResult result) {
      if (result != Sharing::PostResult::Success) screen.Dialog().SetMessageTextTwitterNone(end, end);
    };
    // An answer that comes after the flow has ended finds no handler.
    Sharing::PostToSocial(ShareText(), "", imagePath, screen.Guard([&screen = screen](Sharing::PostResult result) {
      // Moved out before the call, so the handler runs at most once, and End can clear
      // actionShareResult without destroying the function that is running.
      if (const auto handler = std::exchange(screen.actionShareResult, nullptr)) handler(result);
    }));
  }

  CanvasSyoutai& screen;
  Request request;
  std::filesystem::path imagePath;
  bool releaseOnEnd = false;  // the resume-skip flag was not the caller's
};

// The outcome is reported through endAction, not by a return value. The sprite is taken from `pd`
// here, and the flow keeps no reference to `pd` itself.
void CanvasSyoutai::CallShareSaveMessage(ShareKind type, int usePoint, Action endAction, const PhotoData& pd,
                                         bool saveSkip, std::string dayString, Action yesAddAction, Bytes entry) {
  std::make_shared<ShareFlow>(
      *this, ShareFlow::Request{type, usePoint, std::move(endAction), pd.GetSprite(0), saveSkip, std::move(dayString),
                                std::move(yesAddAction), std::move(entry)})
      ->Start();
}

}  // namespace Qb::Kivo
