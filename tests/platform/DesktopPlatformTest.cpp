// The desktop platform on an X display of its own: full screen at F11 or Alt+Enter, the place where the window was
// left, which the next run finds in the settings folder, and a clipboard that outlives the game. Also the headless
// platform's window when it is shown there, as the bench shows it.
#include <SDL.h>
#include <SDL_syswm.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/DesktopPlatform.h"
#include "platform/HeadlessPlatform.h"
#include "platform/SingleInstance.h"
#include "platform/Window.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace platform {
namespace {

using support::ReadText;
using support::WriteText;
using testing::HasSubstr;

constexpr glm::ivec2 kDisplaySize{1280, 1024};  // the virtual display's

// A desktop's clipboard manager, as far as a program's quitting goes: asked to save the clipboard, it reads the text
// from its owner, takes the clipboard over and says that it is done.
class ClipboardManager {
 public:
  explicit ClipboardManager(const std::string& displayName) : display(XOpenDisplay(displayName.c_str())) {
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, Intern("CLIPBOARD_MANAGER"), window, CurrentTime);
    XSync(display, False);
    thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
  }
  ~ClipboardManager() {
    thread = {};
    XCloseDisplay(display);
  }

  std::vector<std::string> Kept() {
    const std::lock_guard lock(mutex);
    return kept;
  }

 private:
  Atom Intern(const char* name) const { return XInternAtom(display, name, False); }

  bool Next(XEvent& event, const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      if (XPending(display)) {
        XNextEvent(display, &event);
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  void Serve(const std::stop_token& stop) {
    for (XEvent event; Next(event, stop);) {
      if (event.type != SelectionRequest || event.xselectionrequest.target != Intern("SAVE_TARGETS")) continue;
      const XSelectionRequestEvent request = event.xselectionrequest;
      XConvertSelection(display, Intern("CLIPBOARD"), Intern("UTF8_STRING"), Intern("KEPT"), window, CurrentTime);
      while (Next(event, stop) && event.type != SelectionNotify) {
      }
      std::string text;
      if (event.type == SelectionNotify && event.xselection.property != None) {
        Atom type;
        int format;
        unsigned long count, left;
        unsigned char* value = nullptr;
        XGetWindowProperty(display, window, Intern("KEPT"), 0, 1024, True, AnyPropertyType, &type, &format, &count,
                           &left, &value);
        if (value) text.assign(reinterpret_cast<char*>(value), count);
        if (value) XFree(value);
      }
      XSetSelectionOwner(display, Intern("CLIPBOARD"), window, CurrentTime);
      XEvent done{.xselection = {.type = SelectionNotify,
                                 .display = display,
                                 .requestor = request.requestor,
                                 .selection = request.selection,
                                 .target = request.target,
                                 .property = request.property,
                                 .time = request.time}};
      XSendEvent(display, request.requestor, False, NoEventMask, &done);
      XFlush(display);
      const std::lock_guard lock(mutex);
      kept.push_back(text);
    }
  }

  Display* display;
  ::Window window;
  std::mutex mutex;
  std::vector<std::string> kept;
  std::jthread thread;
};

class DesktopPlatformTest : public testing::Test {
 protected:
  DesktopPlatformTest() { setenv("DISPLAY", display.Name().c_str(), 1); }
  ~DesktopPlatformTest() override {
    desktop.reset();
    unsetenv("DISPLAY");
  }

  void Start() {
    desktop.reset();
    desktop = std::make_unique<DesktopPlatform>(options, instance);
    Settle();
  }
  // A run ends as the player closes the game.
  void Stop() { desktop.reset(); }

  // Lets the display answer what the window asked of it.
  std::vector<Event> Settle() {
    std::vector<Event> events;
    for (int round = 0; round < 10; ++round) {
      SDL_Delay(20);
      desktop->PollEvents(events, false);
    }
    return events;
  }

  std::vector<Event> Press(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key, .mod = modifiers}}};
    SDL_PushEvent(&event);
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
    return Settle();
  }

  static SDL_Window* TheWindow() { return SDL_GL_GetCurrentWindow(); }
  static bool IsFullscreen() { return SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_FULLSCREEN; }
  static glm::ivec2 Size() {
    glm::ivec2 size;
    SDL_GetWindowSize(TheWindow(), &size.x, &size.y);
    return size;
  }
  static glm::ivec2 Position() {
    glm::ivec2 position;
    SDL_GetWindowPosition(TheWindow(), &position.x, &position.y);
    return position;
  }
  std::filesystem::path WindowFile() const { return options.folders.config / "window.toml"; }

  support::VirtualDisplay display;
  support::TempFolder folder;
  PlatformOptions options{.folders = Folders::Inside(folder.Path())};
  SingleInstance instance{options.folders.data};
  std::unique_ptr<DesktopPlatform> desktop;
};

