/*
 * Turns a score into one player's timed notes. TimedStyle realises the whole loop in the calm or
 * the lively style and sorts it by start, an order on which the later steps rely. For a bird,
 * ArrangePart cuts an excerpt from the matching style for each passage that is not a rest, then
 * moves it into the instrument's range. ArrangeThroughout instead fits both styles whole and picks
 * notes from them by the score's lively bars.
 */
#include "bake/music/Arranger.h"

#include <algorithm>
#include <cmath>

#include "bake/music/Roles.h"

namespace bake::music {
namespace {

constexpr int kLivelyAction = 2;
// A note this near to a cue, in beats, is the one that the cue means.
constexpr double kSnapBeats = 0.2;

Notes TimedStyle(const Score& score, const Player& player, bool lively) {
  auto notes = Realise(score, lively ? player.lively : player.calm, player.instrument);
  for (auto& note : notes) {
    note.lively = lively;
    note.length = score.Seconds(note.beat + note.beats) - score.Seconds(note.beat);
    // The small addition carries a note that rounding left just short of the loop's end over to
    // its start.
    note.start = std::fmod(score.Seconds(note.beat) + kEpsilon, score.meter.LoopSeconds());
  }
  std::ranges::stable_sort(notes, {}, &Note::start);
  return notes;
}

double MeanKey(const Notes& notes) {
  double sum = 0;
  for (const auto& note : notes) sum += note.key;
  return sum / static_cast<double>(notes.size());
}

// The octave that leaves the fewest notes out of reach, and of those the one that centres the whole line.
int BestShift(const Notes& passage, double lineMean, const Instrument& instrument) {
  // Pairs compare by their first member, so centring only settles ties. With a range of 60 to 84,
  // a passage from 50 to 55 fits after one octave or two; if the line's mean is 52, two octaves
  // win, 4 from the middle instead of 8.
  const auto cost = [&](int shift) {
    const auto outside = [&](const Note& n) {
      return n.key + shift < instrument.lowest || n.key + shift > instrument.highest;
    };
    return std::pair(std::ranges::count_if(passage, outside),
                     std::abs(lineMean + shift - (instrument.lowest + instrument.highest) / 2.0));
  };
  return std::ranges::min({0, kOctave, -kOctave, 2 * kOctave, -2 * kOctave}, {}, cost);
}

void FitRange(Notes& passage, const Notes& whole, const Instrument& instrument) {
  if (instrument.IsDrum() || passage.empty()) return;
  // Only a line moves as a whole. Other passages keep their octave, and just the notes out of
  // reach are folded in below.
  const int shift = passage.front().inLine ? BestShift(passage, MeanKey(whole), instrument) : 0;
  for (auto& note : passage) {
    // The folding needs a range of at least an octave, which ParsePitched ensures.
    note.key += shift;
    while (note.key < instrument.lowest) note.key += kOctave;
    while (note.key > instrument.highest) note.key -= kOctave;
  }
}

Note StartedAt(Note note, double start, double end) {
  note.start = start;
  note.length = end - start;
  return note;
}

// Where nothing starts on the cue, the player strikes the note that is being held, or else the next one early.
Notes Entry(const Notes& whole, const Notes& passage, double cue, double snap) {
  Notes entry;
  for (const auto& note : whole) {
    if (note.start < cue && note.End() > cue + snap) entry.push_back(StartedAt(note, cue, note.End()));
  }
  if (!entry.empty()) return entry;
  const double first = passage.empty() ? whole.front().start : passage.front().start;
  for (const auto& note : whole) {
    // With a cue at 10 and the next note at 10.8, that note's key also sounds from 10 to 10.8. If
    // the passage has no notes, the loop's opening ones are used at their own length.
    if (note.start == first) entry.push_back(StartedAt(note, cue, passage.empty() ? cue + note.length : first));
  }
  return entry;
}

// The cues are timed by hand, and some lie a few milliseconds off the beat that they mean; the part comes in on that
// beat, with the base.
double CueTime(const Notes& whole, double cue) {
  constexpr double kOffBeat = 0.025;  // seconds
  const auto near =
      std::ranges::find_if(whole, [&](const Note& note) { return std::abs(note.start - cue) < kOffBeat; });
  return near == whole.end() ? cue : near->start;
}

Notes Excerpt(const Notes& whole, const Passage& passage, double snap) {
  const double cue = CueTime(whole, passage.start);
  Notes notes;
  for (const auto& note : whole) {
    // Both ends of the window lie a snap early, so a note just before the next cue is left to the
    // next passage.
    if (note.start < cue - snap || note.start >= passage.end - snap) continue;
    // With a cue at 10 and a snap of 0.1, a note from 9.95 to 10.4 now starts at 10 and still ends
    // at 10.4. One that ends at 10.03 is too short to move and is dropped.
    const bool onCue = note.start < cue + snap && note.End() > cue + snap / 2;
    if (onCue || note.start > cue) notes.push_back(onCue ? StartedAt(note, cue, note.End()) : note);
  }
  if (notes.empty() || notes.front().start != cue) {
    const auto entry = Entry(whole, notes, cue, snap);
    notes.insert(notes.begin(), entry.begin(), entry.end());
  }
  for (auto& note : notes) note.length = std::min(note.length, passage.end - note.start);
  return notes;
}

}  // namespace

std::vector<Passage> Passages(std::span<const double> cues, double loopSeconds) {
  // Cues are pairs of action and time, in rising time. In a loop of 16 seconds, {1, 0, 2, 8} gives
  // action 1 from 0 to 8 and action 2 from 8 to 16; the opening rest ends at 0 and is removed.
  std::vector<Passage> passages = {{0, loopSeconds, 0}};
  for (size_t i = 0; i + 1 < cues.size(); i += 2) {
    passages.back().end = cues[i + 1];
    passages.push_back({cues[i + 1], loopSeconds, static_cast<int>(cues[i])});
  }
  if (passages.front().end == 0) passages.erase(passages.begin());
  return passages;
}

Notes ArrangePart(const Score& score, const Player& player, std::span<const double> cues) {
  const Notes calm = TimedStyle(score, player, false);
  const Notes lively = TimedStyle(score, player, true);
  Notes notes;
  for (const auto& passage : Passages(cues, score.meter.LoopSeconds())) {
    const Notes& whole = passage.action == kLivelyAction ? lively : calm;
    if (passage.action == 0 || whole.empty()) continue;
    auto excerpt = Excerpt(whole, passage, score.meter.Seconds(kSnapBeats));
    FitRange(excerpt, whole, player.instrument);
    notes.insert(notes.end(), excerpt.begin(), excerpt.end());
  }
  return notes;
}

Notes ArrangeThroughout(const Score& score, const Player& player) {
  Notes notes;
  for (const bool lively : {false, true}) {
    auto whole = TimedStyle(score, player, lively);
    // Fitted before the bars are picked out, so that the octave is chosen once for the style's
    // whole loop.
    FitRange(whole, Notes(whole), player.instrument);
    std::ranges::copy_if(whole, std::back_inserter(notes),
                         [&](const Note& n) { return score.IsLively(n.beat) == lively; });
  }
  std::ranges::stable_sort(notes, {}, &Note::start);
  return notes;
}

}  // namespace bake::music
