// The monkey plays in spells, and after each the café must still be within reach.
#include <iostream>

#include "EnduranceTest.h"

namespace Qb::Kivo {
namespace {

class RandomPlayTest : public fixture::EnduranceTest {
 protected:
  void PlayAtRandom() {
    constexpr int kLongestSpell = 250;
    std::set<std::string> visited;
    Launch();
    player->afterFrame = [&] {
      for (std::string& place : Where()) visited.insert(std::move(place));
    };
    for (int left = Rounds(250); left > 0;) {
      const int spell = std::min(random.Range(1, kLongestSpell), left);
      left -= spell;
      ASSERT_TRUE(Play(fmt::format("monkey {}", spell))) << left << " inputs before the end";
      ASSERT_TRUE(ReachCafe()) << left << " inputs before the end";
    }
    std::cout << fmt::format("Visited: {}\n", fmt::join(visited, " "));
    EnterCafe();
    EXPECT_TRUE(ReachCafe());
  }
};

TEST_F(RandomPlayTest, FromANewGame) { PlayAtRandom(); }

TEST_F(RandomPlayTest, FromARichGame) {
  options.launchLink = WriteRichGame();
  if (seed % 2 == 0) options.locale = platform::UserLocale::Parse("ja_JP");
  PlayAtRandom();
}

}  // namespace
}  // namespace Qb::Kivo
