#include <gmock/gmock.h>
#include <sndfile.h>

#include <array>
#include <complex>
#include <iostream>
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

// Each of the two band-pass filters that leave a key's fundamental alone passes about 100 cents either way at half
// power.
constexpr double kQuality = 8;

// The fundamental of a key alone, through the two filters, from a frame of a mono loop to another: what passes leaves
// out the overtones of a bar or a bell, which lie between the harmonics, and most of a neighbouring note that still
// rings. A tone keeps its pitch through the filters and comes out late by 2 Q / (pi f).
std::vector<double> Fundamental(const Sound& mono, size_t from, size_t to, double hertz) {
  const double w = 2 * std::numbers::pi * hertz / kSampleRate, alpha = std::sin(w) / (2 * kQuality);
  const double a0 = 1 + alpha, b0 = alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
  std::vector<double> wave;
  for (size_t i = from; i < to; ++i) wave.push_back(mono.samples[i % mono.Frames()]);
  for (int pass = 0; pass < 2; ++pass) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& sample : wave) {
      const double y = b0 * (sample - x2) - a1 * y1 - a2 * y2;
      std::tie(x2, x1, y2, y1) = std::tuple(x1, sample, y1, y);
      sample = y;
    }
  }
  return wave;
}

// How far a stretch of a mono loop lies from a key, in cents: the mean pitch of the key's fundamental over the
// stretch, as many periods as it rises through zero, over the time that they take. Each period is timed between
// samples, so that this is the pitch track's mean over whole periods, which a vibrato of any depth leaves at its
// middle. The filters settle on what sounds before the stretch. NaN when the stretch holds fewer than two whole
// periods.
double MeanCentsOff(const Sound& mono, double start, double end, int key) {
  constexpr double kFilterSettles = 0.05, kSettlingPeriods = 10;
  const double hertz = 440 * std::exp2((key - 69) / 12.0);
  const size_t late = FramesIn(2 * kQuality / (std::numbers::pi * hertz));
  const size_t lead = std::min(FramesIn(std::max(kFilterSettles, kSettlingPeriods / hertz)), FramesIn(start));
  const std::vector<double> wave = Fundamental(mono, FramesIn(start) - lead, FramesIn(end) + late, hertz);
  double first = NAN, last = NAN;
  int periods = -1;
  for (size_t i = lead + late + 1; i < wave.size(); ++i) {
    if (wave[i - 1] < 0 && wave[i] >= 0) {
      last = static_cast<double>(i - 1) + wave[i - 1] / (wave[i - 1] - wave[i]);
      if (periods++ < 0) first = last;
    }
  }
  if (periods < 2) return NAN;
  return 1200 * std::log2(periods * kSampleRate / (last - first) / hertz);
}

double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values.at(values.size() / 2);
}

// The parts of the songs as baked, with the notes that the score gives them.
class BakedParts : public BakedSound {
 protected:
  const Orchestra orchestra = LoadOrchestra("content");

