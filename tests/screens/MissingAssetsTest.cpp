// The screens when a picture or a sound comes late or not at all.
#include "engine/widgets/Image.h"
#include "framework/assets/TextureCacheManager.h"
#include "screens/goods/CanvasGoods.h"
#include "shop/ShoppingTest.h"

namespace Qb::Kivo {
namespace {

using support::SavedGame;

class MissingAssetsTest : public fixture::ShoppingTest {
 protected:
  MissingAssetsTest() {
    // The game reads its bundles through a link in the test's own folder. Lose() can then cut it
    // off from them while the real files stay where they are.
    const std::filesystem::path link = folder / "bundles";
    std::filesystem::create_directory_symlink(options.folders.bundles, link);
    options.folders.bundles = link;
  }

  static AALoadSupport& Pictures() { return TextureCacheManager::Instance()->aaLoadSupportTexture; }

  // From here on nothing in that asset's bundle loads.
  void Lose(const std::string& asset) {
    // Removing a symbolic link leaves its target alone. A second call finds no link and merely
    // returns false, so Lose() can be called once per asset.
    std::filesystem::remove(options.folders.bundles);
    // Taking the files away is not enough, since a loaded bundle, a cached picture or a cached
    // sound would still serve; all three are dropped.
    Add_PortingDev_Asset::Instance()->UnloadAsset(GetAssetBundleIndex(asset));
    Pictures().Init();
    AudioManager::Instance()->SE_Reset();
  }
};

TEST_F(MissingAssetsTest, ABirdHandsOverItsCardWithoutPictures) {
  constexpr int kBird = 2;
  SavedGame().SeatBand().Write();
  EnterCafe();
  CafeSave().SetCollectionKivoIDIndex(kBird);
  Away(1);
  // The pictures must vanish during Reveal, after the bird is chosen and before the card waits for
  // its tap.
  ASSERT_TRUE(StepUntil([] { return CafeState() == State::Reveal; }));
  Lose(KivoDataManager::GetCharaImageName(kBird));
  Lose(KivoDataManager::GetCollectionImageName(kBird));

  ASSERT_TRUE(StepUntil([] { return CafeState() == State::RevealWaitForTap; }));
  // With no picture to show, the image is switched off and the card goes on without it.
  EXPECT_FALSE(Cafe().canvasPanelCollection.goCanvas->At<Image>("ImageChara").IsEnabled());
  ASSERT_TRUE(Play("back\nuntil \"Got a business card\"\ntap \"OK\"\nwait 0.3"));
  EXPECT_EQ(CafeState(), State::TopIdle);
  EXPECT_TRUE(CafeSave().CollectionEnableCheck(kBird));
}

TEST_F(MissingAssetsTest, TheWhistleWaitsTwoSecondsForItsSound) {
  SavedGame save;
  save.Shared().AddItem(kWhistleItemID, 1);
  save.Write();
  EnterCafe();
  OpenFromMenu("Goods");
  Choose({"Whistle", "Use"});
  // The sound is lost while the question is open, so that Yes is the first to miss it.
  Lose(SeNames::se12_kivofue);
  player->TapText("Yes");
  // The two checks enclose the limit: at 1.8 seconds the dialog is still closed, at 2.1 it is
  // open.
  Wait(1.8);
  EXPECT_FALSE(IsOpen(eCanvasType::System));
  Wait(0.3);
  EXPECT_TRUE(IsOpen(eCanvasType::System));
}

TEST_F(MissingAssetsTest, ALatePictureStaysOutOfACellThatNowShowsSomethingElse) {
  constexpr int kCookies = 2;
  SavedGame().Seat(kFirstSeat, /*goods*/ 0).Write();
  EnterCafe();
  const std::string cookies = TextureAssetName(DataSet::Gohan[kCookies].ImageName);
  // Clearing the cache and loading only the cookies makes one picture ready at once while the
  // cushion's has to be fetched.
  Pictures().Init();
  Pictures().Add(cookies);
  Step(2);

  // The second cell asks for the cushion, and before that has come for the cookies, which are at hand.
  auto& goods = static_cast<CanvasGoods&>(Cafe().OpenScreen(eCanvasType::Goods));
  // Foods come before goods in the list, so one portion of cookies pushes the cushion out of the
  // second cell when CanvasOn() fills the cells again.
  OtherSave().AddGohan(kCookies, 1);
  goods.CanvasOn();
  Wait(0.3);
  const auto& picture = goods.GetNode().At<Image>("PanelWindow/ListSet/PanelPage/Button (1)/ImageWindow/ImageGoods");
  EXPECT_EQ(picture.GetSprite().texture, Pictures().Object(cookies));
}

}  // namespace
}  // namespace Qb::Kivo
