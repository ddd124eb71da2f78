/*
 * Translate takes one SDL event at a time and appends what it means to the caller's list, which
 * may be nothing, one event or two. Keys, window changes and pads have methods of their own, and
 * positions pass through the letterbox and AddFinger. What must outlast an event is kept in the
 * object: where the second finger rests, whether the window is minimised, the last pad state and a
 * pending fullscreen toggle. The owner sets `typing`, which decides whether text events are sent
 * and where pasted text goes.
 */
#include "platform/DesktopInput.h"

#include <SDL.h>

#include <glm/common.hpp>
#include <map>

#include "platform/Address.h"
#include "platform/DroppedAddresses.h"

namespace platform {
namespace {

using Kind = FingerEvent::Kind;

// Touch screens number their fingers from 0 upwards.
constexpr int64_t kLeftButtonFinger = -1;
constexpr int64_t kRightButtonFinger = -2;

const std::map<SDL_Keycode, EditKey> kEditKeys = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},     {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}};

// In the order of PadButton and of PadAxis.
constexpr SDL_GameControllerButton kPadButtons[] = {SDL_CONTROLLER_BUTTON_A,
                                                    SDL_CONTROLLER_BUTTON_B,
                                                    SDL_CONTROLLER_BUTTON_X,
                                                    SDL_CONTROLLER_BUTTON_Y,
                                                    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER};
// The cross has no entry here, because SDL reports it as four buttons, from which ReadPad makes
// two more axes.
constexpr SDL_GameControllerAxis kPadAxes[] = {SDL_CONTROLLER_AXIS_LEFTX,       SDL_CONTROLLER_AXIS_LEFTY,
                                               SDL_CONTROLLER_AXIS_RIGHTX,      SDL_CONTROLLER_AXIS_RIGHTY,
                                               SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
constexpr float kPadDeadZone = 0.2f;

// Takes over a buffer that SDL allocated and frees it once the text is copied. Null gives an empty
// text.
std::string TakeText(char* owned) {
  const std::unique_ptr<char, decltype(&SDL_free)> text(owned, SDL_free);
  return text ? text.get() : "";
}

// A press on the bars is no press; a finger that wanders onto them stays at the edge.
void AddFinger(Kind kind, int64_t source, glm::vec2 position, std::vector<Event>& events) {
  const glm::vec2 inside = glm::clamp(position, glm::vec2(0), glm::vec2(kScreenWidth, kScreenHeight));
  // Clamping changes a position only if it lay outside, so the comparison tells a press on the
  // bars. At x = -10 a press is dropped, while a move or a release goes through at x = 0.
  if (kind != Kind::Down || inside == position) events.push_back(FingerEvent{kind, source, inside});
}

void AddLink(std::string_view text, std::vector<Event>& events) {
  if (const auto link = FindInvitationLink(text)) events.push_back(LinkEvent{*link});
}

PadEvent ReadPad(SDL_GameController* controller) {
  PadEvent pad;
  // With no controller the pad is at rest, so unplugging one releases whatever was held.
  if (!controller) return pad;
  const auto pressed = [&](SDL_GameControllerButton button) { return SDL_GameControllerGetButton(controller, button); };
  for (size_t i = 0; i < std::size(kPadButtons); ++i) pad.buttons[i] = pressed(kPadButtons[i]);
  for (size_t i = 0; i < std::size(kPadAxes); ++i) {
    // An axis runs from -32768 to 32767, so dividing by the maximum takes the lowest value just
    // past -1, which the max corrects.
    const float value =
        std::max(-1.f, SDL_GameControllerGetAxis(controller, kPadAxes[i]) / float{SDL_JOYSTICK_AXIS_MAX});
    pad.axes[i] = std::abs(value) < kPadDeadZone ? 0 : value;
  }
  // The difference of two buttons is -1, 0 or 1. Both pressed at once cancel out.
  pad.axes[static_cast<size_t>(PadAxis::CrossX)] =
      pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  pad.axes[static_cast<size_t>(PadAxis::CrossY)] =
      pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN) - pressed(SDL_CONTROLLER_BUTTON_DPAD_UP);
  return pad;
}

}  // namespace

