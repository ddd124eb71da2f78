// The whole game under rough treatment. These tests are short as they stand; KIVORA_EFFORT=N makes each about N times
// as long, and KIVORA_SEED=N gives it other chances. The same two values repeat a run exactly.
#pragma once

#include <fmt/format.h>

#include <cstdlib>

#include "engine/widgets/Inspect.h"
#include "screens/tutorial/CanvasAdvice.h"
#include "support/CafeTest.h"

namespace Qb::Kivo::fixture {

class EnduranceTest : public CafeTest {
 protected:
  static constexpr int kMade = PhotoInvitationManager::InvitationTypeCreate;
  static constexpr int kReceived = PhotoInvitationManager::InvitationTypePresent;
  static constexpr int kStage = KivoOtherSaveData::kFirstEnsouBG;
  static constexpr char kMenuButton[] = "/CanvasMain/PanelTop/ButtonMenu";

  EnduranceTest() { seed = Variable("KIVORA_SEED"); }

  static int Rounds(int usual) { return usual * Variable("KIVORA_EFFORT"); }

  // A player with something on every screen. Gives a link to a concert.
  static std::string WriteRichGame(int birdWithGift = KivoCafeSaveData::kNone) {
    SavedGame save;
    save.MakeRich().SeatBand().AddGift(3, PointType::kFeather, 12).AddGift(7, PointType::kRainbow, 2);
    save.AddPhotos(PhotoAlbumManager::freeAlbumIndex, 3).AddPhotos(0, 1);
    save.AddInvitations(kMade).AddInvitations(kReceived).AddInvitations(kReceived, 1, kStage);
    for (int bird = 0; bird < kCharaCount; ++bird) save.Cafe().SetSecretState(bird, bird % 5 - 1);
    save.Cafe().SetCollectionKivoIDIndex(birdWithGift);
    save.Write();
    return save.InvitationLink(kStage);
  }

  // Finds the way from wherever the game stands, as a patient player would, and sees that the café answers a tap. It
  // does not leave the game unless the tutorial asks for that, since coming back would undo most dead ends.
  [[nodiscard]] testing::AssertionResult ReachCafe() {
    constexpr int kPatience = 400;
    drive::Monkey guide(*player, random.Next());
    for (int move = 0; move < kPatience && !runner->HasQuit(); ++move) {
      guide.DeclineToQuit();
      if (CafeAnswers()) return testing::AssertionSuccess();
      if (player->IsTyping()) player->Type("Pip\n");
      const bool onTitle = !CanvasController::Instance();  // from there the way leads forward only
      if (onTitle || random.Range(0, 3) == 0) {
        player->Tap(guide.SomethingTappable());
      } else {
        InTutorial() ? FollowSpotlight() : Leave(guide);
      }
      Wait(kWindowSeconds);
    }
    return testing::AssertionFailure() << "the café cannot be reached from " << fmt::to_string(fmt::join(Where(), " "))
                                       << "\n"
                                       << player->DescribeTexts() << player->DescribeTappables();
  }

  // The screens that are on, each with its state.
  static std::vector<std::string> Where() {
    std::vector<std::string> places;
    for (const auto& node : World::Current().Top().Children()) {
      const auto* screen = node->Get<CanvasBase>();
      if (screen && screen->canvasEnable) places.push_back(fmt::format("{}:{}", node->name, screen->canvasState));
    }
    return places;
  }

  // Taps each text, or each node whose path begins with a slash, for as long as they are there. Tells whether all were.
  bool TryToOpen(std::initializer_list<std::string_view> targets) {
    return std::ranges::all_of(targets, [this](std::string_view target) {
      std::optional<Vec2> point;
      if (!StepUntil([&] { return (point = Find(target)).has_value(); }, 1)) return false;
      Tap(*point);
      Wait(kWindowSeconds);
      return true;
    });
  }

  Random random{Variable("KIVORA_SEED")};

 private:
  static constexpr double kWindowSeconds = 0.5;

  static int Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : 1;
  }

  static std::optional<Vec2> Find(std::string_view target) {
    if (target.starts_with('/')) {
      Node* node = World::Current().Top().Find(target.substr(1));
      return node ? TapPoint(*node) : std::nullopt;
    }
    for (const VisibleText& shown : VisibleTexts()) {
      if (const auto point = shown.text == target ? TapPoint(*shown.node) : std::nullopt) return point;
    }
    return std::nullopt;
  }

  static bool CafeRests() {
    return CanvasController::Instance() && Saves().Sys_GetTutorialEnd() && Where().size() == 1 &&
           CafeState() == State::TopIdle;
  }

  bool CafeAnswers() {
    if (!CafeRests() || !TryToOpen({kMenuButton}) || !Screens().isCanvasMenuActive()) return false;
    Back();
    Wait(kWindowSeconds);
    return CafeRests();
  }

  // Goes back, and says yes if the screen asks whether that was meant.
  void Leave(drive::Monkey& guide) {
    player->Back();
    Wait(kWindowSeconds);
    guide.DeclineToQuit();
    for (const Tappable& target : TappableNodes()) {
      if (target.node->name == "ButtonYes") return Tap(target.position);
    }
  }

  static bool InTutorial() { return Screens().GetCanvasAdvice()->isTutorialEvent(); }
};

}  // namespace Qb::Kivo::fixture
