// However the game ends, short of a kill, what it has saved is on disk, and a quit on a slow disk is over soon.
#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "support/CafeTest.h"
#include "support/DataFolder.h"
#include "support/VirtualDisplay.h"

namespace Qb::Kivo {
namespace {

namespace fs = std::filesystem;
using platform::FileFault;
using platform::FileOperation;

constexpr int kFeathers = 100'000;
constexpr char kFolderVariable[] = "KIVORA_ENDS_TEST_FOLDER";
constexpr char kBuy[] = R"(tap /CanvasMain/PanelTop/ButtonShop
                           tap "Vegetables sticks"
                           tap "Buy"
                           tap "Yes")";

int Feathers() { return OtherSave().GetPoint(PointType::kFeather); }

// Each write waits this long for the disk before it takes the old file's place, as a slow or busy disk makes it.
FileFault SlowDisk(const fs::path& folder, std::chrono::milliseconds flush) {
  return FileFault([folder, flush](FileOperation operation, const fs::path& file) {
    if (operation == FileOperation::Write && file.parent_path() == folder) std::this_thread::sleep_for(flush);
    return false;
  });
}

struct End {
  const char* name;
  // Called in the frame that follows the purchase, on a game shown on `display`.
  std::function<void(engine::Engine& runner, support::VirtualDisplay& display)> end;
  std::function<bool(int)> status;
};

void PrintTo(const End& end, std::ostream* out) { *out << end.name; }

// The ends that go through the game's own quit: it is then played on until it stops, as the game's loop does.
void QuitBy(int signal) { std::raise(signal); }

const End kEnds[] = {
    {"DisplayServerDies", [](engine::Engine&, support::VirtualDisplay& display) { display.Crash(); },
     testing::ExitedWithCode(1)},
    {"ExitOnAnotherThread", [](engine::Engine&, support::VirtualDisplay&) { std::thread([] { std::exit(3); }).join(); },
     testing::ExitedWithCode(3)},
    {"UncaughtException",
     [](engine::Engine&, support::VirtualDisplay&) { std::thread([] { throw std::runtime_error("lost"); }).join(); },
     testing::KilledBySignal(SIGABRT)},
    {"FailureTheGameCannotGoOnFrom", [](engine::Engine& runner, support::VirtualDisplay&) { runner.Fail("gone"); },
     testing::ExitedWithCode(1)},
    {"WindowClosed",
     [](engine::Engine&, support::VirtualDisplay&) {
       SDL_Event quit{.type = SDL_QUIT};
       SDL_PushEvent(&quit);
     },
     testing::ExitedWithCode(0)},
    {"Terminated", [](engine::Engine&, support::VirtualDisplay&) { QuitBy(SIGTERM); }, testing::ExitedWithCode(0)},
    {"Interrupted", [](engine::Engine&, support::VirtualDisplay&) { QuitBy(SIGINT); }, testing::ExitedWithCode(0)},
};

class EndsTest : public fixture::CafeTest, public testing::WithParamInterface<End> {
 protected:
  EndsTest() { support::SavedGame().SetPoints(kFeathers, 0).Write(); }

  support::FolderContents Temporaries() const {
    support::FolderContents files = support::ReadFolder(options.folders.data);
    std::erase_if(files, [](const auto& file) { return !file.first.ends_with(".tmp"); });
    return files;
  }
};

TEST_P(EndsTest, AnEndRightAfterAPurchaseOnASlowDiskLeavesThePurchaseSaved) {
  // The game runs in a process of its own, started afresh, which plays in this test's folder.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // It ends in the middle of play with everything still in memory, which a sanitized build's leak check would report.
  if (GTEST_FLAG_GET(internal_run_death_test).empty()) {
    setenv(kFolderVariable, folder.Path().c_str(), 1);
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
  }
  const End& way = GetParam();
  EXPECT_EXIT(
      {
        const fs::path own = folder.Path();
        options.folders = platform::Folders::Inside(std::getenv(kFolderVariable));
        Restart();
        fs::remove_all(own);
        support::SavedGame().SetPoints(kFeathers, 0).Write();
        support::VirtualDisplay display;
        setenv("DISPLAY", display.Name().c_str(), 1);
        picture = platform::HeadlessPlatform::Picture::Shown;
        drawsFrames = true;
        EnterCafe();
        const FileFault slow = SlowDisk(options.folders.data, std::chrono::milliseconds(500));
        const auto usual = checkFrame;
        bool ended = false;
        checkFrame = player->checkFrame = [&] {
          usual();
          if (ended || Feathers() == kFeathers) return;
          ended = true;
          std::this_thread::sleep_for(std::chrono::milliseconds(150));
          way.end(*runner, display);
        };
        (void)Play(kBuy);
        for (int frame = 0; frame < 600 && !runner->HasQuit(); ++frame) Step();
        std::exit(runner->HasQuit() ? runner->ExitStatus() : 99);
      },
      way.status, "");
  EXPECT_THAT(Temporaries(), testing::IsEmpty());
  EnterCafe();
  EXPECT_LT(Feathers(), kFeathers);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndsTest, testing::ValuesIn(kEnds),
                         [](const testing::TestParamInfo<End>& info) { return info.param.name; });

class QuitTest : public fixture::CafeTest {};

// A quit writes what it must once, the two main saves first, so that a slow disk keeps it short.
TEST_F(QuitTest, AQuitWritesEachFileOnceAndTheMainSavesFirst) {
  support::SavedGame().SetPoints(kFeathers, 0).Write();
  EnterCafe();
  {
    // The purchase waits to be written again.
    const FileFault fullDisk(FileOperation::Write, "SD_SHARE.sav", ENOSPC);
    ASSERT_TRUE(Play(kBuy));
    ASSERT_TRUE(Saves().HasPendingSaves());
  }
  std::vector<std::string> written;
  const FileFault slow([&](FileOperation operation, const fs::path& file) {
    if (operation != FileOperation::Write) return false;
    written.push_back(file.filename());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return false;
  });
  const auto start = std::chrono::steady_clock::now();
  runner->Quit();
  Step();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << fmt::format("The quit wrote {} in {:.2f} s\n", fmt::join(written, " "), seconds);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.front(), "SD_SHARE.sav");
  std::ranges::sort(written);
  EXPECT_EQ(std::ranges::adjacent_find(written), written.end()) << "a file was written twice";
}

}  // namespace
}  // namespace Qb::Kivo
