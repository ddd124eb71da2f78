// The dialog's composed texts, in both languages, as the window shows them. Highlighted words stand in [ ].
#include "data/goods/ShopData.h"
#include "engine/widgets/Label.h"
#include "framework/locale/TextMarkup.h"
#include "screens/dialog/CanvasSystem.h"
#include "support/CafeTest.h"

namespace Qb::Kivo {
namespace {

constexpr char kWindow[] = "CanvasSystem/PanelWindow/ImageWindow";
constexpr char kPhotoWindow[] = "CanvasSystem/PanelSaveSelect/ImageWindow";

// One row of the table: open() puts a message into the dialog, and the label at the path in shown
// must then read as one of the two texts, chosen by the language under test. The name in what is
// printed when a row fails.
struct Composition {
  const char* what;
  std::function<void(CanvasSystem&)> open;
  const char* shown;  // the label under the window that holds it
  const char* japanese;
  const char* english;
};

// Asks the purchase question for a row of the shop's table. The dialog works out the total from
// the count: three of row 0 at 30 feathers each give 90, and two of row 5 give 10 rainbow feathers
// for 1,000, with a comma. The lookup is dereferenced unchecked, so the row must name goods that
// exist.
void Buy(CanvasSystem& dialog, int row, int count) {
  const ShopData& offer = ShopDataSet::ShopDataList[row];
  dialog.SetMessageSelectShopBuy(*DataSet::GetGoodsDataFromIDAndType(offer.GoodsID, offer.Type), offer, count, {}, {});
}

// The notice after the purchase, built from the same row and count as Buy(). It names what was
// bought and leaves the price out.
void Bought(CanvasSystem& dialog, int row, int count) {
  const ShopData& offer = ShopDataSet::ShopDataList[row];
  dialog.SetMessageShopBuy(*DataSet::GetGoodsDataFromIDAndType(offer.GoodsID, offer.Type), offer, count, {}, {}, false);
}

// Shop rows: 0 a food for feathers, 4 an item for rainbow feathers, 7 a goods, 5 and 6 the two exchanges.
const Composition kCompositions[] = {
    {"food", [](auto& d) { Buy(d, 0, 3); }, "PanelText/Text1", "[野菜スティック]3個を\n羽[90]枚で\n購入しますか？",
     "Would you like to buy\n[Vegetables sticks] x3 for\n[90] feathers?"},
    {"food bought", [](auto& d) { Bought(d, 0, 3); }, "PanelText/Text1", "[野菜スティック]3個を\n購入しました！",
     "You bought\n[Vegetables sticks] x3!"},
    {"item", [](auto& d) { Buy(d, 4, 2); }, "PanelText/Text1", "[とりぶえ]2個を\n虹色の羽[20]枚で\n購入しますか？",
     "Would you like to buy\n[Whistle] x2 for\n[20] Rainbow feathers?"},
    {"goods", [](auto& d) { Buy(d, 7, 1); }, "PanelText/Text1", "[わらのクッション]を\n羽[120]枚で\n購入しますか？",
     "Would you like to buy\n[Straw cushion] for\n[120] feathers?"},
    {"goods bought", [](auto& d) { Bought(d, 7, 1); }, "PanelText/Text1", "[わらのクッション]を\n購入しました！",
     "You bought\n[Straw cushion]!"},
    {"rainbow feathers", [](auto& d) { Buy(d, 5, 2); }, "PanelText/Text1",
     "虹色の羽[10]を\n羽[1,000]枚で\n購入しますか？",
     "Would you like to buy\n[10] Rainbow feathers for\n[1,000] feathers?"},
    {"feathers", [](auto& d) { Buy(d, 6, 1); }, "PanelText/Text1", "羽[500]を\n虹色の羽[10]枚で\n購入しますか？",
     "Would you like to buy\n[500] feathers for\n[10] Rainbow feathers?"},
    {"feathers bought", [](auto& d) { Bought(d, 6, 1); }, "PanelText/Text1", "羽[500]を\n購入しました！",
     "You bought\n[500] feathers!"},
    {"free visit", [](auto& d) { d.SetMessageSelectSyoutai(1, 0, 5, nullptr, {}, {}); }, "PanelTextWaku/Text1",
     "1日[3]回まで無料（あと[1]回）", "Free up to [3] times per day\n([1] left)"},
    {"paid visit", [](auto& d) { d.SetMessageSelectSyoutai(0, 1, 5, nullptr, {}, {}); }, "PanelTextWaku/TextNum", "5",
     "5"},
    {"visit question", [](auto& d) { d.SetMessageSelectSyoutai(0, 1, 5, nullptr, {}, {}); }, "PanelText/Text1",
     "もらった招待状の\n演奏会に行きますか？", "Would you like to go to the concert\nof the invitation you received?"},
    {"album page", [](auto& d) { d.SetMessageSelectAlbumPagePlus(2, 10, {}, {}); }, "PanelText/Text1",
     "虹色の羽[10]枚で\nページを追加しますか？\n[2]→[3]",
     "Would you like to add a page with\n[10] Rainbow feathers?\n[2]→[3]"},
    {"tag", [](auto& d) { d.SetMessageSelectTagDataPlus(4, 20, {}, {}); }, "PanelText/Text1",
     "虹色の羽[20]枚で\nタグを追加しますか？\n[4]→[5]",
     "Would you like to add a tag with\n[20] Rainbow feathers?\n[4]→[5]"},
    {"video offer", [](auto& d) { d.SetMessageSelectMovie({}, {}); }, "PanelText/Text1",
     "吟遊詩人の詩（広告）を\n聴きますか？\n\n最後まで視聴すると\n虹色の羽[5]枚と[とりぶえ]1個が\n手に入ります",
     "Do you listen to\nthe bard's poems (ads)?\n\nIf you watch until the end,\nyou will get [5] Rainbow feathers\n"
     "and a [Whistle]."},
    {"video reward", [](auto& d) { d.SetMessageTextMovieGet(); }, "PanelText/Text1", "を手に入れました！",
     " received!"},
    {"video reward feathers", [](auto& d) { d.SetMessageTextMovieGet(); }, "PanelPrice/TextNum", "5", "5"},
    {"video reward item", [](auto& d) { d.SetMessageTextMovieGet(); }, "PanelItem/Text", "とりぶえ", "Whistle"},
};

// Each test runs once per locale name. The name both sets the game's language and picks the
// expected text, so the two cannot drift apart.
class MessagesTest : public support::CafeTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    support::SavedGame().Write();
    // The locale has to be set before the café is entered, since that is when the game starts up
    // with these options.
    options.locale = platform::UserLocale::Parse(GetParam());
    EnterCafe();
  }

