#include "platform/DesktopPlatform.h"

#include <SDL.h>
#include <fmt/format.h>

#include <csignal>

#include "platform/AudioBuffers.h"
#include "platform/ClipboardHandover.h"
#include "platform/SingleInstance.h"
#include "platform/Window.h"

namespace platform {
namespace {

constexpr Uint8 kAudioChannels = 2;
// How often a sound device that went away, as when the sound server stops, is asked for again.
constexpr Uint32 kAudioRetryMs = 2000;

// What a later start hands over travels as a dropped text, marked by this window id.
constexpr Uint32 kHandedOver = 0xFFFFFFFF;

// ALSA prints a page of complaints while it looks for a sound card that is not there.
class QuietErrors {
 public:
  QuietErrors() : saved(dup(STDERR_FILENO)) {
    if (FILE* nowhere = std::fopen("/dev/null", "we")) {
      dup2(fileno(nowhere), STDERR_FILENO);
      std::fclose(nowhere);
    }
  }
  ~QuietErrors() { dup2(saved.Get(), STDERR_FILENO); }

 private:
  Descriptor saved;
};

// A handler rather than SIG_IGN, which the browser would inherit. What the parent ignores (nohup) stays ignored.
void Catch(int number, void (*handler)(int)) {
  if (std::signal(number, handler) == SIG_IGN) std::signal(number, SIG_IGN);
}

// Closing the terminal quits as closing the window does, with the saves; a report into a closed pipe merely fails.
void OutliveTheTerminal() {
  Catch(SIGHUP, [](int) { std::raise(SIGTERM); });
  Catch(SIGPIPE, [](int) {});
}

}  // namespace

DesktopPlatform::DesktopPlatform(PlatformOptions options, SingleInstance& instance)
    : Platform(std::move(options)), instance(instance) {
  SDL_SetHint(SDL_HINT_APP_NAME, "Kivora");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  {
    const QuietErrors quiet;
    window = Window::OpenOnDesktop(WindowPlace::Read(WindowFile()));
  }
  OutliveTheTerminal();
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_StopTextInput();
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // for DroppedAddresses
  SDL_GL_SetSwapInterval(1);
  instance.Listen([](const std::string& link) {
    SDL_Event event{.drop = {.type = SDL_DROPTEXT, .file = SDL_strdup(link.c_str()), .windowID = kHandedOver}};
    SDL_PushEvent(&event);
  });
}

DesktopPlatform::~DesktopPlatform() {
  instance.StopListening();
  StopAudio();
  window->Place().Write(WindowFile());
  clipboard.HandOver(window->Handle());
  window.reset();
  SDL_Quit();
}

void DesktopPlatform::ShowFailure(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kivora", message.c_str(), nullptr);
}

std::string DesktopPlatform::GetClipboard() {
  return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

void DesktopPlatform::SetClipboard(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
  clipboard.Copied(window->Handle());
}

void DesktopPlatform::PollEvents(std::vector<Event>& events, bool block) {
  if (block) SDL_WaitEvent(nullptr);
  if (audioLost && SDL_GetTicks() - audioLostAt >= kAudioRetryMs) FindAudioAgain();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture && event.adevice.which == audioDevice) {
      LoseAudio();
    }
    if (event.type == SDL_DROPTEXT && event.drop.windowID == kHandedOver) {
      if (SDL_GetWindowFlags(window->Handle()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window->Handle());
      SDL_RaiseWindow(window->Handle());
    }
    input.Translate(event, Letterbox::Fit(window->SizeInPoints()), events);
    if (input.TakeFullscreenToggle()) window->ToggleFullscreen();
  }
}

std::filesystem::path DesktopPlatform::WindowFile() const { return GetFolders().config / "window.toml"; }

void DesktopPlatform::SetTextInput(bool on, glm::vec2 caret) {
  if (on) {
    const Letterbox box = Letterbox::Fit(window->SizeInPoints());
    const glm::ivec2 point = box.origin + glm::ivec2(caret * (static_cast<float>(box.size.y) / kScreenHeight));
    const SDL_Rect place{point.x, box.window.y - point.y, 1, 1};
    SDL_SetTextInputRect(&place);
  }
  if (std::exchange(input.typing, on) != on) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

Letterbox DesktopPlatform::GetLetterbox() { return Letterbox::Fit(window->SizeInPixels()); }
int DesktopPlatform::KeptFrameAge() { return window->KeptFrameAge(); }
void DesktopPlatform::Present(std::span<const WindowPart> parts) { window->Present(parts); }
void DesktopPlatform::SetSwapInterval(int refreshes) { SDL_GL_SetSwapInterval(refreshes); }

void DesktopPlatform::SetIcon(glm::ivec2 size, const void* pixels) {
  constexpr int kBytesPerPixel = 4;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), size.x, size.y, 8 * kBytesPerPixel,
                                                         size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window->Handle(), icon);
  SDL_FreeSurface(icon);
}

