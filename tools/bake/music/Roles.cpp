/*
 * Works out the notes of a role from the score, in beats and without seconds or velocities. Second
 * and Duet set a voice under the melody, Outline and Roots thin out a written line through
 * Skeleton, and Figure repeats a pattern of signs whose keys come from the chord of the moment.
 * The notes need not be in order of time: Duet appends its whole second voice after the first.
 */
#include "bake/music/Roles.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake::music {
namespace {

constexpr int kMinorThird = 3;
constexpr int kMajorThird = 4;
// Voices in a full strum.
constexpr int kStrings = 4;
// Close chords turn to mud below these keys.
constexpr int kLowestVoice = 48;
constexpr int kLowestStrum = 55;
constexpr int kLowestBass = 33;

// Only the four written lines have an entry, and the Score constructor has seen to it that each
// exists and that its pitches can be read. The inLine flag set here is what lets Perform scoop and
// decorate the note.
Notes WrittenLine(const Score& score, Role role) {
  Notes notes;
  for (const auto& step : score.lines.at(role).steps) {
    notes.push_back(NoteFrom(step, ParseKey(step.text)));
    notes.back().inLine = true;
  }
  return notes;
}

// Chord tones get a chord tone, by preference a third or a sixth; passing notes move in parallel thirds.
int KeyUnder(const Score& score, const Note& note) {
  const Chord& chord = score.ChordAt(note.beat).chord;
  // The chord in which the note ends. ChordAt adds one epsilon itself, so two come off: a note
  // from 2 to 4 is looked up just before 4, not in the chord that starts there.
  const Chord& last = score.ChordAt(note.beat + note.beats - 2 * kEpsilon).chord;
  if (chord.Contains(note.key)) {
    // In order of preference: thirds, sixths, then fourth, tritone, fifth and octave. The key has
    // to suit the first and the last chord, as the note may be held over a change.
    for (const int interval : {3, 4, 8, 9, 5, 6, 7, kOctave}) {
      const int key = note.key - interval;
      if (chord.SuitsUpperVoice(key) && last.SuitsUpperVoice(key)) return key;
    }
  }
  // Also reached by chord tones for which no interval fits. In C major over a C chord, A gets F, a
  // major third below, because F sharp is not in the scale; D gets B, a minor third.
  const bool major =
      score.InScale(note.key - kMajorThird, note.beat) && !score.InScale(note.key - kMinorThird, note.beat);
  return note.key - (major ? kMajorThird : kMinorThird);
}

Notes Second(const Score& score) {
  auto notes = WrittenLine(score, Role::Melody);
  for (auto& note : notes) note.key = KeyUnder(score, note);
  return notes;
}

Notes Duet(const Score& score) {
  auto notes = WrittenLine(score, Role::Melody);
  for (auto note : Second(score)) {
    // Replaces any written accent, so the lower voice stays behind the melody.
    note.accent = -1;
    notes.push_back(note);
  }
  return notes;
}

// Keeps the notes of a line that pass, each held until the next or until its chord ends.
Notes Skeleton(const Score& score, Role role, const std::function<bool(const Note&)>& keep, double longest) {
  auto notes = WrittenLine(score, role);
  std::erase_if(notes, std::not_fn(keep));
  for (size_t i = 0; i < notes.size(); ++i) {
    const double next = i + 1 < notes.size() ? notes[i + 1].beat : score.meter.Beats();
    // A note at 0 whose next kept note is at 3 may last 3 beats, or only 2 if its chord ends at 2.
    // The last note has room until the end of the song.
    const double room = std::min(next, score.ChordAt(notes[i].beat).end) - notes[i].beat;
    // The written length is the least, so a note is never shortened, not even to `longest`.
    notes[i].beats = std::max(notes[i].beats, std::min(room, longest));
  }
  return notes;
}

Notes Outline(const Score& score) {
  const auto carriesTune = [&score](const Note& note) {
    const bool onBeat = std::abs(std::remainder(note.beat, 1)) < kEpsilon;
    // Keeps chord tones that fall on a beat or last for at least one.
    return (onBeat || note.beats >= 1) && score.ChordAt(note.beat).chord.Contains(note.key);
  };
  auto notes = Skeleton(score, Role::Melody, carriesTune, score.meter.beatsPerBar);
  // A staccato would have Perform clip the lengthened notes to a fraction of a second.
  for (auto& note : notes) note.staccato = false;
  return notes;
}

Notes Roots(const Score& score) {
  constexpr double kLongest = 1.5;  // beats; clears the way for the double bass's passing notes
  const auto grounds = [&score](const Note& note) { return score.IsStrongBeat(note.beat) || note.beats > 1; };
  return Skeleton(score, Role::Bass, grounds, kLongest);
}

std::vector<int> FigureKeys(char sign, const Chord& chord, const Instrument& instrument) {
  if (instrument.IsDrum()) return {instrument.Stroke(sign)};
  // The higher limit wins: a strummed instrument that reaches down to 40 still voices its chords
  // from 55, but may play its bass at 40.
  const int floor = std::max(instrument.lowest, instrument.strum ? kLowestStrum : kLowestVoice);
  const int bassFloor = std::max(instrument.lowest, kLowestBass);
  std::vector<int> keys;
  if (sign >= '1' && sign <= '9') {
    keys = {chord.Voice(sign - '0', floor)};
  } else if (sign == 'x') {
    for (int voice = 1; voice <= kStrings; ++voice) keys.push_back(chord.Voice(voice, floor));
  } else if (sign == 'u') {
    // An upstroke runs from the top voice down and leaves out the lowest. The order of the keys
    // matters, since AddFigureStep numbers the delays by it.
    for (int voice = kStrings; voice > 1; --voice) keys.push_back(chord.Voice(voice, floor));
  } else if (sign == 'b' || sign == 'f') {
    keys = {sign == 'b' ? chord.Bass(bassFloor) : chord.OtherBass(bassFloor)};
  } else {
    throw std::runtime_error(fmt::format("\"{}\" means nothing in a figure", sign));
  }
  return keys;
}

void AddFigureStep(Notes& notes, const Step& step, const ChordSpan& span, const Instrument& instrument) {
  constexpr double kRingBeats = 1.5;
  // All signs of a step start on the same beat, so "b3" is the bass together with the third voice.
  // The spread starts again at 0 for each sign.
  for (const char sign : step.text) {
    int spread = 0;
    for (const int key : FigureKeys(sign, span.chord, instrument)) {
      Note note = NoteFrom(step, key);
      note.spread = spread++;
      if (sign == 'u') note.accent = -1;
      if (instrument.ring && !step.staccato && sign != 'x' && sign != 'u') {
        // Lets the note ring for 1.5 beats but not into the next chord: half a beat at 3 becomes 1
        // beat if the chord ends at 4.
        note.beats = std::max(note.beats, std::min(kRingBeats, span.end - note.beat));
      }
      notes.push_back(note);
    }
  }
}

Notes Figure(const Score& score, const Bars& figure, const Instrument& instrument) {
  Notes notes;
  // The count is at least 1, as Append refuses an empty bar; with 0 this loop would not end.
  for (int bar = 0; bar < score.meter.bars; bar += figure.count) {
    for (Step step : figure.steps) {
      step.start += bar * score.meter.beatsPerBar;
      // Cuts off the last repeat when the figure does not fit evenly into the song.
      const double end = std::min<double>(step.start + step.length, score.meter.Beats());
      // A step that is held over a change is struck again in the new chord.
      while (step.start < end - kEpsilon) {
        const ChordSpan& span = score.ChordAt(step.start);
        // A step from 0 to 4 over a change at 2 becomes two of 2 beats; drums have no chord to
        // follow and strike once. ChordAt looks an epsilon ahead, so the span ends after the
        // step's start and the loop moves on.
        step.length = (instrument.IsDrum() ? end : std::min(end, span.end)) - step.start;
        AddFigureStep(notes, step, span, instrument);
        step.start += step.length;
      }
    }
  }
  return notes;
}

}  // namespace

Notes Realise(const Score& score, const Style& style, const Instrument& instrument) {
  switch (style.role) {
    case Role::Second:
      return Second(score);
    case Role::Duet:
      return Duet(score);
    case Role::Outline:
      return Outline(score);
    case Role::Roots:
      return Roots(score);
    case Role::Figure:
      return Figure(score, style.figure, instrument);
    default:
      return WrittenLine(score, style.role);
  }
}

}  // namespace bake::music
