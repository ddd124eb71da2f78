/*
 * Drives the bird book, the cards and the dialogs that name a bird, and checks that names, photos
 * and secrets from the save reach the right tile or page. A test writes its save and then opens a
 * screen, after which Cell, At and TapOn look for nodes inside the fixture's current screen. A
 * test that reaches a screen by another way has to set that screen itself first.
 */
#include "framework/system/AppDefine.h"
#include "screens/book/CanvasZukan.h"
#include "screens/dialog/CanvasSystem.h"
#include "support/KeepsakesTest.h"
#include "ui/scroll/ScrollRectPlus.h"

namespace Qb::Kivo {
namespace {

using support::SavedGame;
using Names = std::vector<std::string>;

class PictureBookTest : public fixture::KeepsakesTest {
 protected:
  void OpenBook() { Open("Bird book", eCanvasType::Zukan); }
  // The cast is unchecked, so call this only while the book is the current screen, not after
  // opening the collection.
  CanvasZukan& Book() const { return static_cast<CanvasZukan&>(*screen); }
  bool InfoIsOpen() const { return At("PanelInfoWindow").IsActive(); }

  // Reads the four tiles of the current page in slot order, so a comparison with NamesOf checks
  // the order of the birds too.
  Names TileNames() const {
    Names names;
    for (int slot = 0; slot < 4; ++slot)
      names.push_back(Cell(slot).At<Label>("ButtonName/ImageWindow/TextName").Text());
    return names;
  }
  static Names NamesOf(std::initializer_list<int> birds) {
    Names names;
    for (const int bird : birds) names.push_back(DataSet::GetCharaName(bird));
    return names;
  }

