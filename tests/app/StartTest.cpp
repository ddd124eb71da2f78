#include <gmock/gmock.h>

#include "framework/assets/BundleFiles.h"
#include "framework/loading/LoadingManager.h"
#include "framework/scene/DebugScene.h"
#include "support/GameTest.h"

namespace Qb::Kivo {
namespace {

namespace fs = std::filesystem;

class StartTest : public support::GameTest {
 protected:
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
  EXPECT_NEAR(Time::Now(), 0.9, 0.1);
}

TEST_F(StartTest, AMissingBundleIsNamedAndEndsTheGameWithAFailure) {
  const fs::path baked = options.folders.bundles;
  for (const std::string& missing : {GetAssetBundleFileName(LABEL_TEXTURE), std::string(kInterfaceBundle)}) {
    options.folders.bundles = folder / ("without-" + missing);
    fs::create_directory(options.folders.bundles);
    for (const auto& file : fs::directory_iterator(baked))
      fs::create_symlink(file, options.folders.bundles / file.path().filename());
    fs::remove(options.folders.bundles / missing);
    testing::internal::CaptureStderr();
    Launch();
    Wait(1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("/" + missing));
    EXPECT_TRUE(runner->HasQuit());
    EXPECT_NE(runner->ExitStatus(), 0);
  }
}

TEST_F(StartTest, WhatACrashLeftOfASaveIsClearedAwayAndNothingElse) {
  const std::pair<const char*, bool> files[] = {{"SD_SHARE.sav.4711.tmp", false},
                                                {"SD_SHARE.sav.bad.2", true},
                                                {"suzumeName.txt.4711.tmp", false},
                                                {"letter.odt.4711.tmp", true}};
  for (const auto& [name, stays] : files) platform::WriteFile(DataFile(name), {});
  Launch();
  for (const auto& [name, stays] : files) EXPECT_EQ(platform::FileExists(DataFile(name)), stays) << name;
}

TEST_F(StartTest, TheLoadingOverlayCarriesTheDeveloperSceneToMainAndServesTheNextLoad) {
  Launch();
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
  EXPECT_TRUE(Sees("25") && Sees(" 1/3"));
  Wait(0.2);
  EXPECT_FALSE(loading.IsNowLoadingProc() || loading.SelfCanvas);
}

}  // namespace
}  // namespace Qb::Kivo
