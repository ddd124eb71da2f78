#include <gmock/gmock.h>
#include <sndfile.h>

#include <complex>
#include <numbers>
#include <ranges>

#include "bake/Plan.h"
#include "bake/music/Arranger.h"
#include "bake/music/MusicJobs.h"
#include "bake/music/Performer.h"
#include "bake/music/Synth.h"
#include "bake/music/Tracks.h"
#include "data/DataSet.h"
#include "data/music/MusicalInstrumentData.h"
#include "data/names/BgmNames.h"
#include "data/names/SeNames.h"
#include "framework/assets/BundleFiles.h"
#include "support/TempFolder.h"

namespace bake::music {
namespace {

using namespace Qb::Kivo;

class BakedSound : public testing::Test {
 protected:
  std::span<const uint8_t> Encoded(const std::string& name) {
    static const auto folder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "kivora";
    const auto file = GetAssetBundleFileName(GetAssetBundleIndex(name));
    if (!bundles.contains(file)) bundles[file] = OpenBundle(folder / file);
    const auto* entry = bundles[file].Find(name);
    if (!entry || entry->kind != engine::AssetKind::Audio) throw std::runtime_error("no sound " + name);
    return bundles[file].BytesOf(*entry);
  }

  Sound Load(const std::string& name) {
    const auto file = scratch / "clip.ogg";
    WriteBytes(file, Encoded(name));
    SF_INFO info{};
    SNDFILE* decoder = sf_open(file.c_str(), SFM_READ, &info);
    if (!decoder || info.samplerate != kSampleRate) throw std::runtime_error("cannot play " + name);
    Sound sound{.channels = info.channels};
    sound.Resize(info.frames);
    sound.Resize(sf_readf_float(decoder, sound.samples.data(), info.frames));
    sf_close(decoder);
    return sound;
  }

