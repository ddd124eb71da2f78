/*
 * Builds a Score from its text in one pass and then answers questions about it by beat. The
 * constructor hands chords to ReadChords, appends melody, answer, counter and bass to their lines,
 * and leaves other keywords to ReadSetting. Its final checks give the rest of the code what it
 * relies on: all four lines at full length, at least one chord, and a part for each instrument
 * stem. Lookups allow for an epsilon, since the beats are sums of fractions.
 */
#include "bake/music/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/music/MusicalInstrumentData.h"

namespace bake::music {
namespace {

const std::map<std::string_view, Role> kRoles = {
    {"melody", Role::Melody},   {"answer", Role::Answer}, {"counter", Role::Counter},
    {"bass", Role::Bass},       {"second", Role::Second}, {"duet", Role::Duet},
    {"outline", Role::Outline}, {"roots", Role::Roots},   {"figure", Role::Figure}};
// Each of these must also be a key of kRoles, where the constructor looks them up.
constexpr std::array<std::string_view, 4> kWrittenLines = {"melody", "answer", "counter", "bass"};

Style ParseStyle(Words words, const Instrument& instrument, int beatsPerBar) {
  const auto role = kRoles.find(WordAt(words, 0));
  if (role == kRoles.end()) throw std::runtime_error(fmt::format("\"{}\" is no role", words[0]));
  Style style{.role = role->second};
  if (style.role == Role::Figure) {
    // The bar length is given in beats here, so the steps of a figure are too.
    style.figure.Append(words.subspan(1), beatsPerBar);
  } else if (instrument.IsDrum() || words.size() > 1) {
    throw std::runtime_error("expected \"figure\"");
  }
  return style;
}

Player ParsePlayer(const Instrument& instrument, Words words, int beatsPerBar) {
  // Without a "/" there is one group, which is both front and back, so the same style is used
  // twice.
  const auto styles = Split(words, "/");
  return {instrument, ParseStyle(styles.front(), instrument, beatsPerBar),
          ParseStyle(styles.back(), instrument, beatsPerBar)};
}

void AddBarRange(std::set<int>& bars, std::string_view range) {
  const auto ends = Split(range, '-');
  // "5-8" adds 5, 6, 7 and 8, and "5" has the same front and back and adds one bar. Bars count
  // from 1.
  for (auto bar = static_cast<int>(ParseNumber(ends.front())); bar <= ParseNumber(ends.back()); ++bar) bars.insert(bar);
}

void ReadChords(Score& score, Bars& bars, Words words) {
  const size_t known = bars.steps.size();
  bars.Append(words, score.meter.beatsPerBar);
  // Takes only the steps that this line has added. A chord lasts until the next one starts,
  // whatever the step's length, so a rest does not silence it: "C . G ." in 4 beats gives C from 0
  // to 2 and G from 2 on. The newest chord runs to the end of the song until another follows.
  for (const auto& step : std::span(bars.steps).subspan(known)) {
    if (!score.chords.empty()) score.chords.back().end = step.start;
    score.chords.push_back({step.start, static_cast<double>(score.meter.Beats()), Chord(step.text)});
  }
}

void ReadSetting(Score& score, const Orchestra& orchestra, const std::string& keyword, Words words) {
  constexpr double kFullPan = 100;
  const int beatsPerBar = score.meter.beatsPerBar;
  std::string_view first = WordAt(words, 0);
  if (keyword == "key") {
    score.tonic = TakeNoteName(first);
  } else if (keyword == "swing") {
    score.swing = ParseNumber(first);
  } else if (keyword == "lively") {
    for (const auto& range : words) AddBarRange(score.livelyBars, range);
  } else if (keyword == "base") {
    // Comes first because its check for the third word also covers words[1] and the subspan below.
    // Pan is written in per cent, so -50 becomes -0.5.
    const double pan = ParseNumber(WordAt(words, 2)) / kFullPan;
    score.base.push_back(
        {ParsePlayer(orchestra.Get(first), words.subspan(3), beatsPerBar), ParseNumber(words[1]), pan});
  } else if (keyword == "part") {
    // The instrument's name is also the name of the part, and a later line for it replaces the
    // earlier one.
    score.parts[words[0]] = ParsePlayer(orchestra.Get(first), words.subspan(1), beatsPerBar);
  } else if (keyword == "preview") {
    score.preview.assign(words.begin(), words.end());
  } else {
    throw std::runtime_error(fmt::format("\"{}\" means nothing here", keyword));
  }
}

}  // namespace

Score::Score(std::string_view text, std::string_view source, const SongMeter& meter, const Orchestra& orchestra)
    : meter(meter) {
  Bars chordBars;
  ForEachLine(text, source, [&](const std::string& keyword, Words words) {
    if (keyword == "chords") {
      ReadChords(*this, chordBars, words);
    } else if (std::ranges::count(kWrittenLines, keyword)) {
      auto& line = lines[kRoles.at(keyword)];
      line.Append(words, meter.beatsPerBar);
      // The keys are thrown away; a pitch that cannot be read is reported here, while the line
      // number is still known.
      for (const auto& step : line.steps) ParseKey(step.text);
      // Compares the totals so far, so each passage needs its chords first and then lines of the
      // same number of bars.
      if (line.count != chordBars.count) throw std::runtime_error("the line and its chords differ in length");
    } else {
      ReadSetting(*this, orchestra, keyword, words);
    }
  });

  const auto require = [source](bool met, std::string_view what) {
    if (!met) throw std::runtime_error(fmt::format("{}: needs {}", source, what));
  };
  for (const auto name : kWrittenLines) {
    // A line that is missing altogether is created empty by the lookup and fails with 0 bars.
    require(lines[kRoles.at(name)].count == meter.bars, fmt::format("{} bars of {}", meter.bars, name));
  }
  for (const auto stem : Qb::Kivo::kInstrumentStems) require(parts.contains(stem), fmt::format("a part for {}", stem));
  for (const auto& stem : preview) require(parts.contains(stem), fmt::format("a part for {}", stem));
  require(!base.empty() && !chords.empty(), "a base and chords");
}

const ChordSpan& Score::ChordAt(double beat) const {
  // Beats past the end wrap round to the start: in a song of 64 beats, 65 finds the chord at 1.
  // The result is below the last chord's end, which is the song's, so the search finds a chord as
  // long as there is one.
  const double inLoop = std::fmod(beat + kEpsilon, meter.Beats());
  return *std::ranges::find_if(chords, [inLoop](const ChordSpan& span) { return inLoop < span.end; });
}

bool Score::IsStrongBeat(double beat) const {
  // Beats 0 and 2 of a bar of four, otherwise only the first beat of the bar.
  const int every = meter.beatsPerBar == 4 ? 2 : meter.beatsPerBar;
  // The remainder is taken to the nearest multiple, so a beat just below a strong one counts as
  // well; fmod would give almost the whole interval.
  return std::abs(std::remainder(beat, every)) < kEpsilon;
}

bool Score::IsLively(double beat) const {
  // The range lists count bars from 1: in 4/4, beat 8 is in bar 3.
  return livelyBars.contains(static_cast<int>((beat + kEpsilon) / meter.beatsPerBar) + 1);
}

bool Score::InScale(int key, double beat) const {
  const auto inKey = [this](int k) { return std::string_view("x.x.xx.x.x.x")[PitchClass(k - tonic)] == 'x'; };
  const Chord& chord = ChordAt(beat).chord;
  const auto borrowed = [&](int k) { return chord.Contains(k) && !inKey(k); };
  // Chord tones always belong. A key of the scale drops out when it lies a semitone from a chord
  // tone outside the scale: in C major, a chord of E, G sharp and B rules out G and A.
  return chord.Contains(key) || (inKey(key) && !borrowed(key - 1) && !borrowed(key + 1));
}

double Score::Seconds(double beat) const {
  constexpr double kEighth = 0.5;
  const double whole = std::floor(beat + kEpsilon);
  // Only an exact half beat swings: with a swing of 0.6, 3.5 is played at 3.6, while triplets and
  // sixteenths stay where they are. The pickup moves everything later by its beats.
  return meter.Seconds(meter.pickup + (std::abs(beat - whole - kEighth) < kEpsilon ? whole + swing : beat));
}

}  // namespace bake::music
