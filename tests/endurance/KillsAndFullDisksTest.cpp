// The game is killed, or its disk fills up, in the middle of play that saves.
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include <iostream>
#include <thread>

#include "EnduranceTest.h"
#include "platform/Clock.h"
#include "platform/Descriptor.h"
#include "support/DataFolder.h"
#include "support/DriveProcess.h"

namespace Qb::Kivo {
namespace {

namespace fs = std::filesystem;
using platform::FileFault;
using platform::FileOperation;
using support::FolderContents;

// Plays one fixed morning over and over, either in a process that gets killed or in this one with
// its writes made to fail, and then compares the folder with states known to be good. A FileFault
// callback that returns false only watches, and one that returns true makes the operation fail.
// Reset puts folder and clock back before each morning, which together with the fixed seed makes
// the runs comparable. After a kill or a failed write the game is started once more on what is
// left.
constexpr char kScript[] = "steps/busy_morning.play";

// kivora-drive at play, with the folder that it saves into under watch.
class DriveProcess {
 public:
  DriveProcess(const fs::path& home, const fs::path& data, int64_t seed, const fs::path& script) {
    // The watch stands before the process starts, so its first write is counted too.
    inotify_add_watch(changes.Get(), data.c_str(), IN_CREATE | IN_MOVED_TO);
    process = support::StartDrive(home, script, {"--data-dir", data, "--seed", std::to_string(seed)});
  }
  ~DriveProcess() {
    // SIGKILL cannot be caught, so the game gets no chance to save on its way out. Waiting for its
    // end makes sure that nobody writes any more when the test reads the folder.
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
  }

  // Each write is two changes: its temporary file appears, and that takes the place of the old one.
  [[nodiscard]] bool WaitForChanges(int count) const {
    constexpr int kPatienceMs = 120'000;
    alignas(inotify_event) char events[4096];
    for (pollfd request{changes.Get(), POLLIN}; count > 0 && poll(&request, 1, kPatienceMs) > 0;) {
      const ssize_t size = read(changes.Get(), events, sizeof events);
      // One read can bring several events, each a header followed by `len` bytes of name, so the
      // step varies and `count` may drop below zero.
      for (ssize_t at = 0; at < size;
           at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(events + at)->len) {
        --count;
      }
    }
    return count <= 0;
  }

 private:
  platform::Descriptor changes{inotify_init1(IN_CLOEXEC)};
  pid_t process = 0;
};

class KillsAndFullDisksTest : public fixture::EnduranceTest {
 protected:
  KillsAndFullDisksTest() {
    seed = 1;  // the script depends on what the birds do
    WriteRichGame();
    Restart();
    prepared = Files();
  }

  FolderContents Files() const { return support::ReadFolder(options.folders.data); }
  static bool IsTemporary(const FolderContents::value_type& file) { return file.first.ends_with(".tmp"); }
  FolderContents FinishedFiles() const {
    FolderContents files = Files();
    std::erase_if(files, IsTemporary);
    return files;
  }

  void Reset() {
    Restart();
    support::WriteFolder(options.folders.data, prepared);
    // A round with a kill moves the clock on by two hours; without setting it back, the next
    // morning would not match the recorded states.
    DeviceClock().Set(support::kStartTimeMs);
  }

  testing::AssertionResult PlayTheMorning() {
    Reset();
    Launch();
    const auto played = Play(std::string("include ") + kScript);
    player->CloseWindow();
    return played;
  }