 private:
  support::TempFolder scratch;
  std::map<std::string, engine::Archive> bundles;
};

float PeakBetween(const Sound& sound, double from, double to) {
  const float* samples = sound.samples.data();
  const auto at = [&](double time) { return samples + std::min(FramesIn(time), sound.Frames()) * sound.channels; };
  return Sound{.samples = {at(from), at(to)}}.Peak();
}

// The step from the last frame to the first must be no larger than the steps around it, give or take coding noise.
void ExpectSeamless(const Sound& sound) {
  constexpr size_t kAround = 220;
  constexpr float kCodingNoise = 0.01f;  // -40 dB: Vorbis codes the two ends apart
  const size_t frames = sound.Frames();
  for (int channel = 0; channel < sound.channels; ++channel) {
    const auto step = [&](size_t to) {
      const auto at = [&](size_t frame) { return sound.samples[frame % frames * sound.channels + channel]; };
      return std::abs(at(to) - at(to - 1));
    };
    float usual = 0;
    for (size_t i = 1; i < kAround; ++i) usual = std::max({usual, step(frames - i), step(frames + i)});
    EXPECT_LE(step(frames), usual + kCodingNoise);
  }
}

// A held note has ended 0.2 s after the cue to rest; a plucked or struck one may ring out.
void ExpectToFollowCues(const Sound& part, std::span<const double> cues, double loop, const Instrument& instrument) {
  constexpr double kOnset = 0.05, kHeldSeconds = 0.2;
  constexpr double kCodingSpread = 0.06;  // the encoder smears an attack a little ahead of itself
  const double ringOut = instrument.breath || instrument.bow ? kHeldSeconds : kRingOutSeconds;
  for (const auto& [start, end, action] : Passages(cues, loop)) {
    if (action != 0) {
      EXPECT_GT(PeakBetween(part, start, start + kOnset), GainOf(-40)) << "at " << start;
    } else if (end - start > ringOut + kCodingSpread) {
      EXPECT_LT(PeakBetween(part, start + ringOut, end - kCodingSpread), GainOf(-60)) << "at " << start;
    }
  }
}

// Energy that passes a second-order high-pass filter, as a share of all.
double ShareAbove(const Sound& mono, double hertz) {
  const double w = 2 * std::numbers::pi * hertz / kSampleRate, alpha = std::sin(w) / std::sqrt(2.0);
  const double c = std::cos(w), a0 = 1 + alpha;
  const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0, passed = 0, all = 0;
  for (const float sample : mono.samples) {
    const double y = b0 * sample + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
    std::tie(x2, x1, y2, y1) = std::tuple(x1, static_cast<double>(sample), y1, y);
    passed += y * y;
    all += static_cast<double>(sample) * sample;
  }
  return passed / all;
}

// A held note's fundamental alone: the sound through a band-pass filter around its key's pitch, which leaves out the
// overtones of a bar or a bell, that lie between the harmonics, and most of a neighbouring note that still rings. A
// tone keeps its pitch through the filter.
std::vector<double> Fundamental(const Sound& mono, double start, double end, double hertz) {
  constexpr double kQuality = 8;  // passes about 100 cents either way at half power
  const double w = 2 * std::numbers::pi * hertz / kSampleRate, alpha = std::sin(w) / (2 * kQuality);
  const double a0 = 1 + alpha, b0 = alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
  std::vector<double> wave;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = FramesIn(start); i < std::min(FramesIn(end), mono.Frames()); ++i) {
    const double x = mono.samples[i], y = b0 * (x - x2) - a1 * y1 - a2 * y2;
    std::tie(x2, x1, y2, y1) = std::tuple(x1, x, y1, y);
    wave.push_back(y);
  }
  return wave;
}

// How far a held note lies from its key, in cents, by how often its fundamental repeats once the note has settled:
// the lag near some of the key's periods at which the wave is most like itself, found between whole samples from the
// likeness at the best lag and its neighbours. The lag spans 9 ms or 12 periods, over which vibrato hardly moves, so
// that it only widens the peak; a search of 40 cents either way never reaches the next whole period. NaN when the note
// is too short to tell.
double CentsOff(const Sound& mono, double start, double end, int key) {
  constexpr double kSettled = 0.1, kSearchCents = 40, kLagFrames = 400;
  constexpr int kMostPeriods = 12;
  const double hertz = 440 * std::exp2((key - 69) / 12.0), period = kSampleRate / hertz;
  const int periods = std::clamp(static_cast<int>(std::lround(kLagFrames / period)), 1, kMostPeriods);
  const double meant = periods * period, spread = std::exp2(kSearchCents / 1200);
  const auto shortest = static_cast<size_t>(meant / spread) - 1, longest = static_cast<size_t>(meant * spread) + 2;
  const std::vector<double> wave = Fundamental(mono, start, end, hertz);
  const size_t from = FramesIn(kSettled);
  if (wave.size() < from + 2 * longest) return NAN;
  // Every lag is compared over the same frames.
  const size_t to = wave.size() - longest;
  std::vector<double> likeness;
  for (size_t lag = shortest; lag <= longest; ++lag) {
    double product = 0, early = 0, late = 0;
    for (size_t i = from; i < to; ++i) {
      product += wave[i] * wave[i + lag];
      early += wave[i] * wave[i];
      late += wave[i + lag] * wave[i + lag];
    }
    likeness.push_back(product / std::sqrt(early * late));
  }
  const auto best = static_cast<size_t>(std::ranges::max_element(likeness) - likeness.begin());
  if (best == 0 || best + 1 == likeness.size()) return NAN;
  const double before = likeness[best - 1], at = likeness[best], after = likeness[best + 1];
  const double lag = static_cast<double>(shortest + best) + (before - after) / (2 * (before - 2 * at + after));
  return 1200 * std::log2(meant / lag);
}

double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values.at(values.size() / 2);
}

// The parts of the songs as baked, with the notes that the score gives them.
class BakedParts : public BakedSound {
 protected:
  const Orchestra orchestra = LoadOrchestra("content");

  // Every part of a song that has a pitch, with its notes and its name.
  void ForEachPitchedPart(int song, const std::function<void(const Sound&, const Notes&, const std::string&)>& take) {
    const Score score = LoadScore("content", song, orchestra);
    for (int id = 0; id < std::ssize(kInstrumentStems); ++id) {
      const auto& row = *MusicalInstrumentDataSet::Find(song, id);
      const Player& player = score.parts.at(std::string(kInstrumentStems[id]));
      if (!player.instrument.IsDrum()) {
        take(Load(row.FileName), ArrangePart(score, player, row.MusicAnimeArray), row.FileName);
      }
    }
  }
};

class BakedSong : public BakedParts, public testing::WithParamInterface<int> {};

