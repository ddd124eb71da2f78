// Plays every script of this folder on a new installation. Pieces that only make sense inside another script lie in
// steps/.
#include "support/GameTest.h"

namespace {

std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& file : std::filesystem::directory_iterator(support::GameTest::kScriptFolder, ignored)) {
    if (file.path().extension() == ".play") names.push_back(file.path().stem());
  }
  // FirstRunTest plays these two, one after the other.
  for (const char* name : {"first_run", "to_cafe"}) std::erase(names, name);
  std::ranges::sort(names);
  return names;
}

class ScriptsTest : public support::GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(ScriptsTest, PlaysToItsEnd) {
  ASSERT_TRUE(Play("include " + GetParam() + ".play"));
  player->CloseWindow();
  EXPECT_EQ(runner->ExitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Play, ScriptsTest, testing::ValuesIn(ScriptNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
