/*
 * Feeds hand-made SDL events to DesktopInput and checks the game events that come out. One
 * DesktopInput lasts through a test, so the order of events matters: a release depends on the
 * press before it, and coming back depends on having been minimised.
 */
#include "platform/DesktopInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

class DesktopInputTest : public testing::Test {
 protected:
  std::vector<Event> Translate(const SDL_Event& event) {
    std::vector<Event> events;
    // The upright 9:16 screen is 405 wide in this window, with a bar of 437.5 on either side.
    input.Translate(event, Letterbox::Fit({1280, 720}), events);
    return events;
  }
  static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
  }
  static SDL_Event WindowEvent(Uint8 kind) { return {.window = {.type = SDL_WINDOWEVENT, .event = kind}}; }
  FingerEvent Finger(const SDL_Event& event) { return std::get<FingerEvent>(Translate(event).at(0)); }

  DesktopInput input;
};

TEST_F(DesktopInputTest, ButtonsAreFingersOnTheLetterboxedScreen) {
  const FingerEvent first = Finger(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 180));
  EXPECT_NEAR(first.position.x, 540, 3);
  // Heights count from the bottom: 180 of 720 from the top leaves three quarters of 1920, which is
  // 1440.
  EXPECT_NEAR(first.position.y, 1440, 3);
  // A release over the bar still arrives, held to the screen's edge, so the finger doesn't stay
  // down. A press there starts nothing.
  EXPECT_EQ(Finger(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 180)).position.x, 0);
  EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 180)).empty());
  EXPECT_TRUE(Translate({.motion = {.type = SDL_MOUSEMOTION, .x = 640}}).empty());

  const FingerEvent second = Finger(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 500));
  EXPECT_NE(second.source, first.source);
  // The right button's finger lifts where it was pressed, wherever the mouse has gone since.
  EXPECT_EQ(Finger(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 700, 100)).position, second.position);
}

TEST_F(DesktopInputTest, OnlyMinimisingGoesToTheBackground) {
  EXPECT_TRUE(Translate(WindowEvent(SDL_WINDOWEVENT_RESTORED)).empty());
  EXPECT_EQ(std::get<AppEvent>(Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)).at(0)), AppEvent::FocusLost);
  EXPECT_EQ(std::get<AppEvent>(Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)).at(0)), AppEvent::FocusGained);
  EXPECT_EQ(std::get<AppEvent>(Translate(WindowEvent(SDL_WINDOWEVENT_EXPOSED)).at(0)), AppEvent::Exposed);
  EXPECT_EQ(std::get<AppEvent>(Translate(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)).at(0)), AppEvent::Pause);
  // The window is minimised at this point, so maximising it resumes the game.
  EXPECT_EQ(std::get<AppEvent>(Translate(WindowEvent(SDL_WINDOWEVENT_MAXIMIZED)).at(0)), AppEvent::Resume);
}

}  // namespace
}  // namespace platform
