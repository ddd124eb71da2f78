// The game as the desktop starts it, from a menu or a link, where nobody reads stderr: a start that fails says why in
// a window as well, and the program still fails.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <ranges>
#include <thread>

#include "app/StartFailure.h"
#include "platform/Settings.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using support::ReadText;
using support::TempFolder;
using support::WriteText;

constexpr auto kPatience = std::chrono::seconds(30);

class DesktopFailureTest : public testing::Test {
 protected:
  // Runs `program` on the display and closes the first message window that it shows. False when none showed.
  bool CloseMessageOf(const fs::path& program, const std::vector<std::string>& arguments,
                      const std::string& language = "C.UTF-8") {
    const pid_t started = fork();
    if (started == 0) {
      setenv("DISPLAY", display.Name().c_str(), 1);
      setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);  // where the window's place is kept
      setenv("LC_ALL", language.c_str(), 1);
      const int said = open((folder / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(said, STDERR_FILENO);
      std::vector<char*> line{const_cast<char*>(program.c_str())};
      for (const std::string& argument : arguments) line.push_back(const_cast<char*>(argument.c_str()));
      line.push_back(nullptr);
      execv(program.c_str(), line.data());
      _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (const Window message = display.FindDialog("Kivora")) {
        messageWidth = display.Width(message);
        display.Close(message);
        return Ended(started);
      }
      if (waitpid(started, &status, WNOHANG) == started) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(started, SIGKILL);
    waitpid(started, &status, 0);
    return false;
  }

  bool Ended(pid_t started) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (waitpid(started, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) kill(started, SIGKILL);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
  }

  bool Failed() const { return WIFEXITED(status) && WEXITSTATUS(status) != 0; }
  std::string Said() const { return ReadText(folder / "stderr"); }

  // The game and its bundles as they are installed, less one bundle.
  fs::path InstallWithout(const std::string& bundle) const {
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path bundles = folder / "share" / "kivora";
    fs::create_directories(bundles);
    fs::create_directories(folder / "bin");
    fs::copy_file(built / "bin" / "kivora", folder / "bin" / "kivora");
    for (const auto& file : fs::directory_iterator(built / "share" / "kivora")) {
      if (file.path().filename() != bundle) fs::create_symlink(file.path(), bundles / file.path().filename());
    }
    return folder / "bin" / "kivora";
  }

  support::VirtualDisplay display;
  TempFolder folder;
  int status = 0;
  int messageWidth = 0;  // of the last message window
};

TEST_F(DesktopFailureTest, AFailedStartIsShownInAWindowTooButNotToAScript) {
  WriteText(folder / "bad.toml", "[nope]\nkey = 1\n");
  WriteText(folder / "none.toml", "");
  const fs::path built = fs::read_symlink("/proc/self/exe").replace_filename("kivora");
  const std::string data = "--data-dir=" + (folder / "data").string();
  const struct {
    fs::path program;
    std::string settings, said;
  } starts[] = {{built, "bad.toml", "nope.key: unknown key"},
                {InstallWithout("texture_assets_all"), "none.toml", "cannot read the bundle"}};
  for (const auto& start : starts) {
    SCOPED_TRACE(start.said);
    EXPECT_TRUE(CloseMessageOf(start.program, {"--settings", (folder / start.settings).string(), data}));
    EXPECT_TRUE(Failed());
    EXPECT_THAT(Said(), testing::HasSubstr(start.said));
  }

  // A script has nobody to click the window away.
  EXPECT_FALSE(CloseMessageOf(built.parent_path() / "kivora-drive", {"--settings", (folder / "bad.toml").string()}));
  EXPECT_TRUE(Failed());
}

// The window's words: the cause in the player's language, then the folder or file, then what the system said.
TEST(StartFailureTest, TheWindowSaysWhyInThePlayersLanguageInShortLines) {
  using platform::StartError;
  using enum Qb::Kivo::eLocaleLanguage;
  const StartError folder("line", StartError::Cause::DataFolder, "/a/b", "Not a directory");
  const struct {
    const std::exception& error;
    Qb::Kivo::eLocaleLanguage language;
    const char* shown;
  } cases[] = {
      {folder, EN, "Kivora could not start.\n\nThe data folder cannot be written:\n/a/b\nNot a directory"},
      {folder, JP, "きぼらを起動できませんでした。\n\nこのデータフォルダに書き込めません：\n/a/b\nNot a directory"},
      {std::runtime_error("no font found"), EN, "Kivora could not start.\n\nno font found"},
  };
  for (const auto& test : cases) EXPECT_EQ(Qb::Kivo::DescribeStartFailure(test.error, test.language), test.shown);

  const std::string name(150, 'x');
  const std::string reason = fmt::format("cannot read {} because of a reason told at the very end", name);
  const std::string shown = Qb::Kivo::DescribeStartFailure(std::runtime_error(reason), EN);
  std::string joined;
  for (const auto line : std::views::split(shown, '\n')) {
    EXPECT_LE(std::ranges::distance(line), 60);
    joined += std::string_view(line.begin(), line.end());
  }
  EXPECT_THAT(joined, testing::AllOf(testing::HasSubstr(name), testing::EndsWith("the very end")));
}

// What is wrong with a settings file is said in the player's language too, with its key and line as they are.
TEST(StartFailureTest, ARefusedSettingsFileIsExplainedInThePlayersLanguage) {
  using enum Qb::Kivo::eLocaleLanguage;
  const TempFolder folder;
  const struct {
    const char* content;  // none: no file
    Qb::Kivo::eLocaleLanguage language;
    const char* cause;
  } cases[] = {
      {"[save]\ncolour = \"teal\"\n", JP, "save.colour：このキーは使えません。\n使えるもの：save.password, save.salt"},
      {"[save]\ncolour = \"teal\"\n", EN, "save.colour: unknown key; expected one of save.password,"},
      {"[sound]\nvolume = \"1\"\n", JP, "sound.volume：このキーは使えません。\n使えるもの：save, link, transfer,"},
      {"colour\n", JP, "1行目：TOMLの形で書いてください。\n例：key = \"text\""},
      {"[save]\npassword = \"short\"\n", JP, "save.password：半角の英数字と記号25文字を書いてください。"},
      {"[link]\npage = \"ftp://a\"\n", EN, "link.page: expected an http or https address."},
      {nullptr, JP, "設定ファイルを読み込めません。"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.cause);
    const fs::path file = folder.Path() / "settings.toml";
    fs::remove(file);
    if (test.content) WriteText(file, test.content);
    try {
      platform::Settings::Load(file);
      ADD_FAILURE() << "accepted";
    } catch (const platform::StartError& error) {
      const std::string shown = Qb::Kivo::DescribeStartFailure(error, test.language);
      const std::string heading =
          test.language == JP ? "この設定ファイルを使えません：\n" : "The settings file cannot be used:\n";
      EXPECT_THAT(shown, testing::HasSubstr(heading + file.string() + "\n" + test.cause));
      if (test.language == JP) {
        EXPECT_THAT(shown, testing::Not(testing::ContainsRegex("expected|unknown|line")));
      }
    }
  }
}

// The language of the window where the environment names `locale` and the C library looks for locales in `folder`.
// In a child of its own: the C library keeps what it made of LOCPATH, and remembers a locale that it did not find.
Qb::Kivo::eLocaleLanguage WindowLanguage(const fs::path& folder, const char* locale) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("LOCPATH", folder.c_str(), 1);
    setenv("LC_ALL", locale, 1);
    _exit(static_cast<int>(Qb::Kivo::LanguageOfLocale()));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return static_cast<Qb::Kivo::eLocaleLanguage>(WEXITSTATUS(status));
}

// The window draws its words in the C library's locale: Japanese where that locale is there, English where it is not,
// rather than blanks.
TEST(StartFailureTest, TheWindowSpeaksJapaneseOnlyWhereTheSystemCanDrawIt) {
  using enum Qb::Kivo::eLocaleLanguage;
  const TempFolder folder;
  EXPECT_EQ(WindowLanguage(folder.Path(), "ja_JP.UTF-8"), EN);
  const std::string made = fmt::format("LC_ALL=C localedef -i ja_JP -f UTF-8 '{}/ja_JP.UTF-8'", folder.Path().string());
  ASSERT_EQ(std::system(made.c_str()), 0) << made;
  EXPECT_EQ(WindowLanguage(folder.Path(), "ja_JP.UTF-8"), JP);
  EXPECT_EQ(WindowLanguage(folder.Path(), "en_US.UTF-8"), EN);
}

// A data folder that cannot be made, under a file, with a long name: the window wraps the reason at its end.
TEST_F(DesktopFailureTest, ALongReasonIsWrappedInsideTheDisplay) {
  WriteText(folder / "none.toml", "");
  WriteText(folder / "file", "");
  const fs::path data = folder / "file" / std::string(200, 'd') / "kivora";
  const fs::path built = fs::read_symlink("/proc/self/exe").replace_filename("kivora");
  for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(CloseMessageOf(built, {"--settings", (folder / "none.toml").string(), "--data-dir=" + data.string()},
                               language));
    EXPECT_TRUE(Failed());
    EXPECT_THAT(Said(), testing::HasSubstr("Not a directory"));
    EXPECT_GT(messageWidth, 0);
    EXPECT_LE(messageWidth, display.Width());
  }
}

}  // namespace
