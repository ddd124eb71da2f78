// The instruments of content/music/instruments.txt: what each sounds like, how far it reaches and how it is played.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake::music {

struct Preset {
  int bank = 0;
  int program = 0;
};

struct Instrument {
  std::vector<Preset> presets;  // all sound together
  double level = 0;             // decibels against the other parts
  int lowest = 0;
  int highest = 0;
  std::vector<int> strokes;  // a drum's keys; empty for a pitched instrument

  bool breath = false;  // long notes swell and gain vibrato
  bool bow = false;     // notes skip the slow start of their recording
  bool scoop = false;   // long notes slide in from below
  bool grace = false;   // lively long notes get a grace note
  bool trill = false;   // lively long notes open with a turn
  bool roll = false;    // long notes of a line are struck again and again
  bool strum = false;   // chords are spread
  bool ring = false;    // broken chords ring on until the chord changes
  bool skip = false;    // lively bass lines get ghost notes

  bool IsDrum() const { return !strokes.empty(); }
  // The key of a stroke, counted from 1.
  int Stroke(char digit) const;
};

class Orchestra {
 public:
  Orchestra(std::string_view text, std::string_view source);
  const Instrument& Get(std::string_view name) const;

 private:
  std::map<std::string, Instrument, std::less<>> instruments;
};

}  // namespace bake::music
