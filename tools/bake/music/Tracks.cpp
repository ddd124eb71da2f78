#include "bake/music/Tracks.h"

#include <cmath>
#include <numbers>

#include "bake/music/Arranger.h"
#include "bake/music/Performer.h"
#include "bake/music/Synth.h"

namespace bake::music {
namespace {

constexpr double kBaseLufs = -23;
// The birds' parts are levelled as a band: five of them together, whose powers add up, come this far over the base, so
// that one alone sits well under it.
constexpr double kBandOverBase = 2.5;
constexpr int kBandSize = 5;  // one a seat
const double kPartLufs = kBaseLufs + kBandOverBase - 10 * std::log10(kBandSize);
constexpr double kPreviewLufs = -20;
constexpr float kBaseCeiling = 0.35f;
constexpr float kPartCeiling = 0.3f;
constexpr float kPreviewCeiling = 0.8f;

Sound Record(const Score& score, const Instrument& instrument, const Notes& arranged, std::string_view name) {
  Dice dice(name);
  Sound sound = Synthesise(instrument, Perform(score, instrument, arranged, dice));
  sound.Wrap(FramesIn(score.meter.LoopSeconds()));
  return sound;
}

void MasterPart(Sound& sound, const Instrument& instrument) {
  sound.MakeMono();
  sound.SetLoudness(kPartLufs + instrument.level);
  sound.Limit(kPartCeiling);
}

// Fades out what still rings in the rests. A rest may run on over the end of the loop.
void DampRests(Sound& sound, const std::vector<Passage>& passages, double ringOut) {
  constexpr double kReopenSeconds = 0.05;
  const double loop = passages.back().end;
  for (const auto& rest : passages) {
    if (rest.action != 0) continue;
    const bool runsOn = rest.start == 0 && passages.back().action == 0;
    const bool reopens = rest.end < loop || passages.front().action != 0;
    const double since = runsOn ? passages.back().start - loop : rest.start;
    for (size_t i = FramesIn(rest.start); i < FramesIn(rest.end); ++i) {
      const double fade = std::cos(std::numbers::pi / 2 * std::min((SecondsAt(i) - since) / ringOut, 1.0));
      const double reopening = reopens ? 1 - (rest.end - SecondsAt(i)) / kReopenSeconds : 0;
      sound.samples[i] *= static_cast<float>(std::max(fade * fade, reopening));
    }
  }
}

}  // namespace

Sound MixBase(const Score& score) {
  Sound mix;
  std::string name = "base";
  for (const auto& [player, level, pan] : score.base) {
    Sound layer = Record(score, player.instrument, ArrangeThroughout(score, player), name += '+');
    layer.SetLoudness(kBaseLufs + level);
    mix.Add(layer, 1, pan);
  }
  mix.SetLoudness(kBaseLufs);
  mix.Limit(kBaseCeiling);
  return mix;
}

Sound MixPart(const Score& score, const std::string& stem, std::span<const double> cues) {
  const Player& player = score.parts.at(stem);
  Sound sound = Record(score, player.instrument, ArrangePart(score, player, cues), stem);
  sound.MakeMono();
  DampRests(sound, Passages(cues, score.meter.LoopSeconds()), RingOutSeconds(player.instrument));
  MasterPart(sound, player.instrument);
  return sound;
}

Sound MixPreview(const Score& score) {
  // The first two of the band stand in the middle.
  constexpr std::array kPans = {0.1, -0.1, -0.5, 0.5, -0.3, 0.35, -0.6};
  Sound mix = MixBase(score);
  size_t seat = 0;
  for (const auto& stem : score.preview) {
    const Player& player = score.parts.at(stem);
    Sound part = Record(score, player.instrument, ArrangeThroughout(score, player), stem);
    MasterPart(part, player.instrument);
    mix.Add(part, 1, kPans[seat++ % kPans.size()]);
  }
  mix.SetLoudness(kPreviewLufs);
  mix.Limit(kPreviewCeiling);
  return mix;
}

}  // namespace bake::music
