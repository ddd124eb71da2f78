// The platform of a Linux desktop, through SDL: a resizable window, the sound device, the clipboard and the browser.
#pragma once

#include <memory>

#include "platform/DesktopInput.h"
#include "platform/Platform.h"

namespace platform {

class SingleInstance;
class Window;

class DesktopPlatform : public Platform {
 public:
  // Links of later starts arrive through `instance`, which must outlive this. Throws StartError without a display.
  DesktopPlatform(PlatformOptions options, SingleInstance& instance);
  ~DesktopPlatform() override;

  std::string GetClipboard() override;
  void SetClipboard(const std::string& text) override;
  void PollEvents(std::vector<Event>& events, bool block) override;
  void SetTextInput(bool on, glm::vec2 caret) override;
  void UseGraphics() override {}
  Letterbox GetLetterbox() override;
  void Present() override;
  void SetSwapInterval(int refreshes) override;
  bool StartAudio(int sampleRate, AudioCallback callback) override;
  void PauseAudio(bool paused) override;
  void StopAudio() override;

  // Straight RGBA, rows from the top.
  void SetIcon(glm::ivec2 size, const void* pixels);

 private:
  bool LaunchBrowser(const std::string& address) override;

  SingleInstance& instance;
  std::unique_ptr<Window> window;
  DesktopInput input;
  AudioCallback audioCallback;
  uint32_t audioDevice = 0;
};

}  // namespace platform