  // Needs a bird's info page to be open, since the path to the name button starts there.
  void Rename(std::string name) {
    TapOn("PanelInfoWindow/ImageWindow/ButtonName/ImageWindow");
    Retype(std::move(name));
    TapText("OK");
  }
};

TEST_F(PictureBookTest, PagesWrapRoundInTheBirdsOrder) {
  SavedGame().MakeRich().Write();
  OpenBook();
  EXPECT_TRUE(Sees("1/7"));
  EXPECT_EQ(TileNames(), NamesOf({0, 15, 1, 5}));
  TapOn("PanelWindow/PanelLR/ButtonL");
  EXPECT_TRUE(Sees("7/7"));
  EXPECT_EQ(TileNames(), NamesOf({13, 16, 22, 18}));
  Wait(1);
  // Dragging left from x 900 to 200 turns forward, from page 7 to page 1. The drag runs across the
  // tiles and must not count as a tap on one, hence the check that no info page opened.
  Drag({900, 1300}, {200, 1300});
  Wait(1);
  EXPECT_TRUE(Sees("1/7"));
  EXPECT_FALSE(InfoIsOpen());
}

TEST_F(PictureBookTest, TilesShowWhatIsKnownAndTheBadgeLastsUntilTheNextStart) {
  {
    SavedGame save;
    // Bird 0 has been met, while bird 15 only has a visit count of 1. Bird 15 therefore shows its
    // name with its picture still in the hidden colour, and the two birds without any record show
    // question marks and do not open.
    save.Meet(0).Cafe().kivoStateData[15].kitaCount = 1;
    save.Write();
  }
  OpenBook();
  EXPECT_EQ(TileNames(), (Names{"Skye", "Rosie", "？？？？？", "？？？？？"}));
  EXPECT_EQ(Cell(1).At<Image>("ImageWindow/ImageChara").GetColor(), KivoA::Define::CharaNoDispColor);
  TapOn(Cell(2));
  EXPECT_FALSE(InfoIsOpen());

  TapOn(Cell(0));
  EXPECT_TRUE(Sees("♂") && Sees("October 24") && Sees("----"));
  TapOn("PanelInfoWindow/ImageWindow/ButtonCollection");
  EXPECT_FALSE(At("PanelCard").IsActive()) << "the bird has not brought its card";
  Rename("Skye");  // redraws the tiles
  GoBack();
  EXPECT_TRUE(Cell(0).At("ImageNew").IsActive());
  // The badge outlives the look at the bird's page and the redraw after renaming. It goes only
  // when the book is opened anew.
  OpenBook();
  EXPECT_FALSE(Cell(0).At("ImageNew").IsActive());
}

TEST_F(PictureBookTest, ABirdTappedInTheCafeCanBeRenamed) {
  SavedGame().SeatBand().Write();
  const auto tapBird = [&] {
    TapSlot(kFirstSeat + 1);
    Wait(0.3);
    // This page opens from the café and not through Open, so the current screen is set by hand for
    // Rename to find its nodes.
    screen = Screens().GetCanvas(eCanvasType::Zukan);
  };
  EnterCafe();
  tapBird();
  ASSERT_TRUE(Sees("Mochi"));
  Rename("もちもち");
  Back();
  Step(2);
  EXPECT_FALSE(screen->GetNode().IsActive());
  EXPECT_FALSE(Screens().isCanvasMenuActive());

  EnterCafe();
  tapBird();
  EXPECT_TRUE(Sees("もちもち"));
  // A name of nothing but spaces brings the bird's own name back.
  Rename("  ");
  EXPECT_TRUE(Sees("Mochi"));
}

TEST_F(PictureBookTest, ANicknameShowsAsTypedInEveryMessage) {
  // The nickname looks like a text size tag. It must appear as plain characters and not be taken
  // as markup.
  constexpr char kNickname[] = "<size=9999>Big";
  const auto seesIt = [&] { return Sees("size=9999>Big"); };
  {
    SavedGame save;
    save.SeatBand().Shared().SetGuestUName(2, kNickname);
    save.Cafe().SetCollectionKivoIDIndex(2);
    save.Write();
  }
  EnterCafe();
  Wait(2.5);
  EXPECT_TRUE(seesIt()) << "the bird steps forward";
  Tap(Screen::kSize / 2.f);
  ASSERT_TRUE(Play("until \"Got a business card\""));
  ASSERT_TRUE(seesIt());
  TapText("OK");
  Screens().GetCanvasSystem()->SetMessagePanelSaveAlbumPhotoSavedMes(2, {}, {}, {}, {}, {});
  Wait(0.3);
  EXPECT_TRUE(seesIt()) << "it also names the bird's album";
}

TEST_F(PictureBookTest, ALatePhotoDoesNotLandOnAnotherBirdsPage) {
  {
    SavedGame save;
    save.Meet(0).Meet(15).AddPhotos(0).AddPhotos(15);
    for (const int bird : {0, 15}) save.albums.SetPhotoBestIndex(bird, 0);
    save.Write();
  }
  OpenBook();
  const auto late = Albums().albumDataList[0].photoDataList[0], shown = Albums().albumDataList[15].photoDataList[0];
  ASSERT_TRUE(StepUntil([&] { return late->isPhotoCreated() && shown->isPhotoCreated(); }));
  // The optimising step drops the loaded textures, and its callback loads bird 15's photo again.
  // That leaves bird 0's photo unloaded, which is the state the race below needs.
  Photos().OptimizePhotoDataTexture([&] { Photos().AddPhoto(shown); });
  ASSERT_FALSE(late->isPhotoCreated());

  Book().OnInfoCanvas(0);
  Book().OnInfoCanvas(15);
  // Bird 0's photo is requested when bird 15's page is already open. Once it has loaded, the page
  // must still hold bird 15's texture.
  Photos().AddPhoto(late);
  ASSERT_TRUE(StepUntil([&] { return late->isPhotoCreated(); }));
  const Node& image = At("PanelInfoWindow/ImageWindow/ButtonPhoto/ImagePhoto/ImageMask/Image");
  EXPECT_EQ(image.At<Image>().GetSprite().texture, shown->GetTexture2D(0));
}

TEST_F(PictureBookTest, ABestShotReplacesThePictureUntilItIsChosenAgain) {
  SavedGame().Meet(0).Meet(15).AddPhotos(0, 3).Write();
  OpenBook();
  TapOn(Cell(1));
  TapText("Best Shot");
  EXPECT_TRUE(Sees("No photo"));
  GoBack();
  GoBack();

  // Choosing the same photo works as a switch: the first call makes index 2 the best shot, and the
  // second takes it away, so the drawn picture returns. The two GoBack calls leave the photo list
  // and then the info page.
  const auto chooseThirdPhoto = [&] {
    TapOn(Cell(0));
    TapOn("PanelInfoWindow/ImageWindow/ButtonPhoto");
    EXPECT_FALSE(Sees("No photo"));
    TapOn(*Book().scScrollListBestShotData->GetContentsList(2));
    GoBack();
    GoBack();
  };
  const auto showsPhoto = [&] { return Cell(0).At("ButtonPhoto/ImagePhoto/ImageMask/Image").IsActiveInTree(); };
  chooseThirdPhoto();
  EXPECT_TRUE(StepUntil(showsPhoto));
  OpenBook();
  EXPECT_EQ(Albums().GetPhotoBestIndex(0), 2);
  chooseThirdPhoto();
  EXPECT_FALSE(showsPhoto());
  EXPECT_TRUE(Cell(0).At("ImageWindow/ImageChara").IsActiveInTree());
}

TEST_F(PictureBookTest, ACardTurnsOverToTheSecretsThatWereTold) {
  {
    SavedGame save;
    // The value 3 has its two lowest bits set, so two secrets can be read and the third stays as
    // question marks.
    save.Meet(0).Meet(15).Cafe().kivoStateData[0].techoCollection = 3;
    save.Write();
  }
  Open("Collection", eCanvasType::Collection);
  TapOn(Cell(1));
  EXPECT_FALSE(At("PanelCard").IsActive());
  TapOn(Cell(0));
  player->TapText("Turn over");
  EXPECT_TRUE(StepUntil([] { return AudioManager::Instance()->IsPlayingSe(SeNames::se06_yajirushi); }, 0.2));
  EXPECT_TRUE(Sees("major scale") && Sees("milk bottle") && Sees("??????"));
  EXPECT_FALSE(Sees("straw cushion"));

  GoBack();
  TapOn(Cell(0));
  EXPECT_FALSE(Sees("major scale")) << "it opens front side up";
  GoBack();
  GoBack();
  EXPECT_TRUE(Sees("Bird book"));
}

TEST_F(PictureBookTest, ASecretIsWrittenACharacterAtATimeBeforeOkShows) {
  SavedGame().Meet(0).Write();
  EnterCafe();
  const auto writing = [] { return AudioManager::Instance()->IsPlayingSe(SeNames::se13_pen); };
  // Only visible characters are counted, as spaces take no writing time. At 0.1 seconds each, 20
  // characters take 2 seconds: the first check comes at 1.7, with the pen still sounding, and the
  // next at 2.2, when it has stopped.
  const auto characters = std::ranges::count_if(DataSet::GetCharaText().Secret2[0], isgraph);
  Screens().GetCanvasSystem()->SetImageMessageSecretGet(DataSet::Chara[0], 2, {}, {});
  Wait(characters * 0.1 - 0.3);
  // Back must not close the dialog or cut the writing short while the pen is still at work.
  Back();
  EXPECT_TRUE(writing());
  EXPECT_FALSE(Sees("OK"));
  Wait(0.5);
  EXPECT_FALSE(writing());
  TapText("OK");

  Screens().GetCanvasSystem()->SetImageMessageSecretGet(DataSet::Chara[0], 4, {}, {});
  Wait(0.3);
  EXPECT_TRUE(Sees("OK")) << "a secret that does not exist must not lock the dialog";
  EXPECT_FALSE(writing());
}

}  // namespace
}  // namespace Qb::Kivo