TEST_F(DesktopPlatformTest, F11AndAltEnterFillTheScreenAndTheNextRunOpensAsTheWindowWasLeft) {
  Start();
  ASSERT_FALSE(IsFullscreen());
  SDL_SetWindowSize(TheWindow(), 450, 800);
  SDL_SetWindowPosition(TheWindow(), 100, 60);
  Settle();

  EXPECT_TRUE(Press(SDLK_F11).empty());  // the game hears nothing of it
  EXPECT_TRUE(IsFullscreen());
  EXPECT_EQ(Size(), kDisplaySize);
  Press(SDLK_RETURN, KMOD_LALT);
  EXPECT_FALSE(IsFullscreen());
  EXPECT_EQ(Size(), glm::ivec2(450, 800));
  EXPECT_EQ(Position(), glm::ivec2(100, 60));
  Press(SDLK_KP_ENTER, KMOD_RALT);
  EXPECT_TRUE(IsFullscreen());
  Stop();

  EXPECT_EQ(WindowPlace::Read(WindowFile()), (WindowPlace{glm::ivec2(100, 60), {450, 800}, true}));
  EXPECT_THAT(ReadText(options.folders.data / "window.toml"), testing::IsEmpty());  // never with the saves
  Start();
  EXPECT_TRUE(IsFullscreen());
  Press(SDLK_F11);
  EXPECT_FALSE(IsFullscreen());
  EXPECT_EQ(Size(), glm::ivec2(450, 800));
  EXPECT_EQ(Position(), glm::ivec2(100, 60));
  SDL_SetWindowPosition(TheWindow(), 300, 200);
  Settle();
  Stop();
  EXPECT_EQ(WindowPlace::Read(WindowFile()), (WindowPlace{glm::ivec2(300, 200), {450, 800}, false}));

  // Enter alone is only Enter.
  Start();
  desktop->SetTextInput(true, {});
  const std::vector<Event> typed = Press(SDLK_RETURN);
  EXPECT_FALSE(IsFullscreen());
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(std::get<TextEvent>(typed[0]).key, EditKey::Enter);

  // A window left where it was costs the quit no write.
  int written = 0;
  {
    const FileFault watch([&](FileOperation operation, const std::filesystem::path& file) {
      written += operation == FileOperation::Write && file == WindowFile();
      return false;
    });
    Stop();
  }
  EXPECT_EQ(written, 0);
  EXPECT_EQ(WindowPlace::Read(WindowFile()), (WindowPlace{glm::ivec2(300, 200), {450, 800}, false}));
}

TEST_F(DesktopPlatformTest, AWindowLeftOffEveryDisplayOrTooLargeComesBackOnIt) {
  const struct {
    const char* file;
    glm::ivec2 size;  // 0 for the size that a first run has
    bool centred;
  } cases[] = {
      {"x = 5000\ny = 200\nwidth = 450\nheight = 800\n", {450, 800}, true},
      {"x = -440\ny = -790\nwidth = 450\nheight = 800\n", {450, 800}, true},  // ten points on the display
      {"x = -380\ny = -700\nwidth = 450\nheight = 800\n", {450, 800}, false},
      {"x = 10\ny = 20\nwidth = 3000\nheight = 4000\n", kDisplaySize, false},
      {"width = 10\nheight = 10\n", {}, true},
      {"x = 'left'\n", {}, true},
      {"width = = 3", {}, true},
  };
  for (const auto& kept : cases) {
    SCOPED_TRACE(kept.file);
    WriteText(WindowFile(), kept.file);
    Start();
    EXPECT_FALSE(IsFullscreen());
    // A first run's size has the screen's proportions.
    EXPECT_EQ(Size(), kept.size == glm::ivec2() ? glm::ivec2(Size().y * 9 / 16, Size().y) : kept.size);
    EXPECT_EQ(Position() == (kDisplaySize - Size()) / 2, kept.centred);
    Stop();
  }
}

