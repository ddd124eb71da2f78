#include "bake/music/Synth.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <complex>
#include <memory>
#include <mutex>
#include <numbers>
#include <numeric>
#include <optional>
#include <ranges>

namespace bake::music {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double kTailSeconds = 3;
constexpr double kControlStep = 0.01;    // seconds between the points of a swell or a slide
constexpr double kSettledSeconds = 0.1;  // after which a held note is in tune
constexpr int kVibrato = 1, kExpression = 11, kReverbSend = 91;
constexpr int kFullExpression = 127;
constexpr int kNoBend = 8192;
constexpr double kPromptRise = 0.006;  // seconds from where a note is played to where it is halfway up

// At equal times a note ends before the next begins.
enum class Kind { NoteOff, Control, Bend, NoteOn };

// A trial is dry and is cut off at its last release, so that nothing of it rings into the next take.
enum class Take { Trial, Final };

struct Event {
  double time;
  Kind kind;
  int number;
  int value;
};

void AddScoop(std::vector<Event>& events, const Note& note) {
  constexpr int kSteps = 8;
  constexpr int kDepth = 3200;  // about 80 cents
  for (int i = 0; i <= kSteps; ++i) {
    const int left = kSteps - i;
    events.push_back(
        {note.start + i * kControlStep, Kind::Bend, 0, kNoBend - kDepth * left * left / (kSteps * kSteps)});
  }
}

// A held note grows a little, tapers away, and takes on vibrato as it goes.
void AddBreath(std::vector<Event>& events, const Note& note) {
  constexpr double kHeld = 0.6, kRest = 116, kSwell = 11, kTaper = 16, kVibratoDepth = 22;
  const int steps = note.length > kHeld ? static_cast<int>(note.length / kControlStep) : 1;
  for (int i = 0; i < steps; ++i) {
    const double along = static_cast<double>(i) / steps;
    const double level = kRest + kSwell * std::sin(std::numbers::pi * along) - kTaper * along * along;
    const double time = note.start + i * kControlStep;
    events.push_back({time, Kind::Control, kExpression, std::min(static_cast<int>(level), kFullExpression)});
    events.push_back({time, Kind::Control, kVibrato, static_cast<int>(kVibratoDepth * along)});
  }
}

std::vector<Event> Events(const Instrument& instrument, Notes notes) {
  std::ranges::stable_sort(notes, {}, &Note::start);
  std::vector<Event> events;
  for (auto note = notes.begin(); note != notes.end(); ++note) {
    // The release of a note that still rings would also end the next one on its key.
    const auto again = std::ranges::find(note + 1, notes.end(), note->key, &Note::key);
    const double end = again == notes.end() ? note->End() : std::min(note->End(), again->start);
    events.push_back({note->start, Kind::NoteOn, note->key, note->velocity});
    if (!instrument.IsDrum()) events.push_back({end, Kind::NoteOff, note->key, 0});
    if (note->scoop) AddScoop(events, *note);
    if (instrument.breath) AddBreath(events, *note);
  }
  std::ranges::sort(events, {}, [](const Event& event) { return std::tuple(event.time, event.kind, event.number); });
  return events;
}

struct FluidSynth {
  FluidSynth() {
    // FluidSynth sets itself up in its first calls, which must not overlap.
    static std::mutex starting;
    const std::lock_guard lock(starting);
    settings.reset(new_fluid_settings());
    const std::pair<const char*, double> numbers[] = {{"synth.sample-rate", kSampleRate}, {"synth.gain", 0.6},
                                                      {"synth.reverb.room-size", 0.5},    {"synth.reverb.damp", 0.45},
                                                      {"synth.reverb.width", 0.8},        {"synth.reverb.level", 0.6}};
    for (const auto& [name, value] : numbers) fluid_settings_setnum(settings.get(), name, value);
    for (const char* name : {"synth.chorus.active", "synth.threadsafe-api", "synth.lock-memory"}) {
      fluid_settings_setint(settings.get(), name, 0);
    }
    synth.reset(new_fluid_synth(settings.get()));
  }

  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

// Loading is slow, so each thread does it once and lends the font to its synthesisers.
fluid_sfont_t* SoundFont() {
  thread_local const FluidSynth keeper;
  if (fluid_synth_sfcount(keeper.synth.get()) == 0 &&
      fluid_synth_sfload(keeper.synth.get(), kSoundFont, 0) == FLUID_FAILED) {
    throw std::runtime_error(fmt::format("cannot load {}", kSoundFont));
  }
  return fluid_synth_get_sfont(keeper.synth.get(), 0);
}

// One serves one sound. Its reverb keeps a phase that no reset clears, so a shared one would make a track depend on
// what its thread happened to bake before.
class Synth : FluidSynth {
 public:
  Synth() : font(fluid_synth_add_sfont(synth.get(), SoundFont())) {}
  ~Synth() {
    // Or each channel would warn that its preset has gone.
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth.get()); ++channel) {
      fluid_synth_unset_program(synth.get(), channel);
    }
    fluid_synth_remove_sfont(synth.get(), SoundFont());
  }

