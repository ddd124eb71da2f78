/*
 * Runs managers, settings, scenes and logos on a live node tree. Each test hangs components under
 * Top() and reads the outcome through the component itself or through static lookups such as
 * Instance() and GetSettingsAssetList(), which find whatever component is alive at the time.
 * Changes that follow a node's destruction are checked only after a Step().
 */
#include <gmock/gmock.h>

#include "framework/fade/FadeManager.h"
#include "framework/loading/FPSManager.h"
#include "framework/loading/LoadingManager.h"
#include "framework/locale/LocaleManager.h"
#include "framework/scene/LogoScene.h"
#include "framework/util/SceneObjects.h"
#include "support/EngineTest.h"

namespace Qb::Kivo {
namespace {

// A manager whose own set-up runs only for the instance that wins.
class CountingManager : public SingletonComponent<CountingManager> {
 public:
  // Static, so it adds up over all instances and would carry over between tests if SetUp did not
  // put it back to 0.
  static inline int setUps = 0;

  void OnCreate() override {
    // CheckInstance is true just for the copy that wins, so the count rises once for each instance
    // that gets to serve, not once for each one created.
    if (CheckInstance()) ++setUps;
  }
};

class ManagersAndScenesTest : public support::EngineTest {
 protected:
  void SetUp() override { CountingManager::setUps = 0; }
};

TEST_F(ManagersAndScenesTest, ALaterCopyOfAManagerRemovesItselfAndTheFirstKeepsServing) {
  auto& first = Top().AddChild("Managers").Add<CountingManager>();
  Node& other = Top().AddChild("Other");
  auto& copy = other.Add<CountingManager>();
  EXPECT_TRUE(copy.IsDestroyed());
  EXPECT_FALSE(other.IsDestroyed());  // the component goes, not its node
  Step();
  EXPECT_EQ(CountingManager::Instance(), &first);
  EXPECT_EQ(CountingManager::setUps, 1);

  first.GetNode().Destroy();
  Step();
  EXPECT_EQ(CountingManager::Instance(), nullptr);
  // The node whose copy was turned away can carry the next instance. With the first one gone the
  // place is free, so set-up runs a second time.
  auto& next = other.Add<CountingManager>();
  EXPECT_EQ(CountingManager::Instance(), &next);
  EXPECT_EQ(CountingManager::setUps, 2);
}

TEST_F(ManagersAndScenesTest, TheSettingsListKeepsTheLoadedOrderAndSurvivesAnEmptyFolder) {
  auto& library = Top().AddChild("Managers").Add<DataAssetLibrary>();
  Node& carrier = Top().AddChild("Settings");
  carrier.tag = SettingsAssetList::kTag;
  auto& list = carrier.Add<SettingsAssetList>();
  ASSERT_EQ(Util::GetSettingsAssetList(), &list);

  const auto kept = std::make_shared<FadeManagerObject>();
  list.ObjectList = {kept};
  // The library has nothing under kFolder yet, and such a load leaves the entries set by hand in
  // place.
  list.LoadData();
  EXPECT_EQ(list.GetData<FadeManagerObject>(), kept.get());

  const auto first = std::make_shared<FadeManagerObject>();
  const auto second = std::make_shared<FadeManagerObject>();
  const std::string folder(SettingsAssetList::kFolder);
  // Added as b before a, yet GetData returns the entry under /a, so the order comes from the path
  // and not from the order of adding.
  library.Add(folder + "/b", second);
  library.Add(folder + "/a", first);
  library.Add(folder + "/c", std::make_shared<FPSManagerObject>());
  // Lies outside kFolder, so the load passes it over. The list ends with three entries, and the
  // one set by hand is no longer among them.
  library.Add("Elsewhere/a", std::make_shared<LoadingManagerObject>());
  list.LoadData();
  EXPECT_EQ(list.ObjectList.size(), 3u);
  EXPECT_EQ(list.GetData<FadeManagerObject>(), first.get());
  EXPECT_NE(list.GetData<FPSManagerObject>(), nullptr);
  EXPECT_EQ(list.GetData<LoadingManagerObject>(), nullptr);
}

TEST_F(ManagersAndScenesTest, ScenesRegisterWhileTheyLiveAndWaitOneFrameAndForAnyChange) {
  EXPECT_EQ(eUserSceneKindExtension::GetPath(eUserSceneKind::Title), "Kivora/Scenes/Title");
  EXPECT_EQ(eUserSceneKindExtension::GetPath(static_cast<eUserSceneKind>(3)), "");
  EXPECT_EQ(eUserSceneKindExtension::GetPath(static_cast<eUserSceneKind>(-1)), "");

  auto& scenes = Top().AddChild("Managers").Add<UserSceneManager>();
  Node& holder = Top().AddChild("Scene");
  auto& scene = holder.Add<BaseScene>();
  EXPECT_EQ(scenes.NowOpenIndex, 0);
  EXPECT_EQ(scenes.GetScene<BaseScene>(), &scene);
  // Lookup goes by type, and a registered BaseScene does not answer for the derived LogoScene.
  EXPECT_EQ(scenes.GetScene<LogoScene>(), nullptr);

  scenes.IsNowChange = true;
  EXPECT_TRUE(scene.IsNowSceneChange());
  EXPECT_TRUE(scene.IsNowSceneChange());
  scenes.IsNowChange = false;
  EXPECT_TRUE(scene.IsNowSceneChange());  // the first call that finds no change
  EXPECT_FALSE(scene.IsNowSceneChange());
  scenes.IsNowChange = true;
  EXPECT_FALSE(scene.IsNowSceneChange());  // from then on for good

  // The scene leaves the list together with its node, and an index of -1 stands for no open scene.
  holder.Destroy();
  Step();
  EXPECT_TRUE(scenes.SceneList.empty());
  EXPECT_EQ(scenes.NowOpenIndex, -1);
}

TEST_F(ManagersAndScenesTest, ALogoFallsBackToTheDefaultWhereTheLanguageHasNone) {
  auto& locale = Top().AddChild("Managers").Add<LocaleManager>();
  const auto Logo = [] { return Sprite::Of(Texture::FromPixels(Pixels(1, 1))); };
  const LogoScene::LogoList logos{.defaultPair = {Logo(), "default"},
                                  .languagePair = {{Logo(), "Japanese"}, {Sprite{}, "English"}}};
  // Language 0 finds its pair. Language 1 has a pair, but its sprite is empty, which counts as
  // having none. 2 and -1 lie outside the list of two, and they get the default too.
  const std::pair<int, const char*> cases[] = {{0, "Japanese"}, {1, "default"}, {2, "default"}, {-1, "default"}};
  for (const auto& [language, shown] : cases) {
    // Pair() takes no argument and finds the language through the live manager, so writing this
    // slot is enough to switch it.
    locale.m_sys_i[LocaleManager::SYS_LOCALE] = language;
    EXPECT_EQ(logos.Pair().TrademarkStr(), shown) << language;
  }
}

}  // namespace
}  // namespace Qb::Kivo
