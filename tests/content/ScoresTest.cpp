/*
 * Checks the songs' written scores before any sound is made. For each song a fixture loads the
 * score and arranges its pitched players into one map of notes, which two tests search for
 * strong-beat notes foreign to the chord and for sustained semitones. Two further tests need no
 * fixture: they feed short texts to the notation reader and compare its timing and its error
 * messages.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/music/Arranger.h"
#include "bake/music/MusicJobs.h"
#include "data/music/MusicalInstrumentData.h"

namespace bake::music {
namespace {

using namespace Qb::Kivo;

class Arrangement : public testing::TestWithParam<int> {
 protected:
  Arrangement() {
    for (int id = 0; id < std::ssize(kInstrumentStems); ++id) {
      // Each stem must have a part in the score, and its index must be its row's id in the data
      // set, as neither lookup is checked.
      const Player& player = score.parts.find(kInstrumentStems[id])->second;
      const auto& row = *MusicalInstrumentDataSet::Find(GetParam(), id);
      if (!player.instrument.IsDrum()) pitched[row.FileName] = ArrangePart(score, player, row.MusicAnimeArray);
    }
    for (const auto& layer : score.base) {
      if (layer.player.instrument.IsDrum()) continue;
      pitched[fmt::format("base layer {}", &layer - score.base.data() + 1)] = ArrangeThroughout(score, layer.player);
    }
  }

  std::string Describe(const std::string& player, const Note& note) const {
    // The epsilon keeps a beat that rounding left just under a bar line in the bar it opens.
    const int bar = static_cast<int>(note.beat + kEpsilon) / score.meter.beatsPerBar;
    return fmt::format("{} key {} in bar {}, beat {:.3}", player, note.key, bar + 1,
                       note.beat - bar * score.meter.beatsPerBar + 1);
  }

  // Declared before the map, so it is loaded by the time the constructor's body arranges from it.
  const Score score = LoadScore("content", GetParam(), LoadOrchestra("content"));
  std::map<std::string, Notes> pitched;
};

TEST_P(Arrangement, NotesOnStrongBeatsBelongToTheChord) {
  for (const auto& [player, notes] : pitched) {
    for (const auto& note : notes) {
      if (!score.IsStrongBeat(note.beat)) continue;
      const Chord& chord = score.ChordAt(note.beat).chord;
      EXPECT_TRUE(chord.Contains(note.key) || PitchClass(note.key) == chord.Bass(0)) << Describe(player, note);
    }
  }
}

TEST_P(Arrangement, NoTwoPlayersHoldASemitone) {
  const double sustained = score.meter.Seconds(0.75);
  std::vector<std::pair<const std::string*, Note>> held;
  for (const auto& [player, notes] : pitched) {
    for (const auto& note : notes) {
      if (note.length > sustained && !note.staccato) held.emplace_back(&player, note);
    }
  }
  for (const auto& [upperPlayer, upper] : held) {
    const auto clash = std::ranges::find_if(held, [&, &upper = upper](const auto& other) {
      const Note& lower = other.second;
      // Key 61 or 73 clashes with 60, but 71 does not. Looking only from the upper note reports a
      // pair once and never matches a note with itself; notes that do not overlap give a negative
      // time.
      return (upper.key == lower.key + 1 || upper.key == lower.key + 1 + kOctave) &&
             std::min(upper.End(), lower.End()) - std::max(upper.start, lower.start) > sustained;
    });
    // The message is built only on failure, when clash points at a note.
    EXPECT_TRUE(clash == held.end()) << Describe(*upperPlayer, upper) << " over "
                                     << Describe(*clash->first, clash->second);
  }
}

INSTANTIATE_TEST_SUITE_P(Songs, Arrangement, testing::Range(0, kMusicCount));

TEST(Notation, SharesABarEvenlyAndHoldsOverBarLines) {
  Bars bars;
  // Bar one has four steps of a beat, and the comma halves the second, so eb4 starts at 1.5 and
  // holds to 3. Bar two has three steps of 4/3 beats: f#5 lasts 1 + 4/3 beats, or 14 sixths. The
  // last dash follows a rest and adds no note.
  bars.Append(Split("c4' .,eb4! - f#5 | - . -", ' '), 4);
  std::vector<std::tuple<int, double, double>> notes;
  for (const auto& step : bars.steps) notes.emplace_back(ParseKey(step.text), step.start, std::round(step.length * 6));
  EXPECT_THAT(notes, testing::ElementsAre(std::tuple(60, 0, 6), std::tuple(63, 1.5, 9), std::tuple(78, 3, 14)));
  EXPECT_TRUE(bars.steps[0].staccato);
  EXPECT_EQ(bars.steps[1].accent, 1);
}

TEST(Notation, NamesTheLineOfAMistake) {
  const Orchestra orchestra = LoadOrchestra("content");
  // Comment lines count towards the line number.
  for (const auto& [text, message] : {std::pair("chords C\nmelody h4", "tune:2: \"h4\" is no note"),
                                      {"chords C | G\nbass c2", "tune:2: the line and its chords differ in length"},
                                      {"# a comment\nchords Cm13", "tune:2: \"m13\" is no kind of chord"},
                                      {"part kazoo melody", "tune:1: \"kazoo\" is no instrument"},
                                      {"part flute", "tune:1: the line ends too early"},
                                      {"key c", "tune: needs 18 bars of melody"}}) {
    const auto read = [&, text = text] { Score(text, "tune", kSongMeters[0], orchestra); };
    EXPECT_THAT(read, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
  }
}

}  // namespace
}  // namespace bake::music
