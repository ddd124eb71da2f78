// What the window says of a start that failed, for a player who started the game from a menu and reads no stderr: in
// the language that the locale asks for, the cause of a refused settings file included, and in lines short enough for
// any display.
#pragma once

#include <exception>
#include <string>

#include "data/eLocaleLanguage.h"

namespace Qb::Kivo {

// Japanese for a Japanese locale, English for every other, and for a Japanese one that the window cannot draw in: the
// window draws its words in the C library's locale, which must be there, and in UTF-8.
eLocaleLanguage LanguageOfLocale();

std::string DescribeStartFailure(const std::exception& error, eLocaleLanguage language = LanguageOfLocale());
// For a reason that came as a line alone.
std::string DescribeStartFailure(const std::string& reason, eLocaleLanguage language = LanguageOfLocale());

}  // namespace Qb::Kivo