TEST_F(DesktopPlatformTest, ACopiedLinkStaysWithTheClipboardManagerAfterTheGameQuits) {
  constexpr std::string_view kLink = "https://kivora.example/dp.php?d=Ab-9";
  Start();
  desktop->SetClipboard(std::string(kLink));
  Stop();  // no manager: nothing to wait for

  ClipboardManager manager(display.Name());
  Start();
  desktop->SetClipboard(std::string(kLink));
  const auto quitting = std::chrono::steady_clock::now();
  Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::milliseconds(900));
  EXPECT_THAT(manager.Kept(), testing::ElementsAre(kLink));

  // The manager holds the clipboard now, so a game that copies nothing leaves it be.
  Start();
  Stop();
  EXPECT_EQ(manager.Kept().size(), 1u);
}

TEST_F(DesktopPlatformTest, AHeadlessWindowShownAfterAHiddenOneOpensAsTheDesktopsWouldAndClosingItQuits) {
  Start();
  const glm::ivec2 desktopSize = Size();
  Stop();
  {
    HeadlessPlatform hidden(options);
    hidden.UseGraphics();
    EXPECT_EQ(hidden.GetLetterbox().window, glm::ivec2(kScreenWidth, kScreenHeight));
  }

  HeadlessPlatform shown(options, HeadlessPlatform::Picture::Shown);
  shown.UseGraphics();
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  EXPECT_EQ(shown.GetLetterbox().window, desktopSize);
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(TheWindow(), &system));
  display.Close(system.info.x11.window);
  const auto isQuit = [](const Event& event) {
    const auto* appEvent = std::get_if<AppEvent>(&event);
    return appEvent && *appEvent == AppEvent::Quit;
  };
  std::vector<Event> events;
  for (int round = 0; round < 50 && std::ranges::none_of(events, isQuit); ++round) {
    SDL_Delay(20);
    shown.PollEvents(events, false);
  }
  EXPECT_EQ(std::ranges::count_if(events, isQuit), 1);
}

// SDL's disk driver stands in for the sound server: its device cannot be opened while its folder is missing.
TEST_F(DesktopPlatformTest, SoundComesBackByItselfWhenTheDeviceReturns) {
  const std::filesystem::path server = folder / "server", heard = server / "heard.raw";
  std::filesystem::create_directories(server);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
  Start();
  std::atomic<int64_t> pulled = 0;
  ASSERT_TRUE(desktop->StartAudio(48000, [&](std::span<float> samples) {
    std::ranges::fill(samples, 0.25f);
    pulled += std::ssize(samples);
  }));
  const auto heardSomething = [&] {
    for (int round = 0; round < 300 && support::ReadText(heard).empty(); ++round) Settle();
    return !support::ReadText(heard).empty();
  };
  ASSERT_TRUE(heardSomething());

  // The server stops: SDL tells of a device that has gone, and none can be had for now.
  std::filesystem::remove_all(server);
  SDL_AudioDeviceID opened = 0;
  for (SDL_AudioDeviceID id = 1; id < 16 && !opened; ++id) {
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) opened = id;
  }
  SDL_Event gone{.adevice = {.type = SDL_AUDIODEVICEREMOVED, .which = opened, .iscapture = 0}};
  SDL_PushEvent(&gone);
  Settle();
  const int64_t before = pulled;
  for (int round = 0; round < 15; ++round) Settle();
  EXPECT_GT(pulled - before, 48000 / 2);  // the music's clock went on, for three seconds
  EXPECT_FALSE(std::filesystem::exists(heard));

  std::filesystem::create_directories(server);
  EXPECT_TRUE(heardSomething());
  desktop->StopAudio();
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
}  // namespace platform
