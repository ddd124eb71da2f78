// The one door to the world outside the game: settings, folders, clock, web, window, sound device and clipboard.
// DesktopPlatform is the real one and HeadlessPlatform its twin without a display. One exists at a time.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Environment.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace platform {

struct PlatformOptions {
  Settings settings;
  Folders folders;
  UserLocale locale;
  std::string launchLink;  // in any form; text without an invitation is ignored
};

// Where the game's screen lies in the window, in window pixels from the bottom left. The rest is bars.
struct Letterbox {
  glm::ivec2 window{};
  glm::ivec2 origin{};
  glm::ivec2 size{};

  static Letterbox Fit(glm::ivec2 window);
  // From window pixels, counted from the top left, to the game's screen.
  glm::vec2 ToScreen(glm::vec2 windowPoint) const;
};

// A part of the window, in pixels from its bottom left corner.
struct WindowPart {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Makes the folder if it is missing. Throws StartError when it cannot be written.
void PrepareDataFolder(const std::filesystem::path& folder);

class Platform {
 public:
  // Fills interleaved stereo samples. It is called on the sound device's thread.
  using AudioCallback = std::function<void(std::span<float>)>;

  static Platform& Get();
  static bool Exists();

  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  const Settings& GetSettings() const { return options.settings; }
  const Folders& GetFolders() const { return options.folders; }
  const UserLocale& GetLocale() const { return options.locale; }
  Clock& GetClock() { return clock; }
  Http& GetHttp() { return http; }

  // The invitation that the game was started with, in scheme form, or empty.
  const std::string& LaunchLink() const { return options.launchLink; }

  // Opens the browser. Anything but an http or https address opens nothing and gives false.
  bool OpenUrl(std::string_view address);

  // Writes a picture into an album of the gallery, under a numbered name if that one is taken by another picture.
  SavedPicture SaveToGallery(std::string_view album, std::string_view fileName, std::span<const uint8_t> png);

  virtual std::string GetClipboard() = 0;
  virtual void SetClipboard(const std::string& text) = 0;

  // Appends what has happened since the last call. With `block` it sleeps until something has.
  virtual void PollEvents(std::vector<Event>& events, bool block) = 0;

  // While on, keys give TextEvents and pasting inserts text. The input method shows its window beside `caret`.
  virtual void SetTextInput(bool on, glm::vec2 caret) = 0;

  // Makes sure that the OpenGL ES 3 context exists and is current; call it before the first GL call. Without a
  // display it is made only now, so a run that never draws never pays for it.
  virtual void UseGraphics() = 0;
  virtual Letterbox GetLetterbox() = 0;
  // How many frames ago the picture that the window's back buffer holds now was drawn: 1 for the last one, 0 when
  // that cannot be told. A frame can be drawn over it only where it differs from that one.
  virtual int KeptFrameAge() = 0;
  // Shows the frame drawn. Only `parts` of it are new; where the window system allows, only they are shown anew. None
  // is the whole window.
  virtual void Present(std::span<const WindowPart> parts = {}) = 0;
  // Display refreshes a picture; 0 does not wait for the display.
  virtual void SetSwapInterval(int refreshes) = 0;

  // False when there is no sound device; the caller then has to keep its own audio clock running.
  virtual bool StartAudio(int sampleRate, AudioCallback callback) = 0;
  virtual void PauseAudio(bool paused) = 0;
  virtual void StopAudio() = 0;

 protected:
  // Throws StartError when the data folder cannot be written.
  explicit Platform(PlatformOptions options);

  virtual bool LaunchBrowser(const std::string& address) = 0;

 private:
  PlatformOptions options;
  Clock clock;
  Http http;
};

}  // namespace platform
