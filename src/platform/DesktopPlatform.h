// The platform of a Linux desktop, through SDL: a resizable window that opens where it was left, the sound device,
// the clipboard and the browser.
#pragma once

#include <memory>
#include <thread>

#include "platform/ClipboardHandover.h"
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
  int KeptFrameAge() override;
  void Present(std::span<const WindowPart> parts) override;
  void SetSwapInterval(int refreshes) override;
  bool StartAudio(int sampleRate, AudioCallback callback) override;
  void PauseAudio(bool paused) override;
  void StopAudio() override;

  // Straight RGBA, rows from the top.
  void SetIcon(glm::ivec2 size, const void* pixels);

  // Shows why the game cannot go on in a window of the desktop as well, for a player who started it from a menu or a
  // link and has no terminal to read. It waits for the player. Nothing shows where no display can be had.
  static void ShowFailure(const std::string& message);

 private:
  bool LaunchBrowser(const std::string& address) override;
  std::filesystem::path WindowFile() const;
  bool OpenAudioDevice(bool quietly = false);
  void LoseAudio();
  void FindAudioAgain();
  void PullAudioUnheard(std::stop_token stop);

  SingleInstance& instance;
  std::unique_ptr<Window> window;
  DesktopInput input;
  ClipboardHandover clipboard;
  AudioCallback audioCallback;
  int audioRate = 0;  // 0 unless the game has had a sound device
  uint32_t audioDevice = 0;
  bool audioLost = false;  // while the game is not paused, and until a device is found again
  uint32_t audioLostAt = 0;
  std::jthread unheardAudio;
};

}  // namespace platform