TEST_P(BakedSong, TracksLoopTogetherFollowTheirCuesAndLeaveHeadroom) {
  const double loop = kSongMeters[GetParam()].LoopSeconds();
  Sound band;
  std::multimap<double, Sound, std::greater<>> loudest;
  for (const auto& row : DataSet::MusicalInstrument) {
    if (row.GroupID != GetParam()) continue;
    SCOPED_TRACE(row.FileName);
    Sound track = Load(row.FileName);
    ASSERT_EQ(track.Frames(), FramesIn(loop));
    ExpectSeamless(track);
    const double loudness = track.Loudness();
    if (row.MusicalInstrumentID == kBaseTrackID) {
      EXPECT_NEAR(loudness, -23, 1);
      band = std::move(track);
      continue;
    }
    ASSERT_EQ(track.channels, 1);
    EXPECT_THAT(loudness, testing::AllOf(testing::Gt(-34), testing::Lt(-23)));
    ExpectToFollowCues(track, row.MusicAnimeArray, loop, orchestra.Get(kInstrumentStems[row.MusicalInstrumentID]));
    loudest.emplace(loudness, std::move(track));
    if (loudest.size() > 5) loudest.erase(std::prev(loudest.end()));
  }
  // All five on one side is the worst that their seats can do.
  for (const auto& [loudness, part] : loudest) band.Add(part, 1, -1);
  EXPECT_LT(band.Peak(), 1);

  const Sound preview = Load(DataSet::Music[GetParam()].FileName);
  ExpectSeamless(preview);
  EXPECT_LT(preview.Peak(), 1);
}

// How far a part lies from its keys, in cents: the median over its held notes that sound alone, each clear of the next
// note, which a slow instrument starts early. None when it holds no note alone.
std::optional<double> PartCentsOff(const Sound& part, const Notes& notes) {
  constexpr double kHeld = 0.35, kClear = 0.1;
  std::vector<double> cents;
  for (const Note& note : notes) {
    const bool alone = std::ranges::none_of(notes, [&](const Note& other) {
      return &other != &note && other.start < note.End() && other.End() > note.start;
    });
    if (!alone || note.length <= kHeld) continue;
    if (const double off = CentsOff(part, note.start, note.End() - kClear, note.key); std::isfinite(off)) {
      cents.push_back(off);
    }
  }
  if (cents.empty()) return std::nullopt;
  return Median(cents);
}

// The band plays at its keys' own pitches. A part that is 10 cents off beats against it, while a whistle's gliding note
// or a bell's has no pitch finer than a few cents.
constexpr double kInTuneCents = 5;

TEST_P(BakedSong, EveryPartIsInTune) {
  ForEachPitchedPart(GetParam(), [](const Sound& part, const Notes& notes, const std::string& name) {
    if (const auto off = PartCentsOff(part, notes)) {
      EXPECT_NEAR(*off, 0, kInTuneCents) << name;
    }
  });
}

// The part played faster or slower by `cents`, as a tape would be, with its notes where they now sound.
std::pair<Sound, Notes> Detuned(const Sound& part, Notes notes, double cents) {
  const double speed = std::exp2(cents / 1200);
  Sound detuned{.channels = 1};
  for (double at = 0; at + 1 < static_cast<double>(part.Frames()); at += speed) {
    const auto frame = static_cast<size_t>(at);
    const double along = at - static_cast<double>(frame);
    detuned.samples.push_back(static_cast<float>((1 - along) * part.samples[frame] + along * part.samples[frame + 1]));
  }
  for (Note& note : notes) {
    note.start /= speed;
    note.length /= speed;
  }
  return {std::move(detuned), std::move(notes)};
}

// The measure follows a part of the first song out of tune with the band by 10 cents, sharp or flat, and the check
// above fails on it.
TEST_F(BakedParts, APartTenCentsOffIsOutOfTune) {
  constexpr double kFollows = 2.5;  // a median of few notes moves from one note to the next
  ForEachPitchedPart(0, [](const Sound& part, const Notes& notes, const std::string& name) {
    const auto baked = PartCentsOff(part, notes);
    if (!baked) return;
    for (const double cents : {-10, 10}) {
      const auto [detuned, moved] = Detuned(part, notes, cents);
      const auto off = PartCentsOff(detuned, moved);
      ASSERT_TRUE(off) << name;
      EXPECT_NEAR(*off - *baked, cents, kFollows) << name << " at " << cents;
      EXPECT_GT(std::abs(*off), kInTuneCents) << name << " at " << cents;
    }
  });
}

