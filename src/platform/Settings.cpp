/*
 * Turns a TOML file into Settings. Load starts from the defaults and has KeysOf pair dotted names
 * with references to fields and a Rule for each; it looks up the file's entries in that list, and
 * Assign checks a text and writes it through the reference. A fault ends in Refuse, so the first
 * one stops the load and nothing half filled is returned.
 */
#include "platform/Settings.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <toml++/toml.h>

#include <algorithm>
#include <vector>

#include "platform/Address.h"
#include "platform/Environment.h"
#include "platform/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using Value = SettingsFault::Value;

// The text in expected goes into the one-line message, value into the fault for a window. A plain
// function pointer does the test, so it cannot capture anything.
struct Rule {
  Value value;
  std::string_view expected;
  bool (*accepts)(const std::string&);
  bool isPath = false;
};

// Counts bytes, so a letter outside ASCII fails through its UTF-8 bytes, which lie outside this
// range. The space is allowed.
template <size_t length>
bool IsPrintable(const std::string& text) {
  return text.size() == length && std::ranges::all_of(text, [](char letter) { return letter >= ' ' && letter <= '~'; });
}

// Sixteen bytes make five groups of three, 20 characters, and one byte over, which gives two
// characters and "==": 24 in all, with the first '=' at index 22. The length is tested before
// decoding, which writes 18 bytes here and so fits the buffer. White space is refused separately
// because EVP_DecodeBlock trims it at the ends and would accept a shorter text.
bool IsBase64Block(const std::string& text) {
  constexpr size_t kLength = 24, kPaddingStart = 22;
  unsigned char decoded[kLength];
  return text.size() == kLength && text.find('=') == kPaddingStart && text.back() == '=' &&
         text.find_first_of(" \t\r\n") == text.npos && EVP_DecodeBlock(decoded, AsBytes(text).data(), kLength) > 0;
}

// An empty text passes, so a folder or source can be set back to its empty default.
bool HasNoScheme(const std::string& text) { return text.find("://") == text.npos; }

constexpr Rule kText{Value::Text, "a text", [](const std::string&) { return true; }};
constexpr Rule kPassword{Value::Password, "25 printable ASCII characters", IsPrintable<25>};
constexpr Rule kSalt{Value::Salt, "21 printable ASCII characters", IsPrintable<21>};
constexpr Rule kBlock{Value::Block, "the Base64 form of 16 bytes", IsBase64Block};
constexpr Rule kAddress{Value::Address, "an http or https address",
                        [](const std::string& text) { return IsWebAddress(text); }};
constexpr Rule kPage{Value::Page, "an http or https address, or an empty text",
                     [](const std::string& text) { return text.empty() || IsWebAddress(text); }};
constexpr Rule kFolder{Value::Folder, "a folder", HasNoScheme, true};
constexpr Rule kSource{Value::Source, "a path or an http or https address",
                       [](const std::string& text) { return IsWebAddress(text) || HasNoScheme(text); }, true};

// Refers into the Settings given to KeysOf, so that object must outlive the list and stay where it
// is.
struct Key {
  std::string_view name;
  std::string& value;
  const Rule& rule;
};

// A field can be set from a file only if it is listed here. Keep the keys of a section together:
// RefuseUnknown drops repeated section names by comparing with the last one only.
std::vector<Key> KeysOf(Settings& s) {
  return {
      {"save.password", s.save.password, kPassword},
      {"save.salt", s.save.salt, kSalt},
      {"link.page", s.link.page, kAddress},
      {"link.key", s.link.key, kBlock},
      {"link.iv", s.link.iv, kBlock},
      {"transfer.store", s.transfer.store, kSource},
      {"transfer.key", s.transfer.key, kBlock},
      {"transfer.iv", s.transfer.iv, kBlock},
      {"config.source", s.config.source, kSource},
      {"config.production_id", s.config.productionId, kText},
      {"config.test_id", s.config.testId, kText},
      {"ads.rewarded_unit", s.ads.rewardedUnit, kText},
      {"twitter.api", s.twitter.api, kAddress},
      {"twitter.consumer_key", s.twitter.consumerKey, kText},
      {"twitter.consumer_secret", s.twitter.consumerSecret, kText},
      {"twitter.access_token", s.twitter.accessToken, kText},
      {"twitter.access_token_secret", s.twitter.accessTokenSecret, kText},
      {"pages.legal", s.pages.legal, kPage},
      {"pages.game_ja", s.pages.gameJa, kPage},
      {"pages.game_en", s.pages.gameEn, kPage},
      {"pages.store", s.pages.store, kPage},
      {"pages.review", s.pages.review, kPage},
      {"pages.account", s.pages.account, kPage},
      {"pages.post", s.pages.post, kPage},
      {"pages.vosk", s.pages.vosk, kPage},
      {"pages.brimble", s.pages.brimble, kPage},
      {"pages.tarnel", s.pages.tarnel, kPage},
      {"pages.promotion_icons", s.pages.promotionIcons, kPage},
      {"pages.sibling_icons", s.pages.siblingIcons, kPage},
      {"pages.ios_store", s.pages.iosStore, kPage},
      {"pages.android_store", s.pages.androidStore, kPage},
      {"pages.maker_store", s.pages.makerStore, kPage},
      {"pages.video_channel", s.pages.videoChannel, kPage},
      {"pages.video_watch", s.pages.videoWatch, kPage},
      {"folders.gallery", s.folders.gallery, kFolder},
  };
}

