// What an installation can change without a rebuild: keys, addresses and folders. The initial values here are the
// shipped defaults; a TOML file overrides them key by key, with the field names in snake case.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Why a settings file was refused, for a window to say in the player's language; keys are named as the file names them.
struct SettingsFault {
  enum class Kind { Unreadable, NotToml, WrongValue, UnknownKey };
  // What a key takes.
  enum class Value { Text, Password, Salt, Block, Address, Page, Folder, Source };

  Kind kind = Kind::Unreadable;
  int line = 0;     // where the file stops being TOML
  std::string key;  // the key with a bad value, or the one that is not known
  Value expected = Value::Text;
  std::vector<std::string> choices;  // the keys or sections that an unknown one could have been
};

// Something that stops the start. Its message is one line for stderr; the cause, the folder or file that it concerns
// and what the system said of it let a window say the same in the player's language.
struct StartError : std::runtime_error {
  enum class Cause { Other, DataFolder, DataFolderInUse, Settings };

  using std::runtime_error::runtime_error;
  StartError(const std::string& line, Cause cause, std::string subject, std::string reason = {}, int errorNumber = 0)
      : std::runtime_error(line),
        cause(cause),
        subject(std::move(subject)),
        reason(std::move(reason)),
        errorNumber(errorNumber) {}

  Cause cause = Cause::Other;
  std::string subject, reason;
  int errorNumber = 0;                    // the errno that `reason` tells of, if any
  std::optional<SettingsFault> settings;  // for Cause::Settings, what `reason` says
};

// The default password, salt, keys and IVs must never change: existing saves, links and uploads depend on them.
struct Settings {
  struct Save {
    std::string password = "xeJZHunzHF6fo8uBCjDfPaiig";  // 25 printable ASCII characters
    std::string salt = "LF2ODVUU2EwiVA1JkgQBs";          // 21
  } save;

  struct Link {
    std::string page = "https://kivora.example/games/kivora/dp.php";
    std::string key = "KxvR3IYjxC17tW9u4POMqA==";  // Base64 of 16 bytes, as are the other keys and IVs
    std::string iv = "rn7e7MsLnq1nu4DOjGbn4Q==";
  } link;

  struct Transfer {
    std::string store;  // a folder or a WebDAV address; empty for the folder that all data folders share
    std::string key = "gGWErQ4J7+0AetDOh7dbHw==";
    std::string iv = "uG3SIDqFBnRVJsqonKVilA==";
  } transfer;

  struct Config {
    std::string source;  // a JSON file or an address; empty for the shipped file
    std::string productionId = "production";
    std::string testId = "test";
  } config;

  struct Ads {
    std::string rewardedUnit = "crow";
  } ads;

  struct Twitter {
    std::string api = "https://api.social.example";
    std::string consumerKey;
    std::string consumerSecret;
    std::string accessToken;
    std::string accessTokenSecret;
  } twitter;

  // An empty address opens nothing.
  struct Pages {
    std::string legal = "https://kivora.example/games/kivora/";  // a folder: page names are appended
    std::string gameJa = "https://kivora.example/games/kivora/";
    std::string gameEn = "https://kivora.example/games/kivora/index_en.html";
    std::string store = "https://store.example/kivora";
    std::string review = "https://store.example/kivora/review";
    std::string account = "https://social.example/kivora";
    std::string post = "https://social.example/post";  // takes the query values "text" and "url"

    // The store pages of the guests of songs 4, 5 and 6.
    std::string vosk;
    std::string brimble;
    std::string tarnel;

    // What the short forms in the remote configuration stand for.
    std::string promotionIcons = "https://kivora.example/icons/";          // qbm:
    std::string siblingIcons = "https://kivora.example/sibling/icons/";    // zq:
    std::string iosStore = "https://store.example/app/";                   // id
    std::string androidStore = "https://store.example/details?id=";        // jp.co
    std::string makerStore = "https://store.example/details?id=example.";  // qb:
    std::string videoChannel = "https://video.example/channel/";           // ytc:
    std::string videoWatch = "https://video.example/watch?v=";             // ytv:
  } pages;

  struct Folders {
    std::string gallery;  // albums are made inside it; empty for the user's pictures folder
  } folders;

  // The defaults overridden by a file. Relative paths in it count from its folder. Throws StartError, which names
  // the file, the key and what was expected but never a value.
  static Settings Load(const std::filesystem::path& file);
  // The same for the user's settings file, which may be missing.
  static Settings LoadUserFile();
};

}  // namespace platform
