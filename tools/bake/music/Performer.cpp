/*
 * Gives each arranged note its loudness, then its exact timing, and last its embellishment, which
 * may replace it by several notes. Perform expects the start and length in seconds to be filled in
 * beside the beats: beats decide about metre and phrase, seconds about what is long enough to
 * decorate. The later steps build on the earlier ones, since the embellishments split up a
 * velocity and a length that are already final.
 */
#include "bake/music/Performer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::music {
namespace {

constexpr int kPhraseBars = 4;
constexpr double kLongNote = 0.45;  // seconds

// Phrases swell towards their middle, strong beats lean and lively passages sing out. A lively drum is busier, which
// is louder already.
int Velocity(const Score& score, const Instrument& instrument, const Note& note, Dice& dice) {
  constexpr double kLively = 9, kArch = 8, kStrongBeat = 4, kOffBeat = -4, kLoose = 3;
  constexpr int kLoudest = 122;
  const double phraseBeats = kPhraseBars * score.meter.beatsPerBar;
  // Runs from 0 at the phrase's start to 1 in its middle. As 1 is subtracted below, the arch only
  // ever takes loudness away: in 4/4 a plain note gets 82 - 8 + 4 = 78 on beat 0 and 82 + 4 = 86
  // on beat 8, before the dice.
  const double arch = std::sin(std::numbers::pi * std::fmod(note.beat, phraseBeats) / phraseBeats);
  const bool offBeat = std::abs(std::remainder(note.beat, 1)) > kEpsilon && note.beats < 1;
  const bool singsOut = note.lively && !instrument.IsDrum();
  const double velocity = kPlainVelocity + kAccentVelocity * note.accent + kLively * singsOut + kArch * (arch - 1) +
                          kStrongBeat * score.IsStrongBeat(note.beat) + kOffBeat * offBeat + dice.Around(kLoose);
  return std::min(static_cast<int>(velocity), kLoudest);
}

void Articulate(Note& note, const Instrument& instrument, Dice& dice) {
  constexpr double kStaccatoShare = 0.55, kShortest = 0.13, kLongestStaccato = 0.24;
  constexpr double kGap = 0.025, kStringSeconds = 0.011, kLateSeconds = 0.007;
  if (note.staccato) {
    // Half a second becomes 0.24, as 0.275 is over the limit. The outer minimum keeps a note that
    // is shorter than 0.13 from growing.
    note.length = std::min(note.length, std::clamp(note.length * kStaccatoShare, kShortest, kLongestStaccato));
  }
  const double delay = dice.Between(0, kLateSeconds) + (instrument.strum ? note.spread * kStringSeconds : 0);
  note.start += delay;
  // Taking the delay off the length leaves the end where it was, less the gap that separates it
  // from the next note. Very short notes keep at least the length of a gap.
  note.length = std::max(note.length - delay - kGap, kGap);
  note.scoop = instrument.scoop && note.inLine && note.length > kLongNote;
}

Note Piece(Note note, double offset, double length, int softer) {
  note.start += offset;
  note.length = length;
  note.velocity -= softer;
  return note;
}

void AddRoll(Notes& out, const Note& note, const Instrument& instrument) {
  constexpr double kDrumStroke = 0.062, kMalletStroke = 0.095, kLift = 0.9;
  constexpr int kSofter = 22, kWeakHand = 6;
  // A drum note of 0.5 seconds holds 8 strokes, which are then stretched to 0.0625 seconds each to
  // fill it exactly. Their velocities drop by 0, 28, 22, 28 and so on, as the weak hand takes the
  // odd ones.
  const int strokes = std::max(1, static_cast<int>(note.length / (instrument.IsDrum() ? kDrumStroke : kMalletStroke)));
  const double stroke = note.length / strokes;
  for (int i = 0; i < strokes; ++i) {
    out.push_back(Piece(note, i * stroke, stroke * kLift, i == 0 ? 0 : kSofter + i % 2 * kWeakHand));
  }
}

// Opens the note with quick notes that alternate with the scale step above and end on the note itself.
void AddOrnament(Notes& out, const Score& score, const Note& note, int quickNotes) {
  constexpr double kQuick = 0.06;
  constexpr int kSofter = 6;
  // A semitone up if that key is in the scale at this beat, otherwise a whole tone.
  const int above = note.key + (score.InScale(note.key + 1, note.beat) ? 1 : 2);
  for (int i = 0; i < quickNotes; ++i) {
    out.push_back(Piece(note, i * kQuick, kQuick, kSofter));
    out.back().scoop = false;
    // Counting from the end puts the upper key right before the main note: two quick notes give
    // note, above, note, and one gives above, note.
    if ((quickNotes - i) % 2 == 1) out.back().key = above;
  }
  // The caller lets in only notes longer than kLongNote, so after two quick notes at least 0.33
  // seconds remain.
  out.push_back(Piece(note, quickNotes * kQuick, note.length - quickNotes * kQuick, 0));
  out.back().scoop = false;
}

// The last part of the beat before the bar line becomes a ghost of the same note.
void AddSkip(Notes& out, const Score& score, const Note& note) {
  constexpr int kGhost = 24;
  constexpr double kLift = 0.85;
  // What is left of the beat after a swung eighth: with a swing of 0.6 the ghost lasts 0.4 * 0.85
  // = 0.34 beats.
  const double ghost = score.meter.Seconds(1 - score.swing) * kLift;
  out.push_back(Piece(note, 0, (note.length - ghost) * kLift, 0));
  out.push_back(Piece(note, note.length - ghost, ghost, kGhost));
}

// At most one embellishment applies, and rolls come first. A roll written in the score is played
// at any length, while the instrument's own habit needs a long note of a tune.
void AddEmbellished(Notes& out, const Score& score, const Instrument& instrument, const Note& note) {
  const bool featured = note.inLine && note.lively && note.length > kLongNote;
  // Bars count from 0 here, so the odd ones are the second, fourth and so on. The epsilon keeps a
  // note that rounding has put just before a bar line in the bar that it opens.
  const int bar = static_cast<int>((note.beat + kEpsilon) / score.meter.beatsPerBar);
  const double barEnd = (bar + 1) * score.meter.beatsPerBar;
  // Once in two bars is plenty.
  const bool adorned = featured && bar % 2 == 1 && std::abs(barEnd - note.beat - score.meter.beatsPerBar) < kEpsilon;
  if (note.roll || (instrument.roll && note.inLine && note.beats > 1 && note.length > kLongNote)) {
    AddRoll(out, note, instrument);
  } else if (adorned && (instrument.trill || instrument.grace)) {
    // Ornaments are for notes that start right on the bar line; a skip needs one that ends there.
    AddOrnament(out, score, note, instrument.trill ? 2 : 1);
  } else if (instrument.skip && featured && std::abs(note.beat + note.beats - barEnd) < kEpsilon) {
    AddSkip(out, score, note);
  } else {
    out.push_back(note);
  }
}

}  // namespace

Notes Perform(const Score& score, const Instrument& instrument, const Notes& arranged, Dice& dice) {
  Notes played;
  for (Note note : arranged) {
    note.velocity = Velocity(score, instrument, note, dice);
    Articulate(note, instrument, dice);
    AddEmbellished(played, score, instrument, note);
  }
  return played;
}

}  // namespace bake::music