  // Every part of a song that has a pitch, with its notes as they were played and its name.
  void ForEachPitchedPart(
      int song, const std::function<void(const Sound&, const Notes&, const Instrument&, const std::string&)>& take) {
    const Score score = LoadScore("content", song, orchestra);
    for (int id = 0; id < std::ssize(kInstrumentStems); ++id) {
      const auto& row = *MusicalInstrumentDataSet::Find(song, id);
      const Player& player = score.parts.at(std::string(kInstrumentStems[id]));
      if (!player.instrument.IsDrum()) {
        // The notes as they were played, on the dice of their part.
        Dice dice(kInstrumentStems[id]);
        const Notes arranged = ArrangePart(score, player, row.MusicAnimeArray);
        take(Load(row.FileName), Perform(score, player.instrument, arranged, dice), player.instrument, row.FileName);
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

// How far each key of a part lies from its pitch, in cents: the mean over the steady parts of the key's notes of
// 0.15 s or more as written, past the attack or a slide into the note and clear of its release and of the next note,
// each for as long as it lasts. A note is left out where another of the part sounds or rings on with its fundamental or
// one of its first harmonics within a few semitones of the note's fundamental, as in a chord that holds its octave, and
// where what passes the filters lies a quarter tone or more from the key: that is what still rings of other notes
// after a plucked one has died away, not the note itself.
std::map<int, double> KeysCentsOff(const Sound& part, const Notes& played, const Instrument& instrument) {
  constexpr double kShortest = 0.12;  // a note of 0.15 s as written, played up to 7 ms late and 25 ms short
  constexpr double kSettled = 0.1, kShare = 0.3, kNear = 3, kQuarterTone = 50;
  constexpr int kHarmonics = 4;
  // A held note has let go as the next begins; a plucked or struck one rings on.
  const double ringOut = instrument.breath || instrument.bow ? 0 : kRingOutSeconds;
  std::map<int, std::pair<double, double>> heard;  // cents times seconds, and seconds
  for (const Note& note : played) {
    if (note.length < kShortest) continue;
    const double margin = std::min(kSettled, kShare * note.length);
    const double from = note.start + margin, to = note.End() - margin;
    const bool covered = std::ranges::any_of(played, [&](const Note& other) {
      if (&other == &note || other.start >= to || other.End() + ringOut <= from) return false;
      return std::ranges::any_of(std::views::iota(1, kHarmonics + 1), [&](int harmonic) {
        return std::abs(other.key + kOctave * std::log2(harmonic) - note.key) < kNear;
      });
    });
    if (covered) continue;
    if (const double off = MeanCentsOff(part, from, to, note.key); std::abs(off) < kQuarterTone) {
      heard[note.key].first += off * (to - from);
      heard[note.key].second += to - from;
    }
  }
  std::map<int, double> keys;
  for (const auto& [key, sums] : heard) keys[key] = sums.first / sums.second;
  return keys;
}

// The band plays at its keys' own pitches. A key that is 10 cents off beats against it, while a whistle's gliding note
// or a bell's has no pitch finer than a few cents.
constexpr double kInTuneCents = 5;

// The keys of a part that lie further off than that.
std::map<int, double> KeysOutOfTune(const Sound& part, const Notes& notes, const Instrument& instrument) {
  std::map<int, double> out;
  for (const auto& [key, off] : KeysCentsOff(part, notes, instrument)) {
    if (std::abs(off) > kInTuneCents) out[key] = off;
  }
  return out;
}

// The part with the notes of one key played faster or slower by `cents`, as a tape would be, each about its middle;
// the rest of the part as it was.
Sound Detuned(const Sound& part, const Notes& notes, int key, double cents) {
  const double speed = std::exp2(cents / 1200);
  Sound detuned = part;
  for (const Note& note : notes) {
    if (note.key != key) continue;
    const double middle = static_cast<double>(FramesIn(note.start + note.length / 2));
    for (size_t i = FramesIn(note.start); i < std::min(FramesIn(note.End()), part.Frames()); ++i) {
      const double at = std::max(0.0, middle + (static_cast<double>(i) - middle) * speed);
      const auto frame = std::min(static_cast<size_t>(at), part.Frames() - 2);
      const double along = at - static_cast<double>(frame);
      detuned.samples[i] = static_cast<float>((1 - along) * part.samples[frame] + along * part.samples[frame + 1]);
    }
  }
  return detuned;
}

// Whether the measure hears a key of a part: with the key's notes played 10 cents sharp or flat, its reading moves by
// as much. Where two layers of a recording almost cancel, a period more or less between them can move a short note's
// reading further than any tuning would, and such a key cannot be told in or out of tune to a few cents.
bool Follows(const Sound& part, const Notes& notes, const Instrument& instrument, int key, double off) {
  constexpr double kDetune = 10, kFollows = 2;
  return std::ranges::all_of(std::array{-kDetune, kDetune}, [&](double cents) {
    const auto heard = KeysCentsOff(Detuned(part, notes, key, cents), notes, instrument);
    return heard.contains(key) && std::abs(heard.at(key) - off - cents) <= kFollows;
  });
}

// A tone on a key, some cents off, with a vibrato as deep as a whistle's recording has, heard over stretches that hold
// no whole number of its turns: each reads as the mean of the pitch that it sweeps through.
TEST(TuningMeasure, ReadsADeepVibratoByItsMeanPitch) {
  constexpr double kDepthCents = 19, kVibratoHertz = 5.3, kSeconds = 1.2, kWithin = 0.3;
  const auto vibrato = [&](size_t frame) {
    return kDepthCents * std::sin(2 * std::numbers::pi * kVibratoHertz * SecondsAt(frame));
  };
  for (const auto& [key, cents] : {std::pair(64, -10.0), std::pair(72, 0.0), std::pair(89, 7.0), std::pair(96, 3.0)}) {
    const double hertz = 440 * std::exp2((key - 69 + cents / 100) / 12.0);
    Sound tone{.channels = 1};
    double phase = 0;
    for (size_t i = 0; i < FramesIn(kSeconds); ++i) {
      phase += 2 * std::numbers::pi * hertz * std::exp2(vibrato(i) / 1200) / kSampleRate;
      tone.samples.push_back(static_cast<float>(0.3 * std::sin(phase) + 0.1 * std::sin(2 * phase)));
    }
    for (const auto& [start, end] : {std::pair(0.1, 1.1), std::pair(0.33, 0.77), std::pair(0.5, 0.97)}) {
      double swept = 0;
      for (size_t i = FramesIn(start); i < FramesIn(end); ++i) swept += vibrato(i);
      const double mean = cents + swept / static_cast<double>(FramesIn(end) - FramesIn(start));
      EXPECT_NEAR(MeanCentsOff(tone, start, end, key), mean, kWithin) << key << " from " << start;
    }
  }
}

// A held note has a steady part at its pitch; a plucked or struck one dies away from its attack and keeps the tuning of
// its trial alone. Every key that the measure hears lies within 5 cents of its pitch; the few that it cannot tell are
// named.
TEST_P(BakedSong, EveryKeyOfEveryHeldPartIsInTune) {
  ForEachPitchedPart(GetParam(),
                     [](const Sound& part, const Notes& notes, const Instrument& instrument, const std::string& name) {
                       if (!instrument.breath && !instrument.bow) return;
                       for (const auto& [key, off] : KeysOutOfTune(part, notes, instrument)) {
                         if (Follows(part, notes, instrument, key, off)) {
                           ADD_FAILURE() << name << " key " << key << ": " << off;
                         } else {
                           std::cout << name << " key " << key << " cannot be told: " << off << "\n";
                         }
                       }
                     });
}

// Each key that the measure hears, of each held part of the first song, played 10 cents further off while the rest of
// its part stays, is out of tune, while the part's other keys read as they did; and it hears nearly every key.
TEST_F(BakedParts, AKeyTenCentsOffIsOutOfTune) {
  constexpr double kDetune = 10, kStays = 0.5, kMostlyHeard = 0.9;
  int keys = 0, heard = 0;
  ForEachPitchedPart(0,
                     [&](const Sound& part, const Notes& notes, const Instrument& instrument, const std::string& name) {
                       if (!instrument.breath && !instrument.bow) return;
                       const auto baked = KeysCentsOff(part, notes, instrument);
                       for (const auto& [key, off] : baked) {
                         ++keys;
                         if (!Follows(part, notes, instrument, key, off)) continue;
                         ++heard;
                         SCOPED_TRACE(name + " key " + std::to_string(key));
                         const Sound detuned = Detuned(part, notes, key, off < 0 ? -kDetune : kDetune);
                         EXPECT_TRUE(KeysOutOfTune(detuned, notes, instrument).contains(key));
                         for (const auto& [other, reading] : KeysCentsOff(detuned, notes, instrument)) {
                           if (other != key && baked.contains(other)) {
                             EXPECT_NEAR(reading, baked.at(other), kStays) << other;
                           }
                         }
                       }
                     });
  EXPECT_GE(heard, kMostlyHeard * keys) << heard << " of " << keys;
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
