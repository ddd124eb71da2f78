/*
 * Answers come from environment variables first, then from the system's files and calls, with a
 * default where neither helps. The folders build on Home and XdgFolder, and the locale on a POSIX
 * name that ICU interprets. Nothing is cached, so each call reads anew.
 */
#include "platform/Environment.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one look the same to the callers.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path Home() {
  if (const std::string home = Variable("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : "/";
}

fs::path XdgFolder(const char* variable, const char* insideHome) {
  const fs::path folder = Variable(variable);
  // A relative path is ignored, as the XDG rules ask. An unset variable gives an empty path, which
  // is not absolute either, and so takes the default too.
  return folder.is_absolute() ? folder : Home() / insideHome;
}

fs::path ConfigHome() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

// Desktops give the pictures folder a name in the user's language and note it in user-dirs.dirs.
fs::path PicturesFolder() {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"", kHome = "$HOME";
  std::ifstream list(ConfigHome() / "user-dirs.dirs");
  for (std::string line; std::getline(list, line);) {
    if (!line.starts_with(kKey)) continue;
    // The key includes the opening quote. In XDG_PICTURES_DIR="$HOME/Bilder" it is 18 characters
    // long and the closing quote is at 30, which leaves the 12 of $HOME/Bilder.
    const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
    return value.starts_with(kHome) ? Home().string() + value.substr(kHome.size()) : value;
  }
  return XdgFolder("XDG_PICTURES_DIR", "Pictures");
}

// The same in the build folder and in an installation: bin/ beside share/.
fs::path BundleFolder() {
  std::error_code ignored;
  // Two steps up from the program itself: /usr/bin/game leads to /usr/share/kivora, whatever the
  // working directory.
  return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "kivora";
}

}  // namespace

Folders Folders::OfUser(const fs::path& dataFolder, const Settings& settings) {
  const fs::path shared = XdgFolder("XDG_DATA_HOME", ".local/share") / "kivora";
  fs::path data = dataFolder.empty() ? shared / "default" : fs::absolute(dataFolder).lexically_normal();
  // A trailing slash leaves an empty file name, so "/saves/" is cut to "/saves" and both spellings
  // give the same path.
  if (!data.has_filename()) data = data.parent_path();
  return {.data = data,
          .publicData = data / "public",
          .cache = XdgFolder("XDG_CACHE_HOME", ".cache") / "kivora",
          .gallery = settings.folders.gallery.empty() ? PicturesFolder() : fs::path(settings.folders.gallery),
          .store = shared / "store",
          .bundles = BundleFolder(),
          .config = ConfigHome() / "kivora"};
}

Folders Folders::Inside(const fs::path& root) {
  return {.data = root / "data",
          .publicData = root / "data" / "public",
          .cache = root / "cache",
          .gallery = root / "pictures",
          .store = root / "store",
          .bundles = BundleFolder(),
          .config = root / "config"};
}

fs::path UserSettingsFile() { return ConfigHome() / "kivora" / "settings.toml"; }

UserLocale UserLocale::Parse(std::string_view name) {
  // Cuts the encoding and the modifier, so "C.UTF-8" is recognised as "C" below.
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {"en", ""};
  const icu::Locale locale(std::string(name).c_str());
  return {locale.getLanguage(), locale.getCountry()};
}

UserLocale UserLocale::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable that is not empty decides, in the order of precedence that POSIX gives
    // them.
    if (const std::string name = Variable(variable); !name.empty()) return Parse(name);
  }
  return Parse("");
}

std::string UserLocale::Name() const { return country.empty() ? language : language + "_" + country; }

std::string UserLocale::LanguageName() const {
  icu::Locale locale(language.c_str(), country.c_str());
  if (language == "zh") {
    UErrorCode status = U_ZERO_ERROR;
    // Fills in the script that the country implies: zh_TW becomes Hant, while zh_CN or a bare zh
    // becomes Hans.
    locale.addLikelySubtags(status);
    return std::string_view(locale.getScript()) == "Hant" ? "ChineseTraditional" : "ChineseSimplified";
  }
  icu::UnicodeString display;
  std::string name;
  locale.getDisplayLanguage(icu::Locale::getEnglish(), display).toUTF8String(name);
  std::erase(name, ' ');
  return name == language ? "Unknown" : name;  // ICU repeats a code that it does not know
}

std::string DeviceModel() {
  utsname system{};
  uname(&system);
  return std::string(system.sysname) + " " + system.machine;
}

int64_t UsedMemoryKilobytes() {
  int64_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  // The file counts in pages: 2560 resident pages of 4096 bytes are 10240 kilobytes. If it cannot
  // be read, the result is 0.
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace platform
