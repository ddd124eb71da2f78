/*
 * Reads the notation from the outside in: ForEachLine cuts text into lines of words, Bars::Append
 * divides bars evenly into timed steps, and ParseKey turns a step's text into a key. Readers throw
 * plain messages, to which ForEachLine adds the place. Times carry whatever unit the bar length
 * has, beats for scores and seconds for sounds.
 */
#include "bake/music/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bake::music {
namespace {

// Marks may stand in any order, but only after the pitch or sign, because the text ends at the
// first of them: "c4!~" gives the text "c4", accent 1 and a roll. "!" and "?" together cancel out.
Step ParseStep(std::string_view text, double start, double length) {
  const auto has = [text](char mark) { return text.find(mark) != std::string_view::npos; };
  return {.start = start,
          .length = length,
          .text = std::string(text.substr(0, text.find_first_of("'!?~"))),
          .accent = has('!') - has('?'),
          .staccato = has('\''),
          .roll = has('~')};
}

void AddItem(std::vector<Step>& steps, std::string_view item, double start, double length) {
  if (item == "-") {
    // A hold counts only if the last step ends right here; after a rest it merely lengthens the
    // silence. Steps of earlier bars are still in the list, so a hold at the start of a bar ties
    // over the bar line.
    const bool sounding = !steps.empty() && std::abs(steps.back().start + steps.back().length - start) < kEpsilon;
    if (sounding) steps.back().length += length;
  } else if (item != ".") {
    steps.push_back(ParseStep(item, start, length));
  }
}

}  // namespace

void ForEachLine(std::string_view text, std::string_view source,
                 const std::function<void(const std::string& keyword, Words words)>& read) {
  int number = 0;
  for (const auto& line : Split(text, '\n')) {
    ++number;
    auto words = Split(line, ' ');
    std::erase(words, "");
    if (words.empty() || words[0].starts_with('#')) continue;
    try {
      // The words live only as long as this pass of the loop, so a reader has to copy what it
      // keeps.
      read(words[0], Words(words).subspan(1));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", source, number, error.what()));
    }
  }
}

// Gives one piece more than there are separators, so even empty text has a front and a back.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// Keeps empty groups, also after a trailing separator, which is how Append notices an empty bar.
std::vector<Words> Split(Words words, std::string_view separator) {
  std::vector<Words> groups;
  for (auto begin = words.begin();;) {
    const auto end = std::find(begin, words.end(), separator);
    groups.emplace_back(begin, end);
    if (end == words.end()) return groups;
    begin = end + 1;
  }
}

const std::string& WordAt(Words words, size_t index) {
  if (index >= words.size()) throw std::runtime_error("the line ends too early");
  return words[index];
}

double ParseNumber(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  if (error != std::errc() || end != word.end()) throw std::runtime_error(fmt::format("\"{}\" is no number", word));
  return value;
}

int TakeNoteName(std::string_view& text) {
  // The position in this string is the number of semitones above C, with blanks for the black
  // keys: "e" is at 4, "f" at 5.
  constexpr std::string_view kLetters = "c d ef g a b";
  const auto letter = text.empty() ? std::string_view::npos : kLetters.find(static_cast<char>(std::tolower(text[0])));
  if (letter == std::string_view::npos) throw std::runtime_error(fmt::format("\"{}\" is no note", text));
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') - text.starts_with('b');
  if (accidental != 0) text.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

int ParseKey(std::string_view word) {
  const int name = TakeNoteName(word);
  // The accidental may cross the octave: "cb4" is -1 + 12 * 5 = 59, the same key as "b3".
  return name + kOctave * (static_cast<int>(ParseNumber(word)) + 1);
}

void Bars::Append(Words words, double barLength) {
  for (const auto bar : Split(words, "|")) {
    if (bar.empty()) throw std::runtime_error("a bar is empty");
    const double wordLength = barLength / static_cast<double>(bar.size());
    // Starting afresh from the bar count keeps rounding errors within a bar, and lets a later
    // Append go on where the last one stopped.
    double start = barLength * count++;
    for (const auto& word : bar) {
      const auto items = Split(word, ',');
      // In a bar of 4 beats, "c4 d4,e4 - f4" puts d4 at 1 and e4 at 1.5, each half a beat long;
      // the hold then stretches e4 to 3.
      const double length = wordLength / static_cast<double>(items.size());
      for (const auto& item : items) {
        AddItem(steps, item, start, length);
        start += length;
      }
    }
  }
}

}  // namespace bake::music
