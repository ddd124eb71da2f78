// The platform without a user or a sound device, for tests, scripted play and measurements; it shows its picture on a
// display only when asked to. Its input is whatever is pushed into it, and what would leave the game (clipboard,
// browser) is kept to be looked at.
#pragma once

#include <memory>

#include "platform/Platform.h"

namespace platform {

class Window;

class HeadlessPlatform : public Platform {
 public:
  // Where the picture goes: into a hidden window of the screen's size, or into a window on the display that DISPLAY
  // names, opened and presented as the desktop's is, so that a measurement pays what a player's machine pays to show
  // it. Closing that window or an interrupt quits, as on the desktop.
  enum class Picture { Hidden, Shown };

  explicit HeadlessPlatform(PlatformOptions options, Picture picture = Picture::Hidden);
  ~HeadlessPlatform() override;

  void Push(Event event) { queued.push_back(std::move(event)); }

  const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
  bool IsTextInputOn() const { return textInput; }

  std::string GetClipboard() override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void PollEvents(std::vector<Event>& events, bool block) override;
  void SetTextInput(bool on, glm::vec2) override { textInput = on; }
  void UseGraphics() override;
  Letterbox GetLetterbox() override;
  int KeptFrameAge() override;
  void Present(std::span<const WindowPart> parts) override;
  void SetSwapInterval(int refreshes) override;
  bool StartAudio(int, AudioCallback) override { return false; }
  void PauseAudio(bool) override {}
  void StopAudio() override {}

 private:
  bool LaunchBrowser(const std::string& address) override;

  Picture picture;
  std::unique_ptr<Window> window;
  std::vector<Event> queued;
  std::vector<std::string> openedUrls;
  std::string clipboard;
  bool textInput = false;
};

}  // namespace platform