[[noreturn]] void Refuse(const fs::path& file, const std::string& reason, SettingsFault fault) {
  StartError error(fmt::format("{}: {}", file.string(), reason), StartError::Cause::Settings, file.string(), reason);
  error.settings = std::move(fault);
  throw error;
}

toml::table Parse(const fs::path& file) {
  const ReadResult content = ReadFile(file);
  if (!content.Found()) Refuse(file, "the settings file cannot be read", {.kind = SettingsFault::Kind::Unreadable});
  try {
    return toml::parse(AsText(content.bytes));
  } catch (const toml::parse_error& error) {
    // The parser's own description quotes the text, which may be a secret.
    const int line = static_cast<int>(error.source().begin.line);
    Refuse(file, fmt::format("line {}: expected TOML, as in key = \"text\"", line),
           {.kind = SettingsFault::Kind::NotToml, .line = line});
  }
}

void Assign(const fs::path& file, const Key& key, const toml::node& node) {
  // A number or a date gives nothing here and is refused like a wrong text: the value must be a
  // TOML string.
  const std::optional<std::string> text = node.value_exact<std::string>();
  if (!text || !key.rule.accepts(*text)) {
    Refuse(file, fmt::format("{}: expected {}", key.name, key.rule.expected),
           {.kind = SettingsFault::Kind::WrongValue, .key = std::string(key.name), .expected = key.rule.value});
  }
  // An empty text stays empty, as joining would turn it into the file's own folder. In
  // /home/p/set.toml "pics" becomes /home/p/pics, while an absolute path replaces the folder. The
  // file is made absolute first because a bare file name has no parent.
  const bool isPath = key.rule.isPath && !text->empty() && !IsWebAddress(*text);
  key.value = isPath ? (fs::absolute(file).parent_path() / *text).string() : *text;
}

// The dot is added so that only whole section names match. The name link.pag lists link.page,
// link.key and link.iv; lnk.page lists the sections, each once.
[[noreturn]] void RefuseUnknown(const fs::path& file, std::string_view name, const std::vector<Key>& keys) {
  const std::string section = std::string(name.substr(0, name.find('.'))) + ".";
  const bool isKnownSection = std::ranges::any_of(keys, [&](const Key& key) { return key.name.starts_with(section); });
  std::vector<std::string_view> choices;
  for (const Key& key : keys) {
    const std::string_view choice = isKnownSection ? key.name : key.name.substr(0, key.name.find('.'));
    if (isKnownSection ? key.name.starts_with(section) : choices.empty() || choices.back() != choice)
      choices.push_back(choice);
  }
  Refuse(file, fmt::format("{}: unknown key; expected one of {}", name, fmt::join(choices, ", ")),
         {.kind = SettingsFault::Kind::UnknownKey,
          .key = std::string(name),
          .choices = std::vector<std::string>(choices.begin(), choices.end())});
}

}  // namespace

Settings Settings::Load(const fs::path& file) {
  Settings settings;
  const std::vector<Key> keys = KeysOf(settings);
  const toml::table root = Parse(file);
  for (const auto& [section, entries] : root) {
    // A value outside a section is refused even if its name is a section's: link = "x" gets the
    // keys of link as choices.
    if (!entries.is_table()) RefuseUnknown(file, section.str(), keys);
    for (const auto& [entry, node] : *entries.as_table()) {
      const std::string name = fmt::format("{}.{}", section.str(), entry.str());
      const auto key = std::ranges::find(keys, name, &Key::name);
      if (key == keys.end()) RefuseUnknown(file, name, keys);
      Assign(file, *key, node);
    }
  }
  return settings;
}

// Only a missing file gives the plain defaults; one that exists but is faulty still throws.
Settings Settings::LoadUserFile() { return FileExists(UserSettingsFile()) ? Load(UserSettingsFile()) : Settings{}; }

}  // namespace platform
