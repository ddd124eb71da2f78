// The words that scores and sounds are written in: lines of words, pitches, and bars of evenly spaced steps.
// content/music/README.md describes them. Whatever cannot be read throws std::runtime_error.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bake::music {

inline constexpr int kOctave = 12;
inline constexpr double kEpsilon = 1e-6;

using Words = std::span<const std::string>;

// Calls `read` with the first word and the other words of each line that is no comment. An error that it throws gets
// the source's name and the line's number in front.
void ForEachLine(std::string_view text, std::string_view source,
                 const std::function<void(const std::string& keyword, Words words)>& read);

std::vector<std::string> Split(std::string_view text, char separator);
std::vector<Words> Split(Words words, std::string_view separator);
const std::string& WordAt(Words words, size_t index);
double ParseNumber(std::string_view word);

constexpr int PitchClass(int key) { return (key % kOctave + kOctave) % kOctave; }
// Reads a letter and its sharp or flat off the front of `text`: semitones above C, from -1 to 12.
int TakeNoteName(std::string_view& text);
// "c4" is MIDI key 60.
int ParseKey(std::string_view word);

struct Step {
  double start = 0;
  double length = 0;
  std::string text;
  int accent = 0;  // 1 for "!", -1 for "?"
  bool staccato = false;
  bool roll = false;
};

struct Bars {
  std::vector<Step> steps;  // rests are gaps, and holds are joined to their step
  int count = 0;

  void Append(Words words, double barLength);
};

}  // namespace bake::music
