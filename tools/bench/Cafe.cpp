#include <sys/resource.h>

#include <cstdlib>

#include "app/Game.h"
#include "bench/Bench.h"
#include "game/photo/PhotoInvitationManager.h"
#include "support/SavedGame.h"
#include "support/VirtualDisplay.h"

namespace bench {
namespace {

using namespace Qb::Kivo;

constexpr double kSeconds = 20;
// A concert plays for longer than its confetti takes to fill the view and this together.
constexpr double kSecondsUntilConfettiFillsTheView = 13;
constexpr double kConcertSeconds = 10;
constexpr int kStagePlace = 31;

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The processor time of every thread, the graphics driver's among them, over the time that the game ran live.
double CoresWhileRunning(Rig& rig, double seconds = kSeconds) {
  const double before = ProcessorSeconds();
  const double wall = Milliseconds([&] { rig.runner.Run(seconds); }) / 1000;
  if (rig.runner.HasQuit()) throw std::runtime_error("the game quit while it was left alone");
  return (ProcessorSeconds() - before) / wall;
}

// The display that DISPLAY names while it lasts, and the one before it again afterwards.
class OwnDisplay {
 public:
  // As a common desktop is.
  OwnDisplay() : display(1920, 1080), before(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") {
    setenv("DISPLAY", display.Name().c_str(), 1);
  }
  ~OwnDisplay() { before.empty() ? unsetenv("DISPLAY") : setenv("DISPLAY", before.c_str(), 1); }

 private:
  const support::VirtualDisplay display;
  const std::string before;
};

// The band's concert as it was invited to, confetti and all, in the same window.
void MeasureConcertShown() {
  const OwnDisplay display;
  Rig rig(platform::HeadlessPlatform::Picture::Shown);
  fixture::SavedGame save;
  save.invitations.AddURLData(PhotoInvitationManager::InvitationTypePresent, save.SeatBand().Invitation(kStagePlace));
  save.Write();
  StartGame(rig.runner);
  rig.Play("include steps/title.play");
  OpenReceivedList(rig);
  OpenFirstInvitation(rig);
  rig.player.WaitForText("Start a session");
  rig.runner.Run(kSecondsUntilConfettiFillsTheView);
  Print("concert_cores", CoresWhileRunning(rig, kConcertSeconds));
}

// A café with five birds playing, left alone with the window focused and unfocused, and then the shop at rest over it.
void MeasureCafeShown() {
  const OwnDisplay display;
  Rig rig(platform::HeadlessPlatform::Picture::Shown);
  fixture::SavedGame().MakeRich().SeatBand().Write();
  StartGame(rig.runner);
  rig.Play("include steps/title.play\nwait 5");

  const double cafe = CoresWhileRunning(rig);
  Print("cafe_cores", cafe);
  rig.device.Push(platform::AppEvent::FocusLost);
  const double unfocused = CoresWhileRunning(rig);
  Print("unfocused_vs_focused", unfocused / cafe);
  rig.device.Push(platform::AppEvent::FocusGained);

  rig.Play(R"(tap /CanvasMain/PanelTop/ButtonMenu
              tap /CanvasMenu/PanelWindow/ImageWindow/PanelButtons/ButtonShop
              until "1/11")");
  // Played live, as a player sees it open, so that its pictures come in now and not while it is at rest.
  rig.runner.Run(2);
  const double still = CoresWhileRunning(rig);
  Print("still_cores", still);
  Print("still_vs_cafe", still / cafe);
}

}  // namespace

// The window shows on a display of the bench's own, because a picture presented to a display costs several times what
// one finished in a hidden window does, and the share of that differs between a busy screen and a still one.
void MeasureCafe() {
  MeasureCafeShown();
  MeasureConcertShown();
}

}  // namespace bench
