/*
 * Plays through the help screen and the separate settings window inside the running café, from the
 * topic list to volumes, language and web pages. The fixture opens an entry from the menu, turns
 * volumes into finger positions on the sliders, and learns from the shared save file's time stamp
 * whether leaving the settings wrote it. Most tests move by the words on the buttons, so the
 * language in force decides what they have to tap.
 */
#include "data/help/HelpDataStorage_Data.h"
#include "framework/locale/LocaleManager.h"
#include "screens/help/CanvasHelp.h"
#include "screens/settings/CanvasSetting.h"
#include "support/CafeTest.h"
#include "support/Loopback.h"
#include "ui/buttons/ButtonEtcAnimation.h"

namespace Qb::Kivo {
namespace {

class HelpScreenTest : public support::CafeTest {
 protected:
  void SetUp() override {
    support::SavedGame().Write();
    EnterCafe();
  }

  static CanvasHelp& Help() { return *Screens().GetCanvas<CanvasHelp>(eCanvasType::Help); }
  static Node& Topic(int index) { return *Help().scScrollListHelpData->GetContentsList(index); }
  static Slider& SliderOf(const char* path) { return Help().goPanelList[2]->At<Slider>(path); }
  static Slider& Music() { return SliderOf("ImageBGM/SliderBGM"); }
  static Slider& Sounds() { return SliderOf("ImageSE/SliderSE"); }

  // Where a finger sets the slider to the middle of that volume's stretch.
  static Vec2 PointOf(const Slider& slider, int volume) {
    // The handle's parent is the stretch the handle moves along, which is what the value is
    // measured on, not the whole slider.
    const auto corners = slider.HandleNode()->Parent()->WorldCorners();
    // Each pair of corners adds up to twice the middle of one end, hence the division by 2. The
    // extra half aims at the centre of a percent: 53 becomes 0.535 of the way, so a small error in
    // the position still gives 53.
    const Vec3 point = glm::mix(corners[0] + corners[1], corners[2] + corners[3], (volume + 0.5f) / 100) / 2.f;
    return slider.GetNode().GetAbove<Canvas>()->WorldToScreen() * Vec4(point, 1);
  }
  void SlideTo(const Slider& slider, int volume) {
    // The drag has to begin on the handle, so its start comes from the slider's present value.
    Drag(PointOf(slider, static_cast<int>(slider.Value() * 100)), PointOf(slider, volume));
  }

  void OpenHelp(std::string_view entry) {
    OpenFromMenu("Help");
    Choose({entry});
  }

