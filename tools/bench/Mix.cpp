// The balance of the café's band as the game plays it: five bands of five random birds in every song, each recorded
// one loop a take. The base alone, the five birds together and each bird alone are measured in LUFS; the whole café,
// with the goods and the place, for its peak; and each bird's onsets against the base's beat, in milliseconds.
#include <fmt/format.h>

#include "app/Game.h"
#include "bench/Bench.h"
#include "data/DataSet.h"
#include "support/BandTakes.h"

namespace bench {

using namespace Qb::Kivo;

void MeasureMix() {
  constexpr int kBands = 5;
  std::mt19937 dice(19);
  const auto wav = std::filesystem::temp_directory_path() / fmt::format("kivora-mix-{}.wav", getpid());
  constexpr double kTogetherMs = 10;
  double quietestBird = 0, loudestBird = -100, loudestBand = -100, loudestPeak = 0;
  double earliest = 100, latest = -100;
  int apart = 0;
  for (int song = 0; song < kMusicCount; ++song) {
    for (int band = 0; band < kBands; ++band) {
      const std::vector<int> birds = fixture::DrawBand(dice);
      Rig rig;
      fixture::WriteBand(song, birds);
      StartGame(rig.runner);
      rig.Play("include steps/title.play");
      fixture::WaitForBand(rig.player);
      const auto take = [&](const fixture::Take& take) { return fixture::RecordTake(rig.player, take, wav); };

      const std::string name = fmt::format("mix_song{}_band{}", song, band);
      const bake::music::Sound baseTake = take(fixture::Take::Base());
      const double base = baseTake.Loudness();
      Print(name + "_base_lufs", base);
      const double together = take(fixture::Take::Band()).Loudness() - base;
      Print(name + "_five_vs_base_lu", together);
      loudestBand = std::max(loudestBand, together);
      for (int seat = 0; seat < kSeatCount; ++seat) {
        const bake::music::Sound birdTake = take(fixture::Take::Bird(seat));
        const double alone = birdTake.Loudness() - base;
        Print(fmt::format("{}_bird{}_vs_base_lu", name, birds[seat]), alone);
        const int instrument = DataSet::Chara[birds[seat]].MusicalInstrumentID;
        if (const double lag = 1000 * fixture::OnsetLag(birdTake, baseTake, song, instrument); !std::isnan(lag)) {
          Print(fmt::format("{}_bird{}_onset_vs_base_ms", name, birds[seat]), lag);
          earliest = std::min(earliest, lag);
          latest = std::max(latest, lag);
          apart += std::abs(lag) > kTogetherMs;
        }
        quietestBird = std::min(quietestBird, alone);
        loudestBird = std::max(loudestBird, alone);
      }
      const double peak = take(fixture::Take::Everything()).Peak();
      Print(name + "_peak", peak);
      loudestPeak = std::max(loudestPeak, peak);
      // The first band of each song, for listening.
      if (const char* keep = std::getenv("KIVORA_MIX_KEEP"); keep && band == 0) {
        std::filesystem::copy_file(wav, fmt::format("{}/song{}.wav", keep, song),
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
  }
  std::filesystem::remove(wav);
  Print("mix_bird_vs_base_lu_lowest", quietestBird);
  Print("mix_bird_vs_base_lu_highest", loudestBird);
  Print("mix_five_vs_base_lu_highest", loudestBand);
  Print("mix_peak_highest", loudestPeak);
  Print("mix_onset_vs_base_ms_earliest", earliest);
  Print("mix_onset_vs_base_ms_latest", latest);
  Print("mix_onsets_over_10ms_apart", apart);
}

}  // namespace bench