  // Cents by key put right the recordings that are out of tune.
  Sound Play(const Instrument& instrument, const Notes& notes, Take take, const std::map<int, double>& cents = {}) {
    Select(instrument);
    Tune(std::ssize(instrument.presets), cents);
    fluid_synth_reverb_on(synth.get(), -1, take == Take::Final);
    Sound sound;
    double last = 0;
    for (const auto& event : Events(instrument, notes)) {
      RenderUntil(sound, last = event.time);
      for (int channel = 0; channel < std::ssize(instrument.presets); ++channel) Send(channel, event);
    }
    if (take == Take::Final) RenderUntil(sound, last + kTailSeconds);
    // A drum is never let go, so its trial lasts as long as its note.
    if (take == Take::Trial) RenderUntil(sound, std::ranges::max(notes, {}, &Note::End).End());
    return sound;
  }

 private:
  void Select(const Instrument& instrument) {
    constexpr int kRoom = 48;
    constexpr float kBowSkipFrames = 4500;
    constexpr float kBowAttackTimecents = 4200;  // keeps the cut from clicking
    // In this order: a reset only releases the notes, even those that were just cut off.
    fluid_synth_system_reset(synth.get());
    fluid_synth_all_sounds_off(synth.get(), -1);
    int channel = 0;
    for (const auto& [bank, program] : instrument.presets) {
      if (fluid_synth_program_select(synth.get(), channel, font, bank, program) == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("the sound font has no preset {}:{}", bank, program));
      }
      if (instrument.bow) {
        fluid_synth_set_gen(synth.get(), channel, GEN_STARTADDROFS, kBowSkipFrames);
        fluid_synth_set_gen(synth.get(), channel, GEN_VOLENVATTACK, kBowAttackTimecents);
      }
      fluid_synth_cc(synth.get(), channel++, kReverbSend, kRoom);
    }
  }

  void Tune(int channels, const std::map<int, double>& cents) {
    constexpr int kTuningBank = 0, kTuningProgram = 0, kKeys = 128;
    for (int channel = 0; channel < channels; ++channel) fluid_synth_deactivate_tuning(synth.get(), channel, 0);
    if (cents.empty()) return;
    std::array<double, kKeys> pitch{};
    for (int key = 0; key < kKeys; ++key) {
      const auto found = cents.find(key);
      pitch[key] = key * 100.0 + (found == cents.end() ? 0 : found->second);
    }
    fluid_synth_activate_key_tuning(synth.get(), kTuningBank, kTuningProgram, "", pitch.data(), 0);
    for (int channel = 0; channel < channels; ++channel) {
      fluid_synth_activate_tuning(synth.get(), channel, kTuningBank, kTuningProgram, 0);
    }
  }

  void Send(int channel, const Event& event) {
    switch (event.kind) {
      case Kind::NoteOff:
        fluid_synth_noteoff(synth.get(), channel, event.number);
        break;
      case Kind::Control:
        fluid_synth_cc(synth.get(), channel, event.number, event.value);
        break;
      case Kind::Bend:
        fluid_synth_pitch_bend(synth.get(), channel, event.value);
        break;
      case Kind::NoteOn:
        fluid_synth_noteon(synth.get(), channel, event.number, event.value);
        break;
    }
  }

  // In whole blocks, so that nothing of one sound waits in the synthesiser for the next.
  void RenderUntil(Sound& sound, double seconds) {
    const size_t block = fluid_synth_get_internal_bufsize(synth.get());
    const size_t from = sound.Frames();
    const size_t to = FramesIn(seconds) / block * block;
    if (to <= from) return;
    sound.Resize(to);
    float* out = &sound.samples[2 * from];
    fluid_synth_write_float(synth.get(), static_cast<int>(to - from), out, 0, 2, out, 1, 2);
  }

  int font;
};

