#include "app/StartFailure.h"

#include <fmt/format.h>
#include <langinfo.h>
#include <locale.h>
#include <string.h>

#include <sstream>

#include "framework/locale/LocaleTextNames.h"
#include "framework/locale/TextMarkup.h"
#include "framework/share/Notice.h"
#include "platform/Environment.h"
#include "platform/Settings.h"

namespace Qb::Kivo {
namespace {

using platform::SettingsFault;
using platform::StartError;

constexpr char kLinePlaceholder[] = "【行】";
constexpr char kKeyPlaceholder[] = "【キー】";
constexpr char kValuePlaceholder[] = "【値】";
constexpr char kChoicesPlaceholder[] = "【キー一覧】";

constexpr size_t kLineLength = 60;  // characters; the window is as wide as its longest line

size_t CharacterCount(std::string_view text) {
  return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// Words run on to the line length; a word longer than a line is broken as a path is.
std::string Wrapped(const std::string& text) {
  std::string wrapped;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!wrapped.empty()) wrapped += '\n';
    std::istringstream words(line);
    size_t length = 0;
    for (std::string word; words >> word;) {
      const std::string broken = Notice::BrokenPath(word, kLineLength);
      const size_t firstLength = CharacterCount(broken.substr(0, broken.find('\n')));
      if (length > 0 && length + 1 + firstLength > kLineLength) {
        wrapped += '\n';
        length = 0;
      } else if (length > 0) {
        wrapped += ' ';
        ++length;
      }
      wrapped += broken;
      const size_t lastBreak = broken.rfind('\n');
      length = lastBreak == std::string::npos ? length + firstLength : CharacterCount(broken.substr(lastBreak + 1));
    }
  }
  return wrapped;
}

int CauseText(StartError::Cause cause) {
  switch (cause) {
    case StartError::Cause::DataFolder:
      return TextId::kStartDataFolderUnwritable;
    case StartError::Cause::DataFolderInUse:
      return TextId::kStartDataFolderInUse;
    case StartError::Cause::Settings:
      return TextId::kStartSettingsRefused;
    default:
      return TextId::kNone;
  }
}

// What is wrong with a settings file, in the language; its keys as the file writes them.
std::string SettingsCause(const SettingsFault& fault, eLocaleLanguage language) {
  const auto text = [language](int id) { return LocaleTextNames::GetLocaleText(id, language); };
  switch (fault.kind) {
    case SettingsFault::Kind::NotToml:
      return ReplaceAll(text(TextId::kSettingsNotToml), kLinePlaceholder, std::to_string(fault.line));
    case SettingsFault::Kind::WrongValue:
      return ReplaceAll(ReplaceAll(text(TextId::kSettingsBadValue), kKeyPlaceholder, fault.key), kValuePlaceholder,
                        text(TextId::kSettingsTakesText + static_cast<int>(fault.expected)));
    case SettingsFault::Kind::UnknownKey:
      return ReplaceAll(ReplaceAll(text(TextId::kSettingsUnknownKey), kKeyPlaceholder, fault.key), kChoicesPlaceholder,
                        fmt::format("{}", fmt::join(fault.choices, ", ")));
    default:
      return text(TextId::kSettingsUnreadable);
  }
}

// The system's own words for an errno, in the locale's language where the system has them, in UTF-8.
std::string ReasonOf(const StartError& error) {
  if (error.errorNumber == 0) return error.reason;
  const locale_t user = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (!user) return error.reason;
  std::string reason = strerror_l(error.errorNumber, user);
  freelocale(user);
  return reason;
}

// Whether the C library has the locale that the environment asks for, in UTF-8.
bool LocaleDrawsUtf8() {
  const locale_t user = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
  if (!user) return false;
  const bool utf8 = std::string_view(nl_langinfo_l(CODESET, user)) == "UTF-8";
  freelocale(user);
  return utf8;
}

}  // namespace

eLocaleLanguage LanguageOfLocale() {
  const bool japanese = platform::UserLocale::FromEnvironment().language == "ja";
  return japanese && LocaleDrawsUtf8() ? eLocaleLanguage::JP : eLocaleLanguage::EN;
}

std::string DescribeStartFailure(const std::exception& error, eLocaleLanguage language) {
  const auto* start = dynamic_cast<const StartError*>(&error);
  const int cause = start ? CauseText(start->cause) : TextId::kNone;
  if (cause == TextId::kNone) return DescribeStartFailure(std::string(error.what()), language);
  std::string text = LocaleTextNames::GetLocaleText(TextId::kStartFailed, language) + "\n\n" +
                     LocaleTextNames::GetLocaleText(cause, language) + "\n" +
                     Notice::BrokenPath(start->subject, kLineLength);
  // What the system said stays in its words; what the settings file lacks is told in the player's.
  const std::string reason = start->settings ? SettingsCause(*start->settings, language) : ReasonOf(*start);
  if (!reason.empty()) text += "\n" + Wrapped(reason);
  return text;
}

std::string DescribeStartFailure(const std::string& reason, eLocaleLanguage language) {
  return LocaleTextNames::GetLocaleText(TextId::kStartFailed, language) + "\n\n" + Wrapped(reason);
}

}  // namespace Qb::Kivo