bool DesktopPlatform::StartAudio(int sampleRate, AudioCallback callback) {
  audioCallback = std::move(callback);
  audioRate = sampleRate;
  if (!OpenAudioDevice()) audioRate = 0;
  return audioRate != 0;
}

bool DesktopPlatform::OpenAudioDevice(bool quietly) {
  const SDL_AudioSpec wanted{
      .freq = audioRate,
      .format = AUDIO_F32SYS,
      .channels = kAudioChannels,
      .samples = kAudioBufferFrames,
      .callback =
          [](void* fill, Uint8* stream, int bytes) {
            (*static_cast<AudioCallback*>(fill))({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
          },
      .userdata = &audioCallback};
  {
    const QuietErrors quiet;
    if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      audioDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
  }
  if (!audioDevice && !quietly) Report(fmt::format("no sound device, so the game runs silently: {}", SDL_GetError()));
  if (audioDevice) SDL_PauseAudioDevice(audioDevice, false);
  return audioDevice != 0;
}

// A paused device would still be fed silence a hundred times a second, so it is closed instead.
void DesktopPlatform::PauseAudio(bool paused) {
  audioLost = false;
  StopAudio();
  if (paused || audioRate == 0 || OpenAudioDevice()) return;
  unheardAudio = std::jthread([this](std::stop_token stop) { PullAudioUnheard(stop); });
}

// SDL leaves a device that has gone open and silent. The music's clock goes on while a new one is looked for.
void DesktopPlatform::LoseAudio() {
  Report("the sound device has gone; the game looks for it again every few seconds");
  StopAudio();
  unheardAudio = std::jthread([this](std::stop_token stop) { PullAudioUnheard(stop); });
  audioLost = true;
  audioLostAt = SDL_GetTicks();
}

void DesktopPlatform::FindAudioAgain() {
  unheardAudio = {};  // two threads must never fill sound at once
  if (OpenAudioDevice(true)) {
    audioLost = false;
    Report("the sound device is back");
    return;
  }
  unheardAudio = std::jthread([this](std::stop_token stop) { PullAudioUnheard(stop); });
  audioLostAt = SDL_GetTicks();
}

// Keeps the music's clock going when the device has gone during a pause.
void DesktopPlatform::PullAudioUnheard(std::stop_token stop) {
  std::vector<float> samples(kAudioBufferFrames * kAudioChannels);
  const auto period = std::chrono::nanoseconds(std::chrono::seconds(kAudioBufferFrames)) / audioRate;
  for (auto due = std::chrono::steady_clock::now(); !stop.stop_requested(); due += period) {
    std::this_thread::sleep_until(due);
    audioCallback(samples);
  }
}

void DesktopPlatform::StopAudio() {
  unheardAudio = {};
  if (audioDevice) SDL_CloseAudioDevice(std::exchange(audioDevice, 0));
}

// SDL hands the address to the desktop's opener as a single argument.
bool DesktopPlatform::LaunchBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Report(fmt::format("cannot open the browser: {}", SDL_GetError()));
  return false;
}

}  // namespace platform