  static CanvasSystem& Dialog() { return *Screens().GetCanvasSystem(); }
  // Only the language part counts, so "ja_JP" and a bare "ja" are treated alike.
  bool InJapanese() const { return std::string_view(GetParam()).starts_with("ja"); }

  // What the label shows, with its highlights in brackets.
  std::string Shown(const char* window, const char* label) {
    // The message was set directly on the dialog, so two frames pass before the label is read.
    Step(2);
    const std::string text = Top().At(window).At<Label>(label).Text();
    // Turns "<color=#FF6704>Whistle</color>" into "[Whistle]". A highlight in another colour keeps
    // its opening tag and so fails the comparison.
    return ReplaceAll(ReplaceAll(text, "<color=#FF6704>", "["), "</color>", "]");
  }
};

TEST_P(MessagesTest, ComposeTheirTexts) {
  // All rows go through the same dialog, so each one also checks that nothing of the message
  // before it remains. A wrong row is reported without stopping the rest.
  for (const Composition& composition : kCompositions) {
    composition.open(Dialog());
    EXPECT_EQ(Shown(kWindow, composition.shown), InJapanese() ? composition.japanese : composition.english)
        << composition.what;
  }
}

// The English notices spell the list's name in brackets of their own, which become a highlight as the Japanese
// placeholder does.
TEST_P(MessagesTest, NameTheInvitationListInHighlight) {
  using Type = CanvasSystem::ePanelSyouShareSelectType;
  // The list is built inside the test because its texts depend on the parameter, which is known
  // only while the test runs.
  const std::array<std::pair<Type, const char*>, 3> notices = {{
      {Type::Hiroba, InJapanese() ? "招待状をつくりました！\n招待状は[招待状一覧]から確認できます"
                                  : "You made an invitation!\nYou can check the invitation\nfrom [Invitation List]."},
      {Type::Ensou, InJapanese() ? "演奏会の招待状をつくりました！\n招待状は[招待状一覧]から確認できます"
                                 : "You made an invitation for the concert!\nYou can check the invitation\n"
                                   "from [Invitation List]."},
      {Type::Edit, InJapanese() ? "セッション演奏会を開きました！\n招待状は[招待状一覧]から確認できます"
                                : "We held a session concert!\nYou can check the invitation\nfrom [Invitation List]."},
  }};
  for (const auto& [type, expected] : notices) {
    // The type alone decides these three texts; the string argument stays empty.
    Dialog().SetMessageSyouSharedMes(type, {}, "", {}, {}, {}, {});
    EXPECT_EQ(Shown(kPhotoWindow, "Text"), expected);
  }
  // For this type the string itself is the message, shown unchanged in either language.
  Dialog().SetMessageSyouSharedMes(Type::Tukutta, {}, "2026/03/01 9:00", {}, {}, {}, {});
  EXPECT_EQ(Shown(kPhotoWindow, "Text"), "2026/03/01 9:00");
}

// The two locales turn the two tests above into four.
INSTANTIATE_TEST_SUITE_P(Language, MessagesTest, testing::Values("ja_JP", "en_US"));

}  // namespace
}  // namespace Qb::Kivo