void DesktopInput::Translate(const SDL_Event& event, const Letterbox& letterbox, std::vector<Event>& events) {
  // The middle of the pixel that the mouse is on.
  const auto mouseAt = [&](int x, int y) { return letterbox.ToScreen(glm::vec2(x, y) + 0.5f); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up;
      const glm::vec2 position = mouseAt(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_LEFT) AddFinger(kind, kLeftButtonFinger, position, events);
      if (event.button.button != SDL_BUTTON_RIGHT) break;
      // The second finger stays where the right button went down, and is lifted there too. Motion
      // moves the left button's finger alone, so dragging with both held changes the distance
      // between the two.
      if (kind == Kind::Down) secondFinger = position;
      AddFinger(kind, kRightButtonFinger, secondFinger, events);
      break;
    }
    case SDL_MOUSEMOTION:
      // Hovering sends nothing: a finger that is not down has no position.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
      AddFinger(Kind::Move, kLeftButtonFinger, mouseAt(event.motion.x, event.motion.y), events);
      break;
    case SDL_MOUSEWHEEL:
      events.push_back(WheelEvent{event.wheel.preciseY, mouseAt(event.wheel.mouseX, event.wheel.mouseY)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;  // a touch pad
      const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
      // SDL gives touches as fractions of the window, so 0.5 across a window 800 points wide
      // becomes 400, the unit ToScreen works in here.
      const glm::vec2 point = glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(letterbox.window);
      AddFinger(kind, event.tfinger.fingerId, letterbox.ToScreen(point), events);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event.key, events);
      break;
    case SDL_TEXTINPUT:
      if (typing) events.push_back(TextEvent{TextEvent::Kind::Insert, event.text.text});
      break;
    case SDL_TEXTEDITING:
      if (typing) events.push_back(TextEvent{TextEvent::Kind::Compose, event.edit.text});
      break;
    case SDL_TEXTEDITING_EXT: {
      // The buffer belongs to the receiver of the event, so it is taken, and thereby freed, even
      // when nobody is typing.
      const std::string text = TakeText(event.editExt.text);
      if (typing) events.push_back(TextEvent{TextEvent::Kind::Compose, text});
      break;
    }
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
      // The dropped text is the receiver's to free as well, which TakeText does whether or not a
      // link is found in it.
      AddLink(TakeText(event.drop.file), events);
      break;
    case SDL_SYSWMEVENT:
      AddLink(DroppedAddresses(*event.syswm.msg), events);
      break;
    case SDL_WINDOWEVENT:
      TranslateWindow(event.window, events);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      TranslatePad(event, events);
      break;
    case SDL_QUIT:
      events.push_back(AppEvent::Quit);
      break;
  }
}

void DesktopInput::TranslateKey(const SDL_KeyboardEvent& key, std::vector<Event>& events) {
  const bool down = key.type == SDL_KEYDOWN;
  const SDL_Keycode code = key.keysym.sym;
  const bool isEnter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
  // This comes before the edit keys, so that Alt+Enter does not also enter a line in a text field.
  // Repeats of a held key are swallowed without toggling again.
  if (down && (code == SDLK_F11 || (isEnter && (key.keysym.mod & KMOD_ALT)))) {
    fullscreenToggled |= !key.repeat;
    return;
  }
  // Stands before the check for repeats, so that a held Backspace or arrow key goes on working.
  if (down && typing && kEditKeys.contains(code))
    events.push_back(TextEvent{TextEvent::Kind::Key, {}, kEditKeys.at(code)});
  if (key.repeat) return;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) events.push_back(BackKeyEvent{down});
  // Plays a trip to the background and back without minimising the window, and leaves `minimised`
  // as it was.
  if (down && code == SDLK_F5) events.insert(events.end(), {AppEvent::Pause, AppEvent::Resume});
  if (down && code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
    const std::string pasted = TakeText(SDL_GetClipboardText());
    if (typing) {
      events.push_back(TextEvent{TextEvent::Kind::Insert, pasted});
    } else {
      AddLink(pasted, events);
    }
  }
}

void DesktopInput::TranslateWindow(const SDL_WindowEvent& window, std::vector<Event>& events) {
  switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      // The flag pairs the two events: a second minimise sends no second Pause, and a window that
      // is shown or maximised without having been minimised sends no Resume.
      if (!std::exchange(minimised, true)) events.push_back(AppEvent::Pause);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (std::exchange(minimised, false)) events.push_back(AppEvent::Resume);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      events.push_back(AppEvent::FocusLost);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      events.push_back(AppEvent::FocusGained);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      events.push_back(AppEvent::Exposed);
      break;
  }
}

void DesktopInput::TranslatePad(const SDL_Event& event, std::vector<Event>& events) {
  // SDL sends a controller's buttons and axes only once it is open. Here `which` is a device
  // index, but on removal it is an instance id, hence the different lookup below.
  if (event.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(event.cdevice.which);
  if (event.type == SDL_CONTROLLERDEVICEREMOVED)
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
  // The whole state of the first player's pad is read afresh, whatever the event was about. The
  // comparison then drops events that change nothing, such as a stick trembling inside the dead
  // zone.
  const PadEvent now = ReadPad(SDL_GameControllerFromPlayerIndex(0));
  if (std::exchange(pad, now) != now) events.push_back(now);
}

}  // namespace platform