// Whether an instrument holds its notes, as a wind or a bow does, rather than letting them die away.
bool Holds(const Instrument& instrument) { return instrument.breath || instrument.bow; }

// What one key sounds like when it is tried alone: its loudness in LUFS, how long it takes to come halfway up and
// how far its recording is out of tune, in cents.
struct Trial {
  double lufs = 0;
  double rise = 0;
  double cents = 0;
};

// How strongly the first harmonics of a pitch sound between two frames of a mono sound.
double Strength(const Sound& held, size_t from, size_t to, double hertz) {
  constexpr int kHarmonics = 3;
  double sum = 0;
  for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
    const double step = 2 * std::numbers::pi * harmonic * hertz / kSampleRate;
    if (step >= std::numbers::pi) break;
    const auto turn = std::polar(1.0, step);
    std::complex<double> wave;
    for (size_t i = from; i < std::min(to, held.Frames()); ++i)
      wave = wave * turn + static_cast<double>(held.samples[i]);
    sum += std::abs(wave);
  }
  return sum;
}

constexpr double kMostCents = 40;

double HertzOf(int key, double cents) { return 440 * std::exp2((key - 69 + cents / 100) / 12.0); }

// Where the first harmonics of a plucked or struck key are strongest.
double StrongestCentsOff(const Sound& held, size_t from, size_t to, int key) {
  constexpr double kCoarse = 4;
  const auto strongest = [&](double low, double high, double step) {
    double best = low, most = Strength(held, from, to, HertzOf(key, low));
    for (double cents = low + step; cents <= high; cents += step) {
      if (const double now = Strength(held, from, to, HertzOf(key, cents)); now > most) {
        std::tie(best, most) = std::pair(cents, now);
      }
    }
    return best;
  };
  const double near = strongest(-kMostCents, kMostCents, kCoarse);
  return strongest(near - kCoarse, near + kCoarse, kCoarse / 8);
}

// The middle of the power of a held key's first harmonics over the cents around it, where it is a tenth of the
// strongest or more. Vibrato spreads the power to both sides, most of it where the pitch turns, so that the strongest
// pitch would be one end of the vibrato.
double CentreOf(const Sound& held, size_t from, size_t to, int key) {
  constexpr double kStep = 1, kShare = 0.1;
  std::map<double, double> powers;
  for (double cents = -kMostCents; cents <= kMostCents; cents += kStep) {
    powers[cents] = std::pow(Strength(held, from, to, HertzOf(key, cents)), 2);
  }
  const double floor = kShare * std::ranges::max(powers | std::views::values);
  double power = 0, moment = 0;
  for (const auto& [cents, now] : powers) {
    power += std::max(0.0, now - floor);
    moment += std::max(0.0, now - floor) * cents;
  }
  return moment / power;
}

// How far a key sounds from its pitch between two frames of a mono sound, in cents: the sound is turned back by the
// key's own pitch and smoothed over whole periods of it, which leaves the key's fundamental as a slowly turning hand;
// how far the hand turns over the stretch gives the pitch's mean. A vibrato of any depth, whole turns of it or not,
// counts as the pitch that it sweeps through on average, where the strongest pitch would lean to where it turns. NaN
// when the stretch is too short to tell.
double MeanCentsOff(const Sound& mono, size_t from, size_t to, int key) {
  constexpr double kSmoothSeconds = 0.012;
  constexpr int kFewestPeriods = 4;
  const double hertz = 440 * std::exp2((key - 69) / 12.0), step = 2 * std::numbers::pi * hertz / kSampleRate;
  const auto periods = std::max(kFewestPeriods, static_cast<int>(std::lround(kSmoothSeconds * hertz)));
  const auto smooth = static_cast<size_t>(std::lround(periods * kSampleRate / hertz));
  // The hand at a frame is the mean over the frames around it.
  const size_t first = from - std::min(from, smooth / 2), last = std::min(to + smooth / 2, mono.Frames());
  if (last < first + 2 * smooth) return NAN;
  std::vector<std::complex<double>> turned(last - first);
  for (size_t i = first; i < last; ++i) {
    turned[i - first] = static_cast<double>(mono.samples[i]) * std::polar(1.0, -step * static_cast<double>(i));
  }
  std::complex<double> hand =
      std::accumulate(turned.begin(), turned.begin() + static_cast<ptrdiff_t>(smooth), std::complex<double>());
  double angle = 0;
  for (size_t i = smooth; i < turned.size(); ++i) {
    const std::complex<double> next = hand + turned[i] - turned[i - smooth];
    angle += std::arg(next * std::conj(hand));
    hand = next;
  }
  const double offHertz = angle / (2 * std::numbers::pi) * kSampleRate / static_cast<double>(turned.size() - smooth);
  return 1200 * std::log2(1 + offHertz / hertz);
}

