// The whole game, for the screens behind the menu's "Keepsakes": the album, the picture book and the collection.
#pragma once

#include <fmt/format.h>

#include "screens/base/CanvasPaged.h"
#include "screens/base/Photos.h"
#include "support/CafeTest.h"

namespace Qb::Kivo::fixture {

class KeepsakesTest : public CafeTest {
 protected:
  // Starts the game anew and opens that screen by its caption.
  void Open(std::string_view caption, eCanvasType type) {
    EnterCafe();
    ASSERT_TRUE(
        Play(fmt::format("tap /CanvasMain/PanelTop/ButtonMenu\ntap \"Keepsakes\"\ntap \"{}\"\nwait 0.3", caption)));
    screen = Screens().GetCanvas(type);
  }

  Node& At(std::string_view path) const { return screen->GetNode().At(path); }
  std::string TextAt(std::string_view path) const { return At(path).At<Label>().Text(); }
  // A cell of the page that shows.
  Node& Cell(int slot) const {
    return *static_cast<CanvasPaged*>(screen)->scScrollPage.goItemObjArray[ScrollPageSupport::kCurrentPanel].at(slot);
  }

  // These give the window that they open or close the time to fade.
  void TapOn(const Node& node) {
    Tap(ScreenPosition(node));
    Wait(kFade);
  }
  void TapOn(std::string_view path) { TapOn(At(path)); }
  void TapText(std::string_view text) {
    player->TapText(text);
    Wait(kFade);
  }

  void Retype(std::string text) {
    for (int i = 0; i < 20; ++i) Type(platform::EditKey::Backspace);
    Type(std::move(text));
  }

  CanvasBase* screen = nullptr;

 private:
  static constexpr double kFade = 0.3;
};

}  // namespace Qb::Kivo::fixture
