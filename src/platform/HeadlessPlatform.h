// The platform without a display, a sound device or a user, for tests and scripted play. Its input is whatever is
// pushed into it, and what would leave the game (clipboard, browser) is kept to be looked at.
#pragma once

#include <memory>

#include "platform/Platform.h"

namespace platform {

class Window;

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(PlatformOptions options, glm::ivec2 windowSize = {kScreenWidth, kScreenHeight});
  ~HeadlessPlatform() override;

  void Push(Event event) { queued.push_back(std::move(event)); }

  const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
  bool IsTextInputOn() const { return textInput; }

  std::string GetClipboard() override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void PollEvents(std::vector<Event>& events, bool block) override;
  void SetTextInput(bool on, glm::vec2) override { textInput = on; }
  void UseGraphics() override;
  Letterbox GetLetterbox() override { return Letterbox::Fit(windowSize); }
  void Present() override;
  void SetSwapInterval(int) override {}
  bool StartAudio(int, AudioCallback) override { return false; }
  void PauseAudio(bool) override {}
  void StopAudio() override {}

 private:
  bool LaunchBrowser(const std::string& address) override;

  glm::ivec2 windowSize;
  std::unique_ptr<Window> window;
  std::vector<Event> queued;
  std::vector<std::string> openedUrls;
  std::string clipboard;
  bool textInput = false;
};

}  // namespace platform