std::map<int, Trial> Try(Synth& synth, const Instrument& instrument, const Notes& notes) {
  constexpr double kTrialSeconds = 0.25, kHeldSeconds = 0.6, kLeadSeconds = 0.2;
  constexpr int kTrialVelocity = 85;
  // Where a key is halfway up is heard in a room of its own, in which each trial rings out before the next.
  Synth room;
  std::map<int, Trial> trials;
  for (const auto& note : notes) {
    if (trials.contains(note.key)) continue;
    Sound trial =
        synth.Play(instrument, {{.length = kTrialSeconds, .key = note.key, .velocity = kTrialVelocity}}, Take::Trial);
    trial.MakeMono();
    const double lufs = trial.Loudness();
    if (!std::isfinite(lufs)) throw std::runtime_error(fmt::format("key {} is silent", note.key));
    // The room swells a slow attack on, as it does in the part. As a loop, the trial needs a silence to come from.
    Sound roomy =
        room.Play(instrument, {{.length = kTrialSeconds, .key = note.key, .velocity = kTrialVelocity}}, Take::Final);
    roomy.MakeMono();
    Sound led{.channels = 1, .samples = std::vector<float>(FramesIn(kLeadSeconds))};
    led.samples.insert(led.samples.end(), roomy.samples.begin(), roomy.samples.end());
    const double rise = led.HalfwayUp(kLeadSeconds);
    trials[note.key] = {.lufs = lufs, .rise = std::isnan(rise) ? 0 : rise};
    if (instrument.IsDrum()) continue;
    Sound held =
        synth.Play(instrument, {{.length = kHeldSeconds, .key = note.key, .velocity = kTrialVelocity}}, Take::Trial);
    held.MakeMono();
    // A steady tone is where its first harmonics are strongest. A held note's recording may sweep through a deep
    // vibrato, whose strongest pitch is one end of it, and its pitch is then the mean of what it sweeps through.
    constexpr double kSweeps = 5;
    const size_t from = FramesIn(kSettledSeconds);
    const double strongest = StrongestCentsOff(held, from, held.Frames(), note.key);
    const double mean = Holds(instrument) ? MeanCentsOff(held, from, held.Frames(), note.key) : strongest;
    trials[note.key].cents = std::abs(mean - strongest) > kSweeps ? mean : strongest;
  }
  return trials;
}

// The sound font's recordings differ by 10 dB and more from key to key, which would tear holes in a tune. Each key is
// struck harder or softer by how it sounded alone.
void EvenOut(const std::map<int, Trial>& trials, Notes& notes) {
  constexpr double kMostDecibels = 6;
  constexpr double kDecibelsPerDecade = 40;  // of velocity
  constexpr int kHardest = 127;
  double sum = 0;
  for (const auto& note : notes) sum += trials.at(note.key).lufs;
  for (auto& note : notes) {
    const double lack = sum / static_cast<double>(notes.size()) - trials.at(note.key).lufs;
    const double factor = std::pow(10, std::clamp(lack, -kMostDecibels, kMostDecibels) / kDecibelsPerDecade);
    note.velocity = std::min(static_cast<int>(std::lround(note.velocity * factor)), kHardest);
  }
}

