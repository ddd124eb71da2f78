/*
 * Reads the instrument list, one instrument to a line, and looks instruments up by name. The
 * keyword picks the parser, since pitched lines give a range and manners where drum lines give the
 * keys of their strokes. A later line with the same name replaces the earlier one, and an unknown
 * name, manner or stroke throws.
 */
#include "bake/music/Instrument.h"

#include <fmt/format.h>

#include "bake/music/Notation.h"

namespace bake::music {
namespace {

constexpr int kDrumBank = 128;

int ParseInt(std::string_view word) { return static_cast<int>(ParseNumber(word)); }

void SetManner(Instrument& instrument, std::string_view name) {
  static const std::map<std::string_view, bool Instrument::*> manners = {
      {"breath", &Instrument::breath}, {"scoop", &Instrument::scoop}, {"grace", &Instrument::grace},
      {"trill", &Instrument::trill},   {"roll", &Instrument::roll},   {"strum", &Instrument::strum},
      {"ring", &Instrument::ring},     {"skip", &Instrument::skip},   {"bow", &Instrument::bow}};
  const auto found = manners.find(name);
  if (found == manners.end()) throw std::runtime_error(fmt::format("\"{}\" is no manner", name));
  instrument.*found->second = true;
}

Instrument ParsePitched(Words words) {
  Instrument instrument{
      .level = ParseNumber(WordAt(words, 4)), .lowest = ParseKey(words[2]), .highest = ParseKey(words[3])};
  // FitRange moves stray notes by octaves, so a narrower range would have no place for some of
  // them.
  if (instrument.highest - instrument.lowest < kOctave) throw std::runtime_error("the range is under an octave");
  for (const auto& preset : Split(words[1], '+')) {
    // "8:73+40" gives program 73 of bank 8 together with program 40 of bank 0.
    const auto numbers = Split(preset, ':');
    instrument.presets.push_back({numbers.size() > 1 ? ParseInt(numbers[0]) : 0, ParseInt(numbers.back())});
  }
  for (const auto& manner : words.subspan(5)) SetManner(instrument, manner);
  return instrument;
}

Instrument ParseDrums(Words words) {
  // The first key is read apart from the rest, so a drum has at least one stroke, and that is how
  // IsDrum knows it. Its range stays 0, which FitRange does not look at for drums.
  Instrument instrument{.level = ParseNumber(WordAt(words, 2)), .strokes = {ParseInt(WordAt(words, 3))}};
  for (const auto& kit : Split(WordAt(words, 1), '+')) instrument.presets.push_back({kDrumBank, ParseInt(kit)});
  for (const auto& key : words.subspan(4)) instrument.strokes.push_back(ParseInt(key));
  return instrument;
}

}  // namespace

int Instrument::Stroke(char digit) const {
  // A character below '1' wraps round to a huge index, so the one comparison catches both ends.
  const auto index = static_cast<size_t>(digit - '1');
  if (index >= strokes.size()) throw std::runtime_error(fmt::format("the drum has no stroke {}", digit));
  return strokes[index];
}

Orchestra::Orchestra(std::string_view text, std::string_view source) {
  ForEachLine(text, source, [this](const std::string& keyword, Words words) {
    if (keyword != "pitched" && keyword != "drums") throw std::runtime_error("expected \"pitched\" or \"drums\"");
    instruments[WordAt(words, 0)] = keyword == "drums" ? ParseDrums(words) : ParsePitched(words);
  });
}

const Instrument& Orchestra::Get(std::string_view name) const {
  const auto found = instruments.find(name);
  if (found == instruments.end()) throw std::runtime_error(fmt::format("\"{}\" is no instrument", name));
  return found->second;
}

}  // namespace bake::music
