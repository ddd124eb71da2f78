// What no English screen may show: a word run into a number, as in "feather90" or "3Vegetables", and a highlight
// bracket that was never turned into colour.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Empty when the text reads as English should; else the stretch that does not.
inline std::string FaultInEnglish(std::string_view text) {
  for (const std::string_view bracket : {"【", "】", "『", "』"}) {
    if (text.find(bracket) != text.npos) return std::string(bracket);
  }
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (size_t start = 0; start < text.size();) {
    // A folder or file shown as it is, with the random names of a test's folders, is no English.
    if (start == 0 || std::isspace(static_cast<unsigned char>(text[start - 1]))) {
      const size_t wordEnd = std::min(text.find_first_of(" \n\t", start), text.size());
      if (text.substr(start, wordEnd - start).find('/') != text.npos) {
        start = wordEnd;
        continue;
      }
    }
    size_t end = start;
    std::vector<std::string_view> runs;  // of letters and of digits, by turns
    while (end < text.size() && (isLetter(text[end]) || isDigit(text[end]))) {
      size_t runEnd = end;
      while (runEnd < text.size() && isLetter(text[runEnd]) == isLetter(text[end]) &&
             (isLetter(text[runEnd]) || isDigit(text[runEnd]))) {
        ++runEnd;
      }
      runs.push_back(text.substr(end, runEnd - end));
      end = runEnd;
    }
    // Three runs or more make a code, such as that of a device change; "3rd" is a number.
    if (runs.size() == 2) {
      const std::string_view word = isLetter(runs[0][0]) ? runs[0] : runs[1];
      const bool isOrdinal = word == runs[1] && (word == "st" || word == "nd" || word == "rd" || word == "th");
      if (word.size() >= 2 && !isOrdinal) return std::string(text.substr(start, end - start));
    }
    start = end == start ? start + 1 : end;
  }
  return {};
}

}  // namespace support