// A slow instrument starts early by what it takes to speak, and a quicker one a little late, so that all are heard on
// the beat as a prompt one is.
void Anticipate(const std::map<int, Trial>& trials, Notes& notes) {
  for (auto& note : notes) {
    const double early = std::min(note.start, trials.at(note.key).rise - kPromptRise);
    note.start -= early;
    note.length += early;
  }
}

// The cents by key that bring the recordings back in tune; one that is out by a cent or less is left as it is.
std::map<int, double> Tuning(const std::map<int, Trial>& trials) {
  constexpr double kInTune = 1;
  std::map<int, double> cents;
  for (const auto& [key, trial] : trials) {
    if (std::abs(trial.cents) > kInTune) cents[key] = -trial.cents;
  }
  return cents;
}

// In a plucked or struck part, a long note may sound a few cents off from what its key's trial found: it rings in the
// room. The keys of the long notes that sound alone are measured in the part as it was played and put right once
// more; true if any was out.
bool RetuneHeldAlone(const Sound& played, const Notes& notes, std::map<int, double>& cents) {
  constexpr double kHeld = 0.35, kClear = 0.05, kInTune = 1;
  Sound part = played;
  part.MakeMono();
  std::map<int, std::vector<double>> heard;
  for (const auto& note : notes) {
    const double from = note.start + kSettledSeconds;
    const bool alone = std::ranges::none_of(
        notes, [&](const Note& other) { return &other != &note && other.start < note.End() && other.End() > from; });
    if (alone && note.length > kHeld) {
      heard[note.key].push_back(CentreOf(part, FramesIn(from), FramesIn(note.End() - kClear), note.key));
    }
  }
  bool out = false;
  for (auto& [key, off] : heard) {
    std::ranges::nth_element(off, off.begin() + std::ssize(off) / 2);
    if (const double median = off[off.size() / 2]; std::abs(median) > kInTune) {
      cents[key] -= median;
      out = true;
    }
  }
  return out;
}

// Where a held note is heard at its pitch: past its attack or a slide into it, and clear of its release and of the
// next note. None for a note too short to have a steady part, one of less than 0.15 s as written, or one that another
// note of the part covers there: one that sounds with its fundamental or one of its first harmonics within a few
// semitones of this note's fundamental.
std::optional<std::pair<double, double>> SteadyPart(const Note& note, const Notes& notes) {
  constexpr double kShortest = 0.12;  // a note of 0.15 s as written, played up to 7 ms late and 25 ms short
  constexpr double kShare = 0.3, kNear = 3;
  constexpr int kHarmonics = 4;
  if (note.length < kShortest) return std::nullopt;
  const double margin = std::min(kSettledSeconds, kShare * note.length);
  const double from = note.start + margin, to = note.End() - margin;
  for (const Note& other : notes) {
    if (&other == &note || other.start >= to || other.End() <= from) continue;
    for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
      if (std::abs(other.key + kOctave * std::log2(harmonic) - note.key) < kNear) return std::nullopt;
    }
  }
  return std::pair(from, to);
}

// In a held part, a note may sound a few cents off from what its key's trial found: it swells and takes on vibrato,
// it rings in the room, and a short one hears only the start of its recording. Every key is measured in the part as
// it was played, over the steady parts of the notes in which it sounds clearly, short ones too, as they were meant to
// sound: how far each is out, by their mean. A note that reads further off than a recording ever is, is not heard as
// its key there and does not count.
std::map<int, double> HeldKeysOff(const Sound& played, const Notes& meant) {
  Sound part = played;
  part.MakeMono();
  std::map<int, std::pair<double, double>> heard;  // cents times seconds, and seconds
  for (const auto& note : meant) {
    if (const auto steady = SteadyPart(note, meant)) {
      const double off = MeanCentsOff(part, FramesIn(steady->first), FramesIn(steady->second), note.key);
      if (!(std::abs(off) <= kMostCents)) continue;
      const double seconds = steady->second - steady->first;
      heard[note.key].first += off * seconds;
      heard[note.key].second += seconds;
    }
  }
  std::map<int, double> off;
  for (const auto& [key, sums] : heard) off[key] = sums.first / sums.second;
  return off;
}

