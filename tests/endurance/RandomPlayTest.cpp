// The monkey plays in spells, and after each the café must still be within reach.
#include <iostream>

#include "EnduranceTest.h"
#include "engine/widgets/InputField.h"
#include "support/Loopback.h"

namespace Qb::Kivo {
namespace {

class RandomPlayTest : public fixture::EnduranceTest {
 protected:
  RandomPlayTest() { drawsFrames = true; }

  void PlayAtRandom(int inputs) {
    constexpr int kLongestSpell = 250;
    constexpr int kSpellsPerStart = 6;
    if (!player) Start();
    for (int left = inputs; left > 0;) {
      const int spell = std::min(random.Range(1, kLongestSpell), left);
      left -= spell;
      ASSERT_TRUE(Play(fmt::format("monkey {}", spell))) << left << " inputs before the end";
      ASSERT_TRUE(ReachCafe()) << left << " inputs before the end";
      if (left == 0 || random.Range(0, kSpellsPerStart) == 0) Start();
    }
    std::cout << fmt::format("Visited: {}\n", fmt::join(visited, " "));
    EXPECT_TRUE(ReachCafe());
  }

  // In any language, since the monkey may change it. The device-change window's first button sends, its second
  // receives.
  testing::AssertionResult Enter(int button, std::string_view firstField) {
    return Play(fmt::format(R"(tap /CanvasTitle/PanelMain/PanelButtons/ButtonKisyu
                               tap /CanvasTitle/PanelKisyu/ImageWindow/PanelButton{0}/Button
                               tap /CanvasTitle/PanelKisyu/InputWindow/PanelInput1/InputField
                               type "{1}"
                               tap /CanvasTitle/PanelKisyu/InputWindow/PanelInput2/InputField
                               type "abcd"
                               tap /CanvasTitle/PanelKisyu/InputWindow/PanelButton1/Button
                               wait 3)",
                            button, firstField));
  }

  // A rich game, from the title of a new start. Gives the code.
  std::string SendRichGame() {
    WriteRichGame();
    Start();
    EXPECT_TRUE(Enter(1, "abcd"));
    const std::string code =
        Top().At<InputField>("CanvasTitle/PanelSystem/ImageWindow/PanelInput/ImageInputWindow/InputField").Text();
    EXPECT_EQ(code.size(), 16u);
    return code;
  }

  std::filesystem::path DocumentFile(const std::string& code) const {
    return options.folders.store / "DataTransfer" / (code + ".json");
  }

  void Start() {
    seed = random.Next();
    Launch();
    player->afterFrame = [this] {
      for (std::string& place : Where()) visited.insert(std::move(place));
    };
  }

 private:
  std::set<std::string> visited;
};

TEST_F(RandomPlayTest, FromANewGame) { PlayAtRandom(Rounds(250)); }

TEST_F(RandomPlayTest, FromARichGame) {
  options.launchLink = WriteRichGame(random.Range(0, kSeatCount));
  if (seed % 2 == 0) options.locale = platform::UserLocale::Parse("ja_JP");
  PlayAtRandom(Rounds(250));
}

// The game is sent away at the title and played on the device that gave it up. Then it is received with its code,
// whatever has become of the code meanwhile, and played again.
TEST_F(RandomPlayTest, AroundADeviceChange) {
  const std::string code = SendRichGame();
  PlayAtRandom(Rounds(125));

  Start();
  ASSERT_TRUE(Enter(2, code));
  PlayAtRandom(Rounds(125));
}

// The store loses the document while the game is on offer: the code is deleted at the start, and the game plays on.
TEST_F(RandomPlayTest, AroundALostDocument) {
  const std::string code = SendRichGame();
  std::filesystem::remove(DocumentFile(code));
  Start();
  ASSERT_TRUE(Play(R"(tap /CanvasTitle/PanelMain/ButtonStart
                      tap /CanvasTitle/PanelNcmb/ImageWindow/PanelButton1/Button
                      tap /CanvasTitle/PanelSystem/ImageWindow/PanelSelect/ButtonYes
                      wait 3
                      tap /CanvasTitle/PanelSystem/ImageWindow/PanelOK/Button
                      wait 0.5)"));
  EXPECT_EQ(support::ReadText(DataFile("datacode.sav")).at(48), 1);
  PlayAtRandom(Rounds(125));
}

// While the store refuses to mark the document as received, a device that tries to receive it keeps its own game,
// and another receives it from a store that takes the mark. Both play on.
TEST_F(RandomPlayTest, AroundAStoreThatRefusesWrites) {
  const std::string code = SendRichGame();
  const std::string sent = support::ReadText(DataFile("SD_SHARE.sav"));
  const support::Nginx readOnly("location / { limit_except GET { deny all; } }");
  support::WriteText(readOnly.Root() / DocumentFile(code).lexically_relative(options.folders.store),
                     support::ReadText(DocumentFile(code)));
  const auto startOn = [&](const char* device, std::string store) {
    options.folders.data = folder / device;
    options.settings.transfer.store = std::move(store);
    Start();
  };
  startOn("other", readOnly.Url("/"));
  ASSERT_TRUE(Enter(2, code));
  EXPECT_TRUE(support::ReadText(DataFile("SD_SHARE.sav")) != sent);

  startOn("third", "");
  ASSERT_TRUE(Enter(2, code));
  EXPECT_TRUE(support::ReadText(DataFile("SD_SHARE.sav")) == sent);
  PlayAtRandom(Rounds(125));

  startOn("other", readOnly.Url("/"));
  PlayAtRandom(Rounds(125));
}

}  // namespace
}  // namespace Qb::Kivo
