/*
 * Checks sound by the samples that come out of Audio::Render and Limiter::Process. AudioTest
 * places sources in a World and listens through Hear, which renders interleaved stereo and returns
 * one channel. Rendered time runs on from one Hear to the next, so the lengths of earlier calls
 * count in a test's sums. The limiter tests feed a Limiter directly, in calls of various sizes.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kRate = Audio::kSampleRate;
constexpr float kLevel = 0.25f;

float Peak(std::span<const float> samples) {
  // The projection finds the sample of the largest magnitude but returns it with its sign, hence
  // the outer abs. The span must not be empty.
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

class AudioTest : public testing::Test {
 protected:
  // `sounding` frames at kLevel, then silence.
  static std::shared_ptr<AudioClip> Pulse(int frames, int sounding, float level = kLevel) {
    std::vector<int16_t> samples(frames);
    std::fill_n(samples.begin(), sounding, static_cast<int16_t>(level * 32768));
    return std::make_shared<AudioClip>("pulse", samples, 1, kRate);
  }

  AudioSource& Source(std::shared_ptr<AudioClip> clip) {
    auto& source = world.Top().AddChild("Source").Add<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
  }

  // Audio is stepped before rendering and again after it, so that a test can change a source just
  // before the call and read IsPlaying or PlaybackTime just after it.
  std::vector<float> Hear(double seconds, int channel = 0) {
    std::vector<float> both(2 * std::lround(seconds * kRate)), one;
    audio.Step();
    audio.Render(both);
    audio.Step();
    // Samples alternate between left and right, so `channel` 0 picks the left side and 1 the
    // right.
    for (size_t i = channel; i < both.size(); i += 2) one.push_back(both[i]);
    return one;
  }

  Audio audio;
  World world;
};

TEST_F(AudioTest, SourcesScheduledTogetherStartOnOneSampleAndStayInStep) {
  constexpr int kLoop = 4411, kStart = 10007, kLimiterDelay = 64;
  auto& first = Source(Pulse(kLoop, 1));
  auto& second = Source(Pulse(kLoop, 1));
  for (auto* source : {&first, &second}) {
    source->SetLoop(true);
    source->PlayAt(static_cast<double>(kStart) / kRate);
  }
  // A tenth of a second is 4410 frames, well before the start at 10007. A scheduled source counts
  // as playing while it waits, but its playback time stays at 0.
  EXPECT_EQ(Peak(Hear(0.1)), 0);
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_EQ(first.PlaybackTime(), 0);

  const auto heard = Hear(0.9);
  std::vector<int> clicks;
  for (int i = 0; i < std::ssize(heard); ++i) {
    if (std::abs(heard[i]) < 0.01f) continue;
    // Each mono source gives kLevel * sqrt(2) / 2 on a side, so two on the same sample add up to
    // kLevel * sqrt(2). A source that was one sample off would show up as two clicks of half that
    // height.
    EXPECT_NEAR(heard[i], std::numbers::sqrt2_v<float> * kLevel, 0.01f);
    // The frames of the first Hear are added, to count from the start of the rendering.
    clicks.push_back(i + kRate / 10);
  }
  // The eighth click is due at 10007 + 7 * 4411 = 40884, and a ninth at 45295 would be past the
  // 44100 frames rendered.
  ASSERT_EQ(clicks.size(), 8u);
  EXPECT_TRUE(clicks[0] >= kStart && clicks[0] < kStart + kLimiterDelay) << clicks[0];
  EXPECT_EQ(clicks[7] - clicks[0], 7 * kLoop);
  // (44100 - 10007) % 4411 is 3216 frames into the loop.
  EXPECT_NEAR(second.PlaybackTime() * kRate, (kRate - kStart) % kLoop, 0.5);
}

TEST_F(AudioTest, LevelFollowsVolumeGroupsMuteAndDistance) {
  auto& source = Source(Pulse(kRate, kRate));
  source.group = &audio.GetMixer().Group("Cafe", "BGM");
  source.SetLoop(true);
  source.SetVolume(0.5f);
  source.Play();
  // A mono clip in the middle keeps its power: half of it on each side.
  const float side = kLevel * std::numbers::sqrt2_v<float> / 2;
  EXPECT_NEAR(Hear(0.1).back(), side / 2, 1e-3);

  audio.GetMixer().SetParameter("BGMVolume", ToDecibels(0.5f));
  EXPECT_NEAR(Hear(0.1).back(), side / 4, 1e-3);

  source.positional = true;
  source.minDistance = 5;
  // Twice the minimum distance halves the level, 5 / 10. Straight above the listener, both sides
  // stay equal.
  source.GetNode().SetLocalPosition({0, 10, 0});
  EXPECT_NEAR(Hear(0.1).back(), side / 8, 1e-3);
  source.GetNode().SetLocalPosition({10, 0, 0});
  // The two sides come from successive stretches of time, which can be compared because the looped
  // clip has a constant level.
  const float left = Hear(0.1, 0).back(), right = Hear(0.1, 1).back();
  EXPECT_GT(right, 1.3f * left);
  EXPECT_GT(left, 0.3f * right);

  source.SetMute(true);
  EXPECT_EQ(Hear(0.1).back(), 0);
}

TEST_F(AudioTest, EffectsRingOnAfterTheClipHasEnded) {
  const std::function<void(AudioSource&)> effects[] = {[](AudioSource& source) { source.reverb.emplace(); },
                                                       [](AudioSource& source) { source.chorus.emplace(); },
                                                       [](AudioSource& source) { source.echo.emplace(); },
                                                       [this](AudioSource& source) {
                                                         source.positional = true;
                                                         // This reverb belongs to `audio` rather than to the
                                                         // source and stays on, so it comes last in the list.
                                                         audio.sceneReverb.emplace();
                                                       }};
  for (const auto& apply : effects) {
    // The clip lasts 220 frames and the Hear after Play renders 441, so whatever is heard later
    // can only be the effect's tail.
    auto& source = Source(Pulse(kRate / 200, 50));
    apply(source);
    source.Play();
    Hear(0.01);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_GT(Peak(Hear(0.3)), 1e-3f) << &apply - effects;
    // Destroying the source must take its tail with it. The short Hear lets what is already on its
    // way run out before silence is measured.
    source.GetNode().Destroy();
    world.Step();
    Hear(0.01);
    EXPECT_LT(Peak(Hear(0.1)), 1e-5f);
  }
}

TEST_F(AudioTest, TheLimiterHoldsALoudMixInRange) {
  for (int i = 0; i < 12; ++i) Source(Pulse(kRate, kRate, 1)).Play();
  // The lower bound makes sure that the limiter turns the mix down no further than it has to.
  EXPECT_THAT(Peak(Hear(0.5)), testing::AllOf(testing::Gt(0.9f), testing::Le(Limiter::kCeiling)));
}

// A sine of 440 Hz at `level`, from `frame` on.
std::vector<float> Sine(int frames, float level, int frame = 0) {
  std::vector<float> samples;
  // Every value goes in twice, once for each channel. Counting from `frame` lets stretches be
  // joined without a jump in phase.
  for (int i = frame; i < frame + frames; ++i) samples.insert(samples.end(), 2, level * std::sin(0.0626894f * i));
  return samples;
}

// The input in calls of `sizes` frames in turn, and what came out.
std::vector<float> Limit(Limiter& limiter, std::vector<float> samples, std::span<const int> sizes) {
  // The samples are changed in place. The last call gets whatever is left, which may be fewer
  // frames than its size.
  std::span<float> rest(samples);
  for (size_t call = 0; !rest.empty(); ++call) {
    const size_t size = std::min<size_t>(2 * sizes[call % sizes.size()], rest.size());
    limiter.Process(rest.first(size));
    rest = rest.subspan(size);
  }
  return samples;
}

TEST(LimiterTest, AQuietMixComesOutUntouchedALookAheadLate) {
  // The result must not depend on how the stream is cut into calls, so the sizes run from a single
  // frame to 4096 and one set mixes them.
  const std::vector<int> calls[] = {{1}, {37, 512, 3}, {735}, {44}, {4096}};
  // Peaks right at the ceiling are the loudest input that must still pass unchanged.
  const std::vector<float> quiet = Sine(20000, Limiter::kCeiling);
  for (const auto& sizes : calls) {
    Limiter limiter(2);
    const std::vector<float> heard = Limit(limiter, quiet, sizes);
    // The delay is filled with silence, two samples for each frame of look-ahead.
    ASSERT_TRUE(std::all_of(heard.begin(), heard.begin() + 2 * Limiter::kLookAhead, [](float s) { return s == 0; }));
    EXPECT_TRUE(
        std::equal(quiet.begin(), quiet.end() - 2 * Limiter::kLookAhead, heard.begin() + 2 * Limiter::kLookAhead))
        << sizes.front();
  }
}

TEST(LimiterTest, ALoudStretchIsLoweredSmoothlyAndThenLeftAlone) {
  constexpr int kQuiet = 10000, kLoud = 20000;
  constexpr float kQuietLevel = 0.5f;
  const std::vector<int> calls[] = {{1}, {37, 512, 3}, {735}};
  // A quiet sine that jumps to sixteen times full scale and later falls back for a second.
  std::vector<float> input = Sine(kQuiet, kQuietLevel);
  for (const auto& [frames, level] : {std::pair(kLoud, 16.f), std::pair(kRate, kQuietLevel)}) {
    const std::vector<float> more = Sine(frames, level, static_cast<int>(input.size() / 2));
    input.insert(input.end(), more.begin(), more.end());
  }
  for (const auto& sizes : calls) {
    Limiter limiter(2);
    const std::vector<float> heard = Limit(limiter, input, sizes);
    EXPECT_LE(Peak(heard), Limiter::kCeiling);
    EXPECT_GT(Peak(std::span(heard).subspan(2 * kQuiet, 2 * kLoud)), 0.95f);
    // The gain moves by at most its whole range over the look-ahead in a frame, so there is no click.
    float gain = 1, steepest = 0;
    size_t last = 0;
    for (size_t i = 2 * Limiter::kLookAhead; i < heard.size(); i += 2) {
      const float in = input[i - 2 * Limiter::kLookAhead];
      // Near a zero crossing the quotient of output and input says little about the gain, so these
      // frames are skipped.
      if (std::abs(in) < 0.1f) continue;
      ASSERT_EQ(heard[i], heard[i + 1]);
      // The change is divided by the frames since the last measured one. Indices count samples,
      // two a frame: from 200 to 206 is three frames, and 2 / 6 gives the third.
      steepest = std::max(steepest, std::abs(heard[i] / in - gain) * 2 / static_cast<float>(i - last));
      gain = heard[i] / in;
      last = i;
    }
    EXPECT_LT(steepest, 1.5f / Limiter::kLookAhead) << sizes.front();
    // Well after the loud stretch the mix is heard as it was mixed again.
    const size_t back = 2 * (kQuiet + kLoud + kRate / 2);
    EXPECT_TRUE(std::equal(input.begin() + back - 2 * Limiter::kLookAhead, input.end() - 2 * Limiter::kLookAhead,
                           heard.begin() + back))
        << sizes.front();
  }
}

TEST_F(AudioTest, AGeneratorKeepsItsOwnPitch) {
  constexpr int kGeneratorRate = 48000, kHertz = 500;
  auto& source = Source(nullptr);
  source.SetGenerator(
      [frame = 0](std::span<float> samples, int channels) mutable {
        for (size_t i = 0; i < samples.size(); i += channels) {
          samples[i] = kLevel * std::sin(6.2831853f * kHertz * frame++ / kGeneratorRate);
        }
      },
      kGeneratorRate);
  source.Play();
  // The start is rendered but left out of the count.
  Hear(0.1);
  const auto heard = Hear(1);
  int rises = 0;
  // A sine rises through zero once in each period. Played at the output's 44100 without
  // conversion, the generator would give about 459 rises instead of 500. A period cut off at
  // either end accounts for the tolerance of one.
  for (size_t i = 1; i < heard.size(); ++i) rises += heard[i - 1] < 0 && heard[i] >= 0;
  EXPECT_NEAR(rises, kHertz, 1);
}

}  // namespace
}  // namespace engine
