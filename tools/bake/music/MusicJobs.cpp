/*
 * Plans one bake job for each music clip and gives it a digest of the inputs that it depends on.
 * PlanMusic parses the notation at once while AddClip stores closures that synthesise later, so a
 * score that cannot be read throws out of PlanMusic and not out of a job. One digest is extended
 * on the way from group to group, which makes the order of the calls in PlanMusic matter.
 */
#include "bake/music/MusicJobs.h"

#include <fmt/format.h>

#include "bake/music/Recipe.h"
#include "bake/music/Synth.h"
#include "bake/music/Tracks.h"
#include "bake/music/Waves.h"
#include "data/music/MusicalInstrumentData.h"

namespace bake::music {
namespace {

using namespace Qb::Kivo;

fs::path InstrumentsFile(const fs::path& content) { return content / "music" / "instruments.txt"; }

fs::path ScoreFile(const fs::path& content, int song) {
  for (const auto& file : FilesUnder(content / "music" / "songs", ".score")) {
    // The dash keeps song 1 from taking the file of song 10, since "10-" does not start with "1-".
    if (file.filename().string().starts_with(fmt::format("{}-", song))) return file;
  }
  throw std::runtime_error(fmt::format("song {} has no score", song));
}

void AddClip(Plan& plan, const std::string& name, const Digest& inputs, std::function<Sound()> make) {
  plan.Add({name, inputs, [name, make = std::move(make)] {
              return std::vector<Baked>{{{name, engine::AssetKind::Audio, make().EncodeVorbis()}}};
            }});
}

void AddSong(Plan& plan, int song, const Orchestra& orchestra, Digest inputs) {
  // The closures of a song share this one parsed score, and the shared pointer keeps it alive
  // after AddSong has returned.
  const auto score = std::make_shared<const Score>(LoadScore(plan.Content(), song, orchestra));
  const SongMeter& meter = score->meter;
  // The meter is not written in the score file, so its numbers enter the digest separately.
  inputs.Path(ScoreFile(plan.Content(), song))
      .Text(fmt::format("{} {} {} {}", meter.beatsPerMinute, meter.beatsPerBar, meter.bars, meter.pickup));

  AddClip(plan, MusicDataSet::MusicDataList[song].FileName, inputs, [score] { return MixPreview(*score); });
  for (const auto& row : MusicalInstrumentDataSet::MusicalInstrumentDataList) {
    if (row.GroupID != song) continue;
    if (row.MusicalInstrumentID == kBaseTrackID) {
      AddClip(plan, row.FileName, inputs, [score] { return MixBase(*score); });
      continue;
    }
    const std::string stem(kInstrumentStems[row.MusicalInstrumentID]);
    // The row's array goes into a copy of the digest, so it counts for this clip alone. The
    // closure holds a reference to the row, so the list must stay unchanged until the job has run.
    AddClip(plan, row.FileName, Digest(inputs).Text(fmt::format("{}", fmt::join(row.MusicAnimeArray, " "))),
            [score, stem, &row] { return MixPart(*score, stem, row.MusicAnimeArray); });
  }
}

void AddSteelPan(Plan& plan, const Digest& inputs) {
  constexpr std::string_view kNames[kOctave] = {"C", "Cs", "D", "Ds", "E", "F", "Fs", "G", "Gs", "A", "As", "B"};
  constexpr int kLowest = 48, kHighest = 72;
  constexpr double kLufs = -22;
  for (int key = kLowest; key <= kHighest; ++key) {
    // Key 61 becomes ssound000_14_Cs4_stereo: 61 - 48 + 1 = 14, pitch class 1, octave 61 / 12 - 1
    // = 4.
    const auto name =
        fmt::format("ssound000_{:02}_{}{}_stereo", key - kLowest + 1, kNames[PitchClass(key)], key / kOctave - 1);
    AddClip(plan, name, inputs, [key] {
      Sound sound = SteelPan(key);
      sound.Trim();
      sound.SetLoudness(kLufs);
      return sound;
    });
  }
}

}  // namespace

Orchestra LoadOrchestra(const fs::path& content) {
  const auto file = InstrumentsFile(content);
  return {ReadText(file), file.string()};
}

Score LoadScore(const fs::path& content, int song, const Orchestra& orchestra) {
  const auto file = ScoreFile(content, song);
  return {ReadText(file), file.string(), kSongMeters.at(song), orchestra};
}

void PlanMusic(Plan& plan) {
  const Orchestra orchestra = LoadOrchestra(plan.Content());
  Digest inputs;
  inputs.Path(plan.Project() / "tools" / "bake" / "music").Installed(SoundFontFile());
  AddSteelPan(plan, inputs);

  // Joins the digest after the steel pan is planned, so an edit to the instruments leaves those
  // clips' digests as they were.
  inputs.Path(InstrumentsFile(plan.Content()));
  for (int song = 0; song < kMusicCount; ++song) AddSong(plan, song, orchestra, inputs);

  const auto soundsFile = plan.Content() / "music" / "sounds.txt";
  // The whole file is digested, so a change to one recipe changes the inputs of all of them.
  inputs.Path(soundsFile);
  for (const auto& recipe : ParseRecipes(ReadText(soundsFile), soundsFile.string(), orchestra)) {
    AddClip(plan, recipe.name, inputs, [recipe] { return Cook(recipe); });
  }
}

}  // namespace bake::music
