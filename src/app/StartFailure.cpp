#include "app/StartFailure.h"

#include <locale.h>
#include <string.h>

#include <sstream>

#include "framework/locale/LocaleTextNames.h"
#include "framework/share/Notice.h"
#include "platform/Environment.h"
#include "platform/Settings.h"

namespace Qb::Kivo {
namespace {

using platform::StartError;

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

// The system's own words for an errno, in the locale's language where the system has them, in UTF-8.
std::string ReasonOf(const StartError& error) {
  if (error.errorNumber == 0) return error.reason;
  const locale_t user = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (!user) return error.reason;
  std::string reason = strerror_l(error.errorNumber, user);
  freelocale(user);
  return reason;
}

}  // namespace

eLocaleLanguage LanguageOfLocale() {
  return platform::UserLocale::FromEnvironment().language == "ja" ? eLocaleLanguage::JP : eLocaleLanguage::EN;
}

std::string DescribeStartFailure(const std::exception& error, eLocaleLanguage language) {
  const auto* start = dynamic_cast<const StartError*>(&error);
  const int cause = start ? CauseText(start->cause) : TextId::kNone;
  if (cause == TextId::kNone) return DescribeStartFailure(std::string(error.what()), language);
  std::string text = LocaleTextNames::GetLocaleText(TextId::kStartFailed, language) + "\n\n" +
                     LocaleTextNames::GetLocaleText(cause, language) + "\n" +
                     Notice::BrokenPath(start->subject, kLineLength);
  // What the system said stays in its words.
  if (const std::string reason = ReasonOf(*start); !reason.empty()) text += "\n" + Wrapped(reason);
  return text;
}

std::string DescribeStartFailure(const std::string& reason, eLocaleLanguage language) {
  return LocaleTextNames::GetLocaleText(TextId::kStartFailed, language) + "\n\n" + Wrapped(reason);
}

}  // namespace Qb::Kivo
