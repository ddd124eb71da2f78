/*
 * Plays a Theremin on a strip of 25 keys by pressing, moving and releasing a finger, and checks
 * the pitch, the lit key and the fade of the sound. The fixture builds the strip and fills in the
 * component's fields by hand, and the tests then read its oscillator, audio source and images. The
 * last test needs no engine and fills samples straight from an oscillator.
 */
#include "game/music/Theremin.h"

#include "support/EngineTest.h"

namespace Qb::Kivo {
namespace {

constexpr float kKeyHeight = 60;
constexpr float kFirstKeyY = 240;

class ThereminTest : public support::EngineTest {
 protected:
  ThereminTest() {
    // The scope lasts for the whole constructor, so every field of the component is set before it
    // ends.
    const BuildScope scope;
    Node& canvas = Canvas::Create(Top(), "Canvas").GetNode();
    Node& strip = canvas.AddChild("Strip").Stretch(400, 0, 400, 0);
    strip.Add<Image>();
    theremin = &strip.Add<Theremin>();
    theremin->audioSource = &strip.Add<AudioSource>();
    theremin->touchImage = &strip.AddChild("Marker").Add<GroupAlpha>();
    // Keys go in from the lowest up, so the index in images is also the number of semitones that
    // At takes.
    for (int key = 0; key <= 24; ++key) {
      Node& node = strip.AddChild("Key").SetAnchor({0.5f, 0}).SetSize({100, kKeyHeight});
      theremin->images.push_back(&node.SetAnchoredPosition({0, At(key).y}).Add<Image>(kBlack));
    }
    for (Toggle*& toggle : theremin->toggles) toggle = &canvas.AddChild("Wave").Add<Toggle>();
  }

  static Vec2 At(float semitones) { return {540, kFirstKeyY + semitones * kKeyHeight}; }

  Theremin* theremin;
};

TEST_F(ThereminTest, ThePitchSnapsToKeysAndGlidesBetweenThem) {
  Step();
  Press(At(0));
  struct {
    float finger, hertz;
    // Key 0 sounds at 523.25 Hz and each semitone multiplies by 2^(1/12). A finger at 7.2 still
    // sounds key 7, and one at 7.4 gives 523.25 * 2^(7.3/12) = 797.7, as the glide starts late.
    // Beyond the ends the pitch stays at key 0 or key 24.
    bool keySevenLit;
  } const cases[] = {{7, 784, true},  {7.2f, 784, true},   {7.4f, 797.7f, false},
                     {9, 880, false}, {-3, 523.3f, false}, {27, 2093, false}};
  for (const auto& [finger, hertz, keySevenLit] : cases) {
    Move(At(finger));
    EXPECT_NEAR(theremin->GetOscillator().frequency, hertz, 0.2f) << finger;
    EXPECT_EQ(theremin->images[7]->GetColor() == kWhite, keySevenLit) << finger;
  }
}

TEST_F(ThereminTest, APressDuringTheFadeOutBringsTheSoundBack) {
  Step();
  Press(At(3));
  Step(5);
  Release(At(3));
  // The fade has begun but not ended, so the next press has to undo it.
  EXPECT_LT(theremin->audioSource->Volume(), 1);
  Press(At(3));
  Step(5);
  EXPECT_TRUE(theremin->GetOscillator().playing);
  EXPECT_EQ(theremin->audioSource->Volume(), 1);

  Release(At(3));
  Step(5);
  EXPECT_FALSE(theremin->GetOscillator().playing);
  EXPECT_FALSE(theremin->touchImage->GetNode().IsActive());
}

TEST(ThereminOscillator, AllWaveformsAreEquallyLoud) {
  for (int type = 0; type < 4; ++type) {
    Theremin::Oscillator oscillator{500, static_cast<Theremin::WaveType>(type), true};
    std::vector<float> samples(9600);
    oscillator.Fill(samples, 2);
    float power = 0;
    // Each square is divided by the sample count, so the sum is the mean power and its root the
    // effective level.
    for (const float sample : samples) power += sample * sample / samples.size();
    EXPECT_NEAR(std::sqrt(power), 0.05f, 0.001f) << type;
  }
}

}  // namespace
}  // namespace Qb::Kivo
