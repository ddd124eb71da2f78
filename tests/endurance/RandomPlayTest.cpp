// The monkey plays in spells, and after each the café must still be within reach.
#include <iostream>

#include "EnduranceTest.h"
#include "engine/widgets/InputField.h"

namespace Qb::Kivo {
namespace {

class RandomPlayTest : public fixture::EnduranceTest {
 protected:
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
  // In any language, since the monkey may change it. The window's first button sends, its second receives.
  static constexpr char kEnter[] = R"(tap /CanvasTitle/PanelMain/PanelButtons/ButtonKisyu
                                      tap /CanvasTitle/PanelKisyu/ImageWindow/PanelButton{0}/Button
                                      tap /CanvasTitle/PanelKisyu/InputWindow/PanelInput1/InputField
                                      type "{1}"
                                      tap /CanvasTitle/PanelKisyu/InputWindow/PanelInput2/InputField
                                      type "abcd"
                                      tap /CanvasTitle/PanelKisyu/InputWindow/PanelButton1/Button
                                      wait 3)";
  static constexpr char kCodeField[] = "CanvasTitle/PanelSystem/ImageWindow/PanelInput/ImageInputWindow/InputField";
  WriteRichGame();
  Start();
  ASSERT_TRUE(Play(fmt::format(kEnter, 1, "abcd")));
  const std::string code = Top().At<InputField>(kCodeField).Text();
  ASSERT_EQ(code.size(), 16u);
  PlayAtRandom(Rounds(125));

  Start();
  ASSERT_TRUE(Play(fmt::format(kEnter, 2, code)));
  PlayAtRandom(Rounds(125));
}

}  // namespace
}  // namespace Qb::Kivo
