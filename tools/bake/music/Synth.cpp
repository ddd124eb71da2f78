#include "bake/music/Synth.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <complex>
#include <memory>
#include <mutex>
#include <numbers>

namespace bake::music {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double kTailSeconds = 3;
constexpr double kControlStep = 0.01;  // seconds between the points of a swell or a slide
constexpr int kVibrato = 1, kExpression = 11, kReverbSend = 91;
constexpr int kFullExpression = 127;
constexpr int kNoBend = 8192;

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

// What one key sounds like when it is tried alone: its loudness in LUFS, how long it takes to come halfway up and
// how far its recording is out of tune, in cents.
struct Trial {
  double lufs = 0;
  double rise = 0;
  double cents = 0;
};

// Where the first harmonics of a held key are strongest, once it has settled.
double CentsOff(const Sound& held, int key) {
  constexpr double kSettled = 0.1, kMostCents = 40, kCoarse = 4;
  constexpr int kHarmonics = 3;
  const double hertz = 440 * std::exp2((key - 69) / 12.0);
  const auto strength = [&](double cents) {
    double sum = 0;
    for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
      const double step = 2 * std::numbers::pi * harmonic * hertz * std::exp2(cents / 1200) / kSampleRate;
      if (step >= std::numbers::pi) break;
      const auto turn = std::polar(1.0, step);
      std::complex<double> wave;
      for (size_t i = FramesIn(kSettled); i < held.Frames(); ++i) {
        wave = wave * turn + static_cast<double>(held.samples[i]);
      }
      sum += std::abs(wave);
    }
    return sum;
  };
  const auto strongest = [&](double from, double to, double step) {
    double best = from, most = strength(from);
    for (double cents = from + step; cents <= to; cents += step) {
      if (const double now = strength(cents); now > most) std::tie(best, most) = std::pair(cents, now);
    }
    return best;
  };
  const double near = strongest(-kMostCents, kMostCents, kCoarse);
  return strongest(near - kCoarse, near + kCoarse, kCoarse / 8);
}

// Seconds from the start of a note to where it is halfway up.
double RiseOf(const Sound& trial) {
  constexpr double kWindow = 0.005;
  const size_t window = FramesIn(kWindow);
  std::vector<double> envelope;
  for (size_t i = 0; i + window <= trial.Frames(); i += window / 5) {
    double sum = 0;
    for (size_t j = i; j < i + window; ++j) sum += trial.samples[j] * trial.samples[j];
    envelope.push_back(std::sqrt(sum / static_cast<double>(window)));
  }
  if (envelope.empty()) return 0;
  const double half = std::ranges::max(envelope) / 2;
  const auto reached = std::ranges::find_if(envelope, [half](double level) { return level >= half; });
  return SecondsAt((reached - envelope.begin()) * (window / 5) + window / 2);
}

std::map<int, Trial> Try(Synth& synth, const Instrument& instrument, const Notes& notes) {
  constexpr double kTrialSeconds = 0.25, kHeldSeconds = 0.6;
  constexpr int kTrialVelocity = 85;
  std::map<int, Trial> trials;
  for (const auto& note : notes) {
    if (trials.contains(note.key)) continue;
    Sound trial =
        synth.Play(instrument, {{.length = kTrialSeconds, .key = note.key, .velocity = kTrialVelocity}}, Take::Trial);
    trial.MakeMono();
    const double lufs = trial.Loudness();
    if (!std::isfinite(lufs)) throw std::runtime_error(fmt::format("key {} is silent", note.key));
    trials[note.key] = {.lufs = lufs, .rise = RiseOf(trial)};
    Sound held =
        synth.Play(instrument, {{.length = kHeldSeconds, .key = note.key, .velocity = kTrialVelocity}}, Take::Trial);
    held.MakeMono();
    trials[note.key].cents = CentsOff(held, note.key);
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

// A slow instrument starts early by what it takes to speak, so that it is heard on the beat as a prompt one is.
void Anticipate(const std::map<int, Trial>& trials, Notes& notes) {
  constexpr double kPromptRise = 0.006;
  for (auto& note : notes) {
    const double early = std::min(note.start, std::max(0.0, trials.at(note.key).rise - kPromptRise));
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

}  // namespace

const char* SoundFontFile() { return kSoundFont; }

Sound Synthesise(const Instrument& instrument, Notes notes) {
  Synth synth;
  if (instrument.IsDrum()) return synth.Play(instrument, notes, Take::Final);
  const std::map<int, Trial> trials = Try(synth, instrument, notes);
  Anticipate(trials, notes);
  EvenOut(trials, notes);
  return synth.Play(instrument, notes, Take::Final, Tuning(trials));
}

}  // namespace bake::music