// A bird's cue opens its passage with a note on the beat. After a rest, nothing else sounds there, so where the note is
// halfway up can be compared with where the base's players are at their first note.
TEST_P(BakedSong, EveryPartSpeaksWithTheBase) {
  constexpr double kLeadIn = 1, kAfterRest = 1.2, kTogether = 0.01, kOffBeat = 0.025;
  const Score score = LoadScore("content", GetParam(), orchestra);
  std::vector<double> baseRises;
  for (const auto& layer : score.base) {
    Notes notes = ArrangeThroughout(score, layer.player);
    for (Note& note : notes) note.start += kLeadIn;
    Dice dice("base");
    Sound alone = Synthesise(layer.player.instrument, Perform(score, layer.player.instrument, notes, dice));
    alone.MakeMono();
    baseRises.push_back(alone.HalfwayUp(std::ranges::min(notes, {}, &Note::start).start));
  }
  const double base = Median(baseRises);
  for (int id = 0; id < std::ssize(kInstrumentStems); ++id) {
    const auto& row = *MusicalInstrumentDataSet::Find(GetParam(), id);
    Sound part = Load(row.FileName);
    std::vector<double> rises;
    const auto passages = Passages(row.MusicAnimeArray, score.meter.LoopSeconds());
    for (size_t i = 1; i < passages.size(); ++i) {
      const Passage& rest = passages[i - 1];
      if (rest.action == 0 && passages[i].action != 0 && rest.end - rest.start > kAfterRest) {
        // Some cues lie a few milliseconds off the beat that they mean, where the part comes in.
        const double cue = passages[i].start, shift = std::fmod(score.meter.pickup, 1);
        const double beat = score.meter.Seconds(std::round(2 * (cue / score.meter.Seconds(1) - shift)) / 2 + shift);
        rises.push_back(part.HalfwayUp(std::abs(beat - cue) < kOffBeat ? beat : cue));
      }
    }
    if (!rises.empty()) {
      EXPECT_NEAR(Median(rises), base, kTogether) << row.FileName;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Songs, BakedSong, testing::Range(0, kMusicCount));

// A crisp snare has much of its energy in the rattle of its wires, above 2 kHz, and little in a tom's range.
TEST_F(BakedSound, TheSnareIsCrisp) {
  constexpr int kSnare = 23;
  for (int song = 0; song < kMusicCount; ++song) {
    Sound snare = Load(MusicalInstrumentDataSet::Find(song, kSnare)->FileName);
    snare.MakeMono();
    EXPECT_LT(ShareAbove(snare, 150) - ShareAbove(snare, 400), 0.3) << song;
    EXPECT_GT(ShareAbove(snare, 2000), 0.35) << song;
  }
}

TEST_F(BakedSound, EveryNamedClipIsThereWithinTheSizeBudget) {
  size_t bytes = Encoded("jingle00_dummy").size();
  for (int i = 0; i < 273; ++i) bytes += Encoded(BgmNames::GetFileName(i)).size();
  for (int i = 0; i < 46; ++i) bytes += Encoded(SeNames::GetFileName(i)).size();
  EXPECT_LT(bytes, 80'000'000u);
}

TEST_F(BakedSound, EffectsStartAtOnceAndEndInSilenceOrLoop) {
  for (int i = 0; i < 46; ++i) {
    const std::string name(SeNames::GetFileName(i));
    if (name == "se00_dummy" || name == "se13_pen") continue;
    const Sound sound = Load(name);
    const double seconds = SecondsAt(sound.Frames());
    EXPECT_GT(PeakBetween(sound, 0, 0.05), GainOf(-36)) << name;
    EXPECT_LT(PeakBetween(sound, seconds - 0.005, seconds), GainOf(-54)) << name;
    EXPECT_LT(sound.Peak(), 0.5) << name;
  }
  for (const auto* name : {"se13_pen", "amb000_rever", "amb001_forest"}) {
    SCOPED_TRACE(name);
    ExpectSeamless(Load(name));
  }
}

TEST_F(BakedSound, TheSteelPanIsInTune) {
  constexpr int kFirstNote = 21;
  for (int semitone = 0; semitone < 25; ++semitone) {
    const std::string name(SeNames::GetFileName(kFirstNote + semitone));
    Sound note = Load(name);
    note.MakeMono();
    const auto strength = [&](int cents) {
      const double hertz = 130.813 * std::exp2((semitone + cents / 100.0) / kOctave);
      const auto turn = std::polar(1.0, 2 * std::numbers::pi * hertz / kSampleRate);
      std::complex<double> sum;
      for (size_t i = 0; i < FramesIn(0.5); ++i) sum = sum * turn + static_cast<double>(note.samples[i]);
      return std::abs(sum);
    };
    EXPECT_EQ(std::ranges::max({-100, -50, -20, -10, 0, 10, 20, 50, 100}, {}, strength), 0) << name;
  }
}

}  // namespace
}  // namespace bake::music
