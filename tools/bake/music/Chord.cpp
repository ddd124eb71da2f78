/*
 * Reads a chord symbol into a root, a bass and the intervals above the root, then finds keys for
 * it from a given floor upward. Without a slash the bass is the root. An unknown quality throws,
 * so a finished chord has three or four intervals.
 */
#include "bake/music/Chord.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "bake/music/Notation.h"

namespace bake::music {
namespace {

constexpr int kMajorSeventh = 11;

const std::vector<int>& Intervals(std::string_view quality) {
  static const std::map<std::string_view, std::vector<int>> qualities = {
      {"", {0, 4, 7}},        {"m", {0, 3, 7}},        {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},
      {"7", {0, 4, 7, 10}},   {"m7", {0, 3, 7, 10}},   {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}},
      {"dim7", {0, 3, 6, 9}}, {"7sus4", {0, 5, 7, 10}}};
  const auto found = qualities.find(quality);
  if (found == qualities.end()) throw std::runtime_error(fmt::format("\"{}\" is no kind of chord", quality));
  return found->second;
}

// For floor 40 and pitch class 0 this adds 8 and gives 48.
int FirstFrom(int floor, int pitchClass) { return floor + PitchClass(pitchClass - floor); }

}  // namespace

Chord::Chord(std::string_view symbol) {
  root = bass = PitchClass(TakeNoteName(symbol));
  const auto slash = symbol.find('/');
  intervals = Intervals(symbol.substr(0, slash));
  if (slash != std::string_view::npos) {
    symbol.remove_prefix(slash + 1);
    bass = PitchClass(TakeNoteName(symbol));
  }
}

bool Chord::Contains(int key) const { return std::ranges::count(intervals, PitchClass(key - root)) > 0; }

bool Chord::SuitsUpperVoice(int key) const {
  return Contains(key) && !(PitchClass(key) == root && intervals.back() == kMajorSeventh);
}

int Chord::Voice(int voice, int floor) const {
  // For "C" from floor 55, voices 1, 2 and 3 are 55, 60 and 64.
  for (int key = floor;; ++key) {
    if (SuitsUpperVoice(key) && --voice <= 0) return key;
  }
}

int Chord::Bass(int floor) const { return FirstFrom(floor, bass); }

// From floor 36, "C" alternates 36 with its fifth, 43; a slash chord alternates its bass with the
// root.
int Chord::OtherBass(int floor) const { return FirstFrom(floor, bass == root ? root + intervals[2] : root); }

}  // namespace bake::music
