// Records a café's band as the game plays it, one loop a take, with all but the chosen sources muted. Each take
// begins where the last one ended.
#pragma once

#include <sndfile.h>
#include <unistd.h>

#include <random>

#include "bake/music/Sound.h"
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

// Through the player's recording, as a script's `record` makes it.
inline bake::music::Sound RecordTake(drive::Player& player, const Take& take, const std::filesystem::path& wav) {
  CafeMusicPlayer& music = *CafeMusicPlayer::Instance();
  music.audioSourceBGM->SetMute(!take.base);
  music.audioSourceAmbient->SetMute(!take.rest);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    music.audioSourceBGMList[seat]->SetMute(!take.parts[seat]);
    music.audioSourceSEList[seat]->SetMute(!take.rest);
  }
  player.Record(wav, music.audioSourceBGM->Clip()->Seconds());
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> reader(sf_open(wav.c_str(), SFM_READ, &info), sf_close);
  if (!reader) throw std::runtime_error("cannot read " + wav.string());
  bake::music::Sound sound{.channels = info.channels};
  sound.Resize(info.frames);
  sf_readf_float(reader.get(), sound.samples.data(), info.frames);
  return sound;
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
