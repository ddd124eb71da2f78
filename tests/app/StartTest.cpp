/*
 * Launches the game in the test's own folders and checks its start: the time from logo to title, a
 * missing bundle, the clearing of leftover temporary files, and the loading overlay. A test
 * changes `options` first and then calls Launch, which can be called again for a new game with
 * other options. After that it steps the game or looks at its world, its exit status or the files
 * on disk.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "framework/assets/BundleFiles.h"
#include "framework/loading/LoadingManager.h"
#include "framework/scene/DebugScene.h"
#include "support/GameTest.h"

namespace Qb::Kivo {
namespace {

namespace fs = std::filesystem;

class StartTest : public support::GameTest {
 protected:
  // The number of a process that has ended.
  static pid_t GoneProcess() {
    // Waiting for the child matters: until it is reaped, its number still belongs to a zombie and
    // would look like a process that exists.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
  }

  bool Reaches(eUserSceneKind kind) {
    return StepUntil([&] { return GetWorld().ActiveScene() == eUserSceneKindExtension::GetPath(kind); });
  }
};

TEST_F(StartTest, TheTitleFollowsTheLogoAndATapShortensOnlyTheHold) {
  Launch();
  ASSERT_TRUE(Reaches(eUserSceneKind::Title));
  EXPECT_NEAR(Time::Now(), 1.5, 0.1);
  EXPECT_TRUE(UserSceneManager::Instance()->SceneList.empty());

  Launch();
  ASSERT_TRUE(Play("tap 540 960\nwait 0.3\ntap 540 960"));
  ASSERT_TRUE(Reaches(eUserSceneKind::Title));
  // The clock starts again with each launch. Two taps still leave about 0.9 of the 1.5 seconds, so
  // they do not skip the logo altogether.
  EXPECT_NEAR(Time::Now(), 0.9, 0.1);
}

TEST_F(StartTest, AMissingBundleIsNamedAndEndsTheGameWithAFailure) {
  // Copied, because the loop points options.folders.bundles at a new folder of links each time.
  const fs::path baked = options.folders.bundles;
  for (const std::string& missing : {GetAssetBundleFileName(LABEL_TEXTURE), std::string(kInterfaceBundle)}) {
    options.folders.bundles = folder / ("without-" + missing);
    fs::create_directory(options.folders.bundles);
    for (const auto& file : fs::directory_iterator(baked))
      fs::create_symlink(file, options.folders.bundles / file.path().filename());
    // This deletes the link and not the baked bundle behind it, which other tests need.
    fs::remove(options.folders.bundles / missing);
    testing::internal::CaptureStderr();
    Launch();
    Wait(1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("/" + missing));
    EXPECT_TRUE(runner->HasQuit());
    EXPECT_NE(runner->ExitStatus(), 0);
  }
}

TEST_F(StartTest, WhatAKilledWriteLeftIsClearedAwayInEveryFolderAndNothingElse) {
  // The parent process outlives this test's steps, so its number serves as that of a running game.
  const std::string gone = std::to_string(GoneProcess()), running = std::to_string(getppid());
  const platform::Folders& folders = options.folders;
  const fs::path documents = folder / "shared" / "DataTransfer";  // a store that other computers may share
  options.settings.transfer.store = documents.parent_path().string();
  // The flag says whether the file must survive the launch. A dead process number alone does not
  // condemn a file: letter.odt carries one and stays, as its name is not one that the game writes.
  const std::pair<fs::path, bool> files[] = {
      {folders.data / ("SD_SHARE.sav." + gone + ".tmp"), false},
      {folders.data / ("suzumeName.txt." + gone + ".tmp"), false},
      {folders.data / ("SD_SHARE.sav." + std::to_string(getpid()) + ".tmp"), false},  // an earlier game of this number
      {folders.publicData / ("kivoraTemp.png." + gone + ".tmp"), false},
      {folders.gallery / "Kivora" / ("kivora_20260301_090000.png." + gone + ".tmp"), false},
      {folders.config / ("window.toml." + gone + ".tmp"), false},
      {folders.cache / ("banner.png." + gone + ".tmp"), false},
      {documents / ("ABCDEFGH34567899.json." + gone + ".tmp"), false},
      {folders.data / ("SD_SHARE.sav." + running + ".tmp"), true},  // a game that is still writing
      {folders.data / "SD_SHARE.sav.bad.2", true},
      {folders.data / ("letter.odt." + gone + ".tmp"), true},
      {folders.data / "SD_SHARE.sav.draft.tmp", true},
      {folders.publicData / ("notes.txt." + gone + ".tmp"), true},
      {documents / ("KLMNPQRSTUVWXY34.json." + gone + ".tmp"), true},  // another computer may be writing it
  };
  for (const auto& [file, stays] : files) ASSERT_TRUE(platform::WriteFile(file, {}));
  // In a shared store the number may come from another computer, so age counts as well: of two
  // files with the same dead number, the one set back 61 minutes goes and the fresh one stays. The
  // time is set after the writing, which would renew it.
  const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::minutes(61);
  fs::last_write_time(documents / ("ABCDEFGH34567899.json." + gone + ".tmp"), anHourAgo);
  Launch();
  for (const auto& [file, stays] : files) EXPECT_EQ(platform::FileExists(file), stays) << file;

  // The default store is this computer's alone.
  options.settings.transfer.store.clear();
  // The same fresh name that had to stay in the shared store goes at once here.
  const fs::path ours = folders.store / "DataTransfer" / ("KLMNPQRSTUVWXY34.json." + gone + ".tmp");
  ASSERT_TRUE(platform::WriteFile(ours, {}));
  Launch();
  EXPECT_FALSE(platform::FileExists(ours));
}

TEST_F(StartTest, TheLoadingOverlayCarriesTheDeveloperSceneToMainAndServesTheNextLoad) {
  Launch();
  // An empty Main scene is enough, since only the arrival there is checked.
  GetWorld().RegisterScene(eUserSceneKindExtension::GetPath(eUserSceneKind::Main), [](Node&) {});
  Top().AddChild("Debug").Add<DebugScene>();
  ASSERT_TRUE(Reaches(eUserSceneKind::Main));
  LoadingManager& loading = *GetWorld().FindComponent<LoadingManager>();
  EXPECT_FALSE(loading.IsNowLoadingProc());
  ASSERT_TRUE(loading.SelfCanvas);

  const auto halfway = []() -> Routine { co_yield 0.5f; };
  loading.InitAction(true, false);
  loading.SetAction(halfway, 2);
  loading.LoadStart(1, 3);
  EXPECT_TRUE(loading.IsNowLoadingProc());
  // The routine has yielded 0.5, and with the 2 given to SetAction the overlay reads 25, not 50.
  // Nothing is stepped in between, so the text must be there as soon as LoadStart returns.
  EXPECT_TRUE(Sees("25") && Sees(" 1/3"));
  Wait(0.2);
  // After the first load the canvas stayed for reuse; after this one it must be gone too.
  EXPECT_FALSE(loading.IsNowLoadingProc() || loading.SelfCanvas);
}

}  // namespace
}  // namespace Qb::Kivo
