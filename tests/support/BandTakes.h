// Records a café's band as the game plays it, one loop a take, with all but the chosen sources muted. Each take
// begins where the last one ended.
#pragma once

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <random>

#include "bake/music/Arranger.h"
#include "bake/music/Sound.h"
#include "data/music/MusicalInstrumentData.h"
#include "data/music/SongMeter.h"
#include "drive/Player.h"
#include "game/music/CafeMusicPlayer.h"
#include "support/SavedGame.h"

namespace Qb::Kivo::fixture {

// Five birds of the 28, each on a seat with goods.
inline std::vector<int> DrawBand(std::mt19937& dice) {
  std::vector<int> birds(kCharaCount);
  std::iota(birds.begin(), birds.end(), 0);
  std::ranges::shuffle(birds, dice);
  birds.resize(kSeatCount);
  return birds;
}

inline void WriteBand(int song, const std::vector<int>& birds) {
  SavedGame save;
  for (int i = 0; i < std::ssize(birds); ++i) save.Seat(kFirstSeat + i, i, birds[i]);
  save.Cafe().selectMusic = song;
  save.Shared().GetFlagOn(eGetFlagList::Music, song);
  save.Write();
}

// Which of the café's sources a take hears.
struct Take {
  bool base = false;
  std::array<bool, kSeatCount> parts{};
  bool rest = false;  // the goods and the place

  static Take Base() { return {.base = true}; }
  static Take Band() { return {.parts = {true, true, true, true, true}}; }
  static Take Bird(int seat) {
    Take take;
    take.parts.at(seat) = true;
    return take;
  }
  static Take Everything() { return {.base = true, .parts = {true, true, true, true, true}, .rest = true}; }
};

// Through the player's recording, as a script's `record` makes it, and turned round so that it begins where the loop
// does, by the base track's clock.
inline bake::music::Sound RecordTake(drive::Player& player, const Take& take, const std::filesystem::path& wav) {
  CafeMusicPlayer& music = *CafeMusicPlayer::Instance();
  music.audioSourceBGM->SetMute(!take.base);
  music.audioSourceAmbient->SetMute(!take.rest);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    music.audioSourceBGMList[seat]->SetMute(!take.parts[seat]);
    music.audioSourceSEList[seat]->SetMute(!take.rest);
  }
  const AudioClip& clip = *music.audioSourceBGM->Clip();
  const auto loopFrames = static_cast<size_t>(clip.Frames());
  const auto startFrame = static_cast<size_t>(std::llround(music.audioSourceBGM->PlaybackTime() * clip.SampleRate()));
  player.Record(wav, clip.Seconds());
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> reader(sf_open(wav.c_str(), SFM_READ, &info), sf_close);
  if (!reader) throw std::runtime_error("cannot read " + wav.string());
  std::vector<float> recorded(info.frames * info.channels);
  sf_readf_float(reader.get(), recorded.data(), info.frames);
  // The recording is a frame or so longer or shorter than the loop; what runs over is let go, a gap stays silent.
  bake::music::Sound sound{.channels = info.channels};
  sound.Resize(loopFrames);
  for (size_t i = 0; i < std::min(loopFrames, static_cast<size_t>(info.frames)); ++i) {
    const size_t to = (startFrame + i) % loopFrames;
    for (int channel = 0; channel < info.channels; ++channel) {
      sound.samples[to * info.channels + channel] = recorded[i * info.channels + channel];
    }
  }
  return sound;
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values[values.size() / 2];
}

// How much later than the base a bird speaks, in seconds. Each passage that the bird opens after a rest begins on a
// beat or half a beat, with nothing of its own before it; where the bird is halfway up there is set against where the
// base is halfway up after its beats, as the median over every beat of its take. Against the beat, not against the
// base at that moment: some cues fall a few milliseconds off the beat that they mean, and between its beats the base
// sways without coming in anew. The median over the passages; NaN when there is none.
inline double OnsetLag(const bake::music::Sound& bird, const bake::music::Sound& base, int song, int instrument) {
  constexpr double kAfterRest = 1.2, kOffBeat = 0.025;
  // The base's slow players come in ahead of its beat, and are halfway up where the quick ones are; what goes on
  // sounding sways, and its beat is where it rises steeply.
  constexpr double kBaseBefore = 0.03, kBaseRising = 6;
  const SongMeter& meter = kSongMeters.at(song);
  const double loop = bake::music::SecondsAt(base.Frames());
  std::vector<double> baseLags;
  for (int beat = 0; beat < meter.Beats(); ++beat) {
    const double lag = base.HalfwayUp(meter.Seconds(beat + std::fmod(meter.pickup, 1)), kBaseBefore, kBaseRising);
    if (!std::isnan(lag)) baseLags.push_back(lag);
  }
  const double baseLag = Median(baseLags);
  const auto passages = bake::music::Passages(MusicalInstrumentDataSet::Find(song, instrument)->MusicAnimeArray, loop);
  std::vector<double> lags;
  for (size_t i = 1; i < passages.size(); ++i) {
    const auto& rest = passages[i - 1];
    if (rest.action == 0 && passages[i].action != 0 && rest.end - rest.start >= kAfterRest) {
      const double cue = passages[i].start;
      const double halves = 2 * (cue / meter.Seconds(1) - std::fmod(meter.pickup, 1));
      const double beat = meter.Seconds(std::round(halves) / 2 + std::fmod(meter.pickup, 1));
      if (std::abs(beat - cue) > kOffBeat) continue;
      const double lag = bird.HalfwayUp(beat) - baseLag;
      if (!std::isnan(lag)) lags.push_back(lag);
    }
  }
  return Median(lags);
}

// Until the café's song has begun and faded in.
inline void WaitForBand(drive::Player& player) {
  constexpr int kLongestWait = 1200;  // frames
  constexpr double kFadeInSeconds = 4;
  const auto started = [] {
    const CafeMusicPlayer* music = CafeMusicPlayer::Instance();
    return music && music->audioSourceBGM && music->audioSourceBGM->PlaybackTime() > 0;
  };
  for (int frame = 0; !started(); ++frame) {
    if (frame == kLongestWait) throw std::runtime_error("the café's music does not start");
    player.Step();
  }
  player.Wait(kFadeInSeconds);
}

}  // namespace Qb::Kivo::fixture
