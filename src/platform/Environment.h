// Where things are on this computer, and who uses it: folders, language and country.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Settings.h"

namespace platform {

struct Folders {
  std::filesystem::path data;        // the private files: the saves lie directly in it
  std::filesystem::path publicData;  // files that are handed to other programs
  std::filesystem::path cache;       // may be emptied at any time
  std::filesystem::path gallery;     // holds one folder an album
  std::filesystem::path store;       // the document store, unless the settings name another
  std::filesystem::path bundles;     // the installed bundles and the shipped configuration
  std::filesystem::path config;      // the user's own: the settings file, and where the window was left

  // The user's standard folders. An empty `dataFolder` stands for the default one.
  static Folders OfUser(const std::filesystem::path& dataFolder, const Settings& settings);
  // Everything but the bundles inside `root`, with the saves in root/data.
  static Folders Inside(const std::filesystem::path& root);
};

std::filesystem::path UserSettingsFile();

struct UserLocale {
  std::string language = "en";  // lower case, as "ja"
  std::string country = "US";   // upper case; may be empty

  // From a POSIX locale name such as "ja_JP.UTF-8". "C" is English without a country.
  static UserLocale Parse(std::string_view name);
  // From LC_ALL, LC_MESSAGES or LANG.
  static UserLocale FromEnvironment();

  // "ja_JP", as ICU takes it.
  std::string Name() const;
  // One English word: "Japanese", "ChineseTraditional" or "Unknown".
  std::string LanguageName() const;
};

std::string DeviceModel();
int64_t UsedMemoryKilobytes();

}  // namespace platform