  // Leaves the settings and tells whether that wrote the shared file.
  bool LeavingSaves() {
    const auto file = options.folders.data / "SD_SHARE.sav";
    // The file's time is set back an hour, so even a file system with coarse time stamps shows a
    // new write. SetUp() has already made sure that the file exists.
    const auto longAgo = std::filesystem::last_write_time(file) - std::chrono::hours(1);
    std::filesystem::last_write_time(file, longAgo);
    // This closes the settings, so a test must open them again before the next call.
    GoBack();
    return std::filesystem::last_write_time(file) != longAgo;
  }
  static bool HearsSample() { return AudioManager::Instance()->IsPlayingSe(SeNames::se02_kettei); }
};

TEST_F(HelpScreenTest, TopicsStartClosedAndOpenInPlace) {
  OpenHelp("How to play");
  ASSERT_EQ(Help().scScrollListHelpData->GetContentsCount(), 16);
  EXPECT_EQ(Topic(15).At<Label>("PanelListOne/Text").Text(), "Invitations are not displayed");
  EXPECT_FALSE(Sees("Welcome to the world of Kivora!"));

  Choose({"What is Kivora?"});
  const Node& page = Topic(0).At("ImageWindow");
  EXPECT_TRUE(Sees("Welcome to the world of Kivora!"));
  // An open topic is as high as its page, cut to whole units, plus 60; a closed one is 150.
  EXPECT_EQ(Topic(0).Size().y, std::trunc(page.Size().y) + 60);
  EXPECT_EQ(Topic(1).Size().y, 150);
  // The text is the page's last child.
  EXPECT_TRUE(page.Child(page.ChildCount() - 1)
                  .At<Label>()
                  .Text()
                  .starts_with("You're going to meet a lot of\ndifferent <color=#FF6704>musician birds</color> and\n"));

  Choose({"What is Kivora?"});
  EXPECT_EQ(Topic(0).Size().y, 150);
  Choose({"Meet various birds!"});  // through the clear pages of the topics above it
  EXPECT_TRUE(Sees("Visitors relax"));

  // The topic is switched by a direct call with back right behind it, and must still end up
  // closed.
  Help().HelpListCallBack(0, {});
  Back();
  EXPECT_EQ(Topic(0).Size().y, 150);
  Choose({"How to play"});
  // This topic was open when the page was left, so coming back must start with it closed.
  EXPECT_FALSE(Sees("Visitors relax"));
}

TEST_F(HelpScreenTest, EveryPictureIsThereAndNoLineWraps) {
  OpenHelp("How to play");
  for (const auto language : {eLocaleLanguage::EN, eLocaleLanguage::JP}) {
    // The rows take their texts when the page opens, so the language is changed while it is
    // closed. The entry itself still reads "How to play" in both rounds.
    GoBack();
    LocaleManager::Instance()->SetLocaleLanguage(language, true, false);
    Choose({"How to play"});
    int pictures = 0;
    for (const Node* row : Help().scScrollListHelpData->trContentsList) {
      for (const auto& part : row->At("ImageWindow").Children()) {
        if (const auto* block = part->Get<Label>()) {
          // A label whose text would like to be wider than the label itself would break the line.
          EXPECT_LE(block->PreferredWidth(), part->Size().x) << block->Text();
        } else if (const auto* picture = part->Get<Image>()) {
          // Adds 1 only for a picture that has its sprite, stands at its native size and is
          // narrower than the row. Closed topics count too, as the nodes are read directly.
          pictures += picture->GetSprite() && part->Size() == picture->NativeSize() && part->Size().x < row->Size().x;
        }
      }
    }
    EXPECT_EQ(pictures, kHelpPictureCount);
  }
}

// A title names its own page: no two read alike, and the page on the goods' sounds says so.
TEST_F(HelpScreenTest, EveryTopicHasATitleOfItsOwnInEitherLanguage) {
  OpenHelp("How to play");
  for (const auto& [language, soundsTitle] : {std::pair{eLocaleLanguage::EN, "Strange sounds from the goods?"},
                                              std::pair{eLocaleLanguage::JP, "グッズから変な音が出るよ？"}}) {
    GoBack();
    LocaleManager::Instance()->SetLocaleLanguage(language, true, false);
    Choose({"How to play"});
    std::set<std::string> titles;
    for (int topic = 0; topic < Help().scScrollListHelpData->GetContentsCount(); ++topic) {
      const std::string title = Topic(topic).At<Label>("PanelListOne/Text").Text();
      // insert() returns false in second for a title already in the set.
      EXPECT_TRUE(titles.insert(title).second) << title;
    }
    EXPECT_EQ(titles.size(), 16u);
    EXPECT_EQ(Topic(11).At<Label>("PanelListOne/Text").Text(), soundsTitle);
  }
}

TEST_F(HelpScreenTest, AVolumeIsHeardAtOnceAndSurvivesReopeningAndARestart) {
  OpenHelp("Game settings");
  EXPECT_FLOAT_EQ(Music().Value(), 0.8f);
  EXPECT_FLOAT_EQ(Sounds().Value(), 0.8f);
  SlideTo(Music(), 53);
  // The volume is checked before the settings are left, so it must have reached the audio while
  // sliding.
  EXPECT_NEAR(AudioManager::Instance()->BGM_GetVolume(), 0.53f, 0.001f);
  EXPECT_TRUE(LeavingSaves());

  // 0.53f times 100 comes out just below 53, so cutting it off would lose a percent at each
  // reopening, and the changed value would show up here as a write.
  for (int visit = 0; visit < 2; ++visit) {
    GoBack();
    Choose({"Help"});
    Choose({"Game settings"});
    EXPECT_FALSE(LeavingSaves());
  }
  // Entering the café again makes the volume come from the save.
  EnterCafe();
  OpenHelp("Game settings");
  EXPECT_EQ(Saves().Sys_GetBgmVolume(), 53);
}

TEST_F(HelpScreenTest, LeavingSavesWhatDiffersFromTheLastSave) {
  OpenHelp("Game settings");
  SlideTo(Music(), 50);
  SlideTo(Music(), 80);
  // The slider went from 80 to 50 and back, so nothing differs from the file and no write may
  // follow.
  EXPECT_FALSE(LeavingSaves());
  // Now 50 is saved first, so returning to 80 is a change again, although 80 was the value at the
  // start.
  for (const int volume : {50, 80}) {
    Choose({"Game settings"});
    SlideTo(Music(), volume);
    EXPECT_TRUE(LeavingSaves()) << volume;
  }
}

TEST_F(HelpScreenTest, OnlyTheEffectSliderPlaysASampleAndOnlyOnRelease) {
  OpenHelp("Game settings");
  // Leaves time for a sound from the taps on the way here to end, so it isn't taken for the
  // slider's sample.
  Wait(2);
  SlideTo(Music(), 20);
  Step(3);
  EXPECT_FALSE(HearsSample());

  Press(PointOf(Sounds(), 80));
  Move(PointOf(Sounds(), 30));
  Step(3);
  // The volume already follows the finger while the sample still waits for the release.
  EXPECT_EQ(Saves().Sys_GetSeVolume(), 30);
  EXPECT_FALSE(HearsSample());
  Release(PointOf(Sounds(), 30));
  Step(3);
  EXPECT_TRUE(HearsSample());
  Wait(2);
  EXPECT_FALSE(HearsSample());
}

TEST_F(HelpScreenTest, JapaneseAddsTheNoticeAndChangesPagesAndTopics) {
  const auto entries = [] { return Help().goPanelList[0]->At("ButtonList").GetAllBelow<ButtonEtcAnimation>().size(); };
  OpenHelp("Privacy Policy");
  Choose({"Review"});
  Choose({"Official Twitter"});
  const auto& pages = device->GetSettings().pages;
  // Stops the test on a wrong count, since the next lines index into this list.
  ASSERT_EQ(device->OpenedUrls().size(), 3);
  EXPECT_EQ(device->OpenedUrls()[1], pages.store);
  EXPECT_EQ(device->OpenedUrls()[2], pages.account);
  const size_t inEnglish = entries();

  Choose({"Game settings"});
  Choose({"English"});
  EXPECT_EQ(Help().scScrollListLanguageData->GetContentsCount(), 2);
  Choose({"日本語"});
  // The open page has to change its words at once, without being left first.
  EXPECT_TRUE(Sees("効果音"));
  EXPECT_TRUE(Sees("日本語"));
  GoBack();
  EXPECT_EQ(entries(), inEnglish + 1);
  Choose({"プライバシーポリシー"});
  // The first address was opened in English and the last in Japanese; the policy has a page for
  // each.
  EXPECT_NE(device->OpenedUrls().back(), device->OpenedUrls().front());
  Choose({"ゲームの遊び方"});
  Choose({"演奏家のとりを広場に呼ぼう"});
  EXPECT_TRUE(Sees("『グッズ』"));
}

TEST_F(HelpScreenTest, TheTwitterButtonsOpenThePageAndSendTheTypedPin) {
  // A local server answers the token request with a fixed token, which must turn up again in the
  // address opened below.
  const support::Nginx server{"location /oauth/ { return 200 'oauth_token=asked&oauth_token_secret=s'; }"};
  options.settings.twitter = {server.Url(), "a", "b", "c", "d"};
  // SetUp() entered the café with the old options, so it is entered again for the new ones to
  // count.
  EnterCafe();
  OpenHelp("Game settings");
  Choose({"Get a PIN"});
  ASSERT_TRUE(StepUntil([&] { return !device->OpenedUrls().empty(); }));
  EXPECT_EQ(device->OpenedUrls().front(), server.Url("/oauth/authorize?oauth_token=asked"));

  ASSERT_TRUE(Play(R"(tap /CanvasHelp/PanelSetting/ImageTwi/Button/InputField
                      type "4711"
                      tap /CanvasHelp/PanelSetting/ImageTwi/Button/ButtonPin)"));
  // The request goes out over the network, so frames are run until the server's log shows the
  // typed PIN.
  EXPECT_TRUE(StepUntil([&] { return server.Requests().find("oauth_verifier=\"4711\"") != std::string::npos; }));
}

TEST_F(HelpScreenTest, TheSettingsWindowKeepsVolumesAndSavesOnlyAChange) {
  auto& window = *Screens().GetCanvas<CanvasSetting>(eCanvasType::Setting);
  // Opens the window directly, with the menu named as the place to return to.
  const auto open = [&] {
    Cafe().canvasUISkip = true;
    window.m_backCanvas = eCanvasType::Menu;
    Screens().ChangeCanvasEnable(eCanvasType::Setting);
    Wait(0.3);
  };
  // 0.59f times 100 falls just below 59, so a careless round trip through the slider would give 58
  // and count as a change.
  Saves().Sys_SetSeVolume(59);
  open();
  EXPECT_FALSE(LeavingSaves());
  EXPECT_TRUE(Screens().isCanvasMenuActive());

  open();
  // 0.999 is stored as 99, so a moved slider is cut down to whole percents, not rounded up to 100.
  window.goPanelList[0]->At<Slider>("ImageWindow/TextBGM/SliderBGM").SetValue(0.999f);
  ASSERT_TRUE(Play("tap /CanvasSetting/PanelWindow/ImageWindow/ImageVibration/Button"));
  EXPECT_FALSE(AudioManager::Instance()->m_vibration);
  EXPECT_TRUE(LeavingSaves());
  EXPECT_EQ(Saves().Sys_GetBgmVolume(), 99);
  EXPECT_EQ(Saves().Sys_GetSeVolume(), 59);
}

}  // namespace
}  // namespace Qb::Kivo