// Where a part comes in after a rest, what is heard first is the whole chord, or a stroke that rings in the room, not
// each key alone: a strum comes in string by string. Each such entry is measured in the part as it was played and
// moved so that it too is halfway up 6 ms after it was meant to be; true if any moved.
bool PlaceEntries(const Sound& played, const Notes& meant, Notes& notes) {
  constexpr double kRest = 0.5, kChord = 0.06, kNear = 0.002, kFarthest = 0.03;
  Sound part = played;
  part.MakeMono();
  std::vector<size_t> order(meant.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](size_t i) { return meant[i].start; });
  bool moved = false;
  double silentFrom = -kRest;
  for (size_t first = 0; first < order.size();) {
    const double start = meant[order[first]].start;
    size_t last = first;
    while (last < order.size() && meant[order[last]].start < start + kChord) ++last;
    if (start >= silentFrom + kRest) {
      const double late = part.HalfwayUp(start) - kPromptRise;
      if (std::isfinite(late) && std::abs(late) > kNear) {
        const double shift = std::clamp(late, -kFarthest, kFarthest);
        for (size_t i = first; i < last; ++i) {
          Note& note = notes[order[i]];
          const double early = std::min(note.start, shift);
          note.start -= early;
          note.length += early;
        }
        moved = true;
      }
    }
    for (size_t i = first; i < last; ++i) silentFrom = std::max(silentFrom, meant[order[i]].End());
    first = last;
  }
  return moved;
}

}  // namespace

const char* SoundFontFile() { return kSoundFont; }

Sound Synthesise(const Instrument& instrument, Notes notes) {
  Synth synth;
  const std::map<int, Trial> trials = Try(synth, instrument, notes);
  const Notes meant = notes;
  Anticipate(trials, notes);
  std::map<int, double> cents;
  if (!instrument.IsDrum()) {
    EvenOut(trials, notes);
    cents = Tuning(trials);
  }
  Sound sound = synth.Play(instrument, notes, Take::Final, cents);
  // A new synthesiser for each take after the first, whose reverb starts as the first one's did.
  if (!Holds(instrument)) {
    if (!instrument.IsDrum() && RetuneHeldAlone(sound, notes, cents)) {
      sound = Synth().Play(instrument, notes, Take::Final, cents);
    }
    if (!PlaceEntries(sound, meant, notes)) return sound;
    return Synth().Play(instrument, notes, Take::Final, cents);
  }
  // A held part is tuned by its notes where they are heard, which is where they were meant to be. A key whose notes
  // sound differently from take to take, or whose pitch leaps as its tuning passes some point, may not settle by
  // moving it by how far it was out. Each key keeps the nearest tuning that it has sounded flat at and sharp at, and
  // once it has both, is tried between them, nearer the one that was nearer; of a few takes, each key keeps the tuning
  // of the one in which it came nearest its pitch. The keys of a part sound apart, so one that will not settle does not
  // keep the others from their best take.
  constexpr int kTakes = 8;
  constexpr double kInTune = 1, kInside = 0.1;
  struct Tried {
    double off = INFINITY, cents = 0;
  };
  std::map<int, std::array<Tried, 2>> tried;  // the nearest tuning that sounded flat, and sharp
  for (int take = 1;; ++take) {
    bool settled = true;
    for (const auto& [key, off] : HeldKeysOff(sound, meant)) {
      auto& [flat, sharp] = tried[key];
      Tried& side = off < 0 ? flat : sharp;
      if (std::abs(off) < std::abs(side.off)) side = {off, cents[key]};
      if (std::abs(off) <= kInTune) continue;
      settled = false;
      if (!std::isfinite(flat.off) || !std::isfinite(sharp.off)) {
        cents[key] -= off;
        continue;
      }
      const double along = std::clamp(flat.off / (flat.off - sharp.off), kInside, 1 - kInside);
      cents[key] = flat.cents + along * (sharp.cents - flat.cents);
    }
    if (settled || take == kTakes) break;
    sound = Synth().Play(instrument, notes, Take::Final, cents);
  }
  for (const auto& [key, sides] : tried) {
    cents[key] = std::ranges::min(sides, {}, [](const Tried& side) { return std::abs(side.off); }).cents;
  }
  // The first take rang in the room of the trials, so the tuning kept is played afresh.
  sound = Synth().Play(instrument, notes, Take::Final, cents);
  if (!PlaceEntries(sound, meant, notes)) return sound;
  return Synth().Play(instrument, notes, Take::Final, cents);
}

}  // namespace bake::music