  // The next start takes every file as it is and goes on with the same player.
  void ExpectTheGameToGoOn() {
    EnterCafe();
    // Lower bounds, because a kill can leave the folder at any point of the morning.
    EXPECT_GE(OtherSave().GetPoint(PointType::kFeather), 49'000);
    EXPECT_GE(PhotoAlbumManager::Instance()->albumDataList[PhotoAlbumManager::freeAlbumIndex].GetPhotoCount(), 3);
    EXPECT_EQ(PhotoInvitationManager::Instance()->GetPresentListCount(), 2);
    EXPECT_TRUE(ReachCafe());
    for (const auto& [name, bytes] : Files()) EXPECT_THAT(name, testing::Not(testing::ContainsRegex("\\.(bad|tmp)")));
  }

  FolderContents prepared;
};

TEST_F(KillsAndFullDisksTest, AKillLeavesTheFilesAsTheyWereBeforeOrAfterAWrite) {
  // Play is repeatable, so an undisturbed run shows every state that the folder passes through.
  std::vector<FolderContents> states;
  {
    const FileFault watch([&](FileOperation operation, const fs::path& file) {
      if (operation != FileOperation::Read && file.parent_path() == options.folders.data)
        states.push_back(FinishedFiles());
      return false;
    });
    ASSERT_TRUE(PlayTheMorning());
  }
  const int changes = 2 * std::ssize(states);
  // The watch records the folder before each write, so the state after the last one is added here:
  // 3 writes give 4 states.
  states.push_back(Files());

  const int kills = Rounds(2);
  int inMidWrite = 0;
  for (int round = 0; round < kills && !HasFailure(); ++round) {
    Reset();
    {
      const DriveProcess game(folder / "home", options.folders.data, seed, fs::absolute(kScriptFolder) / kScript);
      // An odd count stops the game when a temporary file has just appeared, an even one when it
      // has taken its place.
      ASSERT_TRUE(game.WaitForChanges(random.Range(1, changes)));
      // A write is over in a moment, so every other kill comes at once.
      if (round % 2 == 1) std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 50'000)));
    }
    inMidWrite += std::ranges::any_of(Files(), IsTemporary);
    // The folder is compared as a whole, so files from different moments of the morning do not
    // pass as a good state.
    ASSERT_GT(std::ranges::count(states, FinishedFiles()), 0) << "round " << round;
    DeviceClock().Advance(2 * 3600);
    ExpectTheGameToGoOn();
  }
  std::cout << fmt::format("{} kills among {} writes, {} of them inside one\n", kills, changes / 2, inMidWrite);
}

TEST_F(KillsAndFullDisksTest, AWriteThatFailsIsReportedAndLeavesTheOldFile) {
  // With no name every save fails.
  const auto playWithout = [&](const std::string& broken) {
    SCOPED_TRACE(broken);
    std::set<std::string> refused;
    testing::internal::CaptureStderr();
    {
      const FileFault fullDisk([&](FileOperation operation, const fs::path& file) {
        if (operation != FileOperation::Write || file.parent_path() != options.folders.data) return false;
        if (!broken.empty() && file.filename() != broken) return false;
        refused.insert(file.filename());
        return true;
      });
      EXPECT_TRUE(PlayTheMorning());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    FolderContents files = Files();
    for (const std::string& name : refused) {
      EXPECT_THAT(said, testing::HasSubstr(name));
      // A file that existed before must be unchanged to the byte, and a new one must not exist at
      // all.
      EXPECT_TRUE(prepared.contains(name) ? files[name] == prepared.at(name) : !files.contains(name)) << name;
    }
    ExpectTheGameToGoOn();
    return refused;
  };

  const std::set<std::string> kinds = playWithout("");
  EXPECT_THAT(kinds, testing::IsSupersetOf({"SD_SHARE.sav", "photoAlbumFile.sav", "invitationPackFile.sav",
                                            "susresuData.sav", "suzumeName.txt"}));
  std::cout << fmt::format("Refused: {}\n", fmt::join(kinds, " "));
  // The first run has shown which files get written; a longer run then repeats the morning with
  // each of them failing alone.
  if (Rounds(1) > 1) std::ranges::for_each(kinds, playWithout);
}

TEST_F(KillsAndFullDisksTest, ANewGameCanBePlayedOnAFullDisk) {
  support::WriteFolder(options.folders.data, {});
  const FileFault fullDisk(FileOperation::Write);
  ASSERT_TRUE(Play("include steps/title.play\ntap /CanvasTitle/PanelEula/ImageWindow/PanelSelect/ButtonAgree"));
  ASSERT_TRUE(ReachCafe());
  EXPECT_EQ(OtherSave().GetGoodsHave(0), 1);
}

}  // namespace
}  // namespace Qb::Kivo
