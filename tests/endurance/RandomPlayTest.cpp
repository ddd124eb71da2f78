// The monkey plays in spells, and after each the café must still be within reach.
#include <iostream>

#include "EnduranceTest.h"

namespace Qb::Kivo {
namespace {

class RandomPlayTest : public fixture::EnduranceTest {
 protected:
  void PlayAtRandom() {
    constexpr int kLongestSpell = 250;
    constexpr int kSpellsPerStart = 6;
    Start();
    for (int left = Rounds(250); left > 0;) {
      const int spell = std::min(random.Range(1, kLongestSpell), left);
      left -= spell;
      ASSERT_TRUE(Play(fmt::format("monkey {}", spell))) << left << " inputs before the end";
      ASSERT_TRUE(ReachCafe()) << left << " inputs before the end";
      if (left == 0 || random.Range(0, kSpellsPerStart) == 0) Start();
    }
    std::cout << fmt::format("Visited: {}\n", fmt::join(visited, " "));
    EXPECT_TRUE(ReachCafe());
  }

 private:
  void Start() {
    seed = random.Next();
    Launch();
    player->afterFrame = [this] {
      for (std::string& place : Where()) visited.insert(std::move(place));
    };
  }

  std::set<std::string> visited;
};

TEST_F(RandomPlayTest, FromANewGame) { PlayAtRandom(); }

TEST_F(RandomPlayTest, FromARichGame) {
  options.launchLink = WriteRichGame(random.Range(0, kSeatCount));
  if (seed % 2 == 0) options.locale = platform::UserLocale::Parse("ja_JP");
  PlayAtRandom();
}

}  // namespace
}  // namespace Qb::Kivo
