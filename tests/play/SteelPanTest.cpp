/*
 * Plays the steel pan by touch and checks the notes, the lights, the player's poses and the café
 * music around it. Open enters the café and reaches the pan through the sparrow's slot, so the
 * save must be written before it. Touches are placed by their offset from the middle of the pan,
 * and the notes are then read from the audio sources below the instrument player.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Image.h"
#include "game/anim/Qb_XmlAnim_Ctrl.h"
#include "game/music/CafeMusicPlayer.h"
#include "game/music/MusicalInstrumentPlayer.h"
#include "support/CafeTest.h"
#include "support/SavedGame.h"

namespace Qb::Kivo {
namespace {

using Pan = MusicalInstrumentPlayer;
using testing::ElementsAre;
using testing::HasSubstr;

class SteelPanTest : public support::CafeTest {
 protected:
  void Open() {
    EnterCafe();
    TapSlot(CafeData::kSparrowSlot);
    ASSERT_TRUE(Play("tap \"Steel pan\"\nwait 0.5"));
  }

  Node& Window() { return Top().At("CanvasMusicalInstrument/PanelWindow"); }
  Vec2 At(Vec2 fromMiddle) { return ScreenPosition(Window().At("PanelSteelPan")) + fromMiddle; }

  // The notes that were struck since the last call.
  static std::vector<std::string> TakeNotes() {
    std::vector<std::string> notes;
    for (AudioSource* source : Pan::Instance()->GetNode().GetAllBelow<AudioSource>()) {
      if (source->IsPlaying()) notes.push_back(source->Clip()->Name());
    }
    // Silencing the sources is what makes the next call start afresh. A note is seen only while it
    // still sounds, so a long wait before the call can lose it.
    Pan::Instance()->StopBGM();
    return notes;
  }
};

TEST_F(SteelPanTest, EachZoneSoundsItsNote) {
  support::SavedGame().Write();
  Open();
  // The outer notes lie on a ring of radius 330, a twelfth of a turn for each semitone. From C3 at
  // (0, -330), three semitones to Ds3 make a quarter turn to (330, 0), and B3 at (-165, -286) lies
  // 30 degrees to the other side of C3.
  const std::pair<Vec2, const char*> cases[] = {{{0, -330}, "_C3_"}, {{330, 0}, "_Ds3_"},    {{0, 330}, "_Fs3_"},
                                                {{-330, 0}, "_A3_"}, {{-165, -286}, "_B3_"}, {{0, 0}, "_C4_"}};
  for (const auto& [offset, note] : cases) {
    Tap(At(offset));
    EXPECT_THAT(TakeNotes(), ElementsAre(HasSubstr(note)));
  }
  // Radius 150 falls between the middle zone and the ring, and 480 falls outside the ring, so
  // neither may sound.
  for (const float radius : {150.f, 480.f}) Tap(At({radius, 0}));
  EXPECT_THAT(TakeNotes(), ElementsAre());

  const Image& light = Window().At<Image>("PanelSteelPan/List/Image (12)");
  Tap(At({0, 0}));
  Wait(0.5);
  EXPECT_NEAR(light.GetColor().a, 0.47f, 0.03f);
  Wait(0.5);
  EXPECT_EQ(light.GetColor().a, 0);
  // The result is dropped on purpose: this clears the C4 struck for the light, which could
  // otherwise be found next to the C5 below.
  TakeNotes();

  // A second finger holds the octave button while the first one taps, and the middle zone then
  // gives C5 in place of C4.
  Press(ScreenPosition(Window().At("ButtonOctave")), 1);
  Tap(At({0, 0}));
  EXPECT_THAT(TakeNotes(), ElementsAre(HasSubstr("_C5_")));
  EXPECT_EQ(Window().At<Image>("PanelSteelPan/ImageLines").GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  Release(ScreenPosition(Window().At("ButtonOctave")), 1);

  // Put away, the pan holds no sound; opened again, it has them all back.
  const auto loadedNotes = [] {
    return std::ranges::count_if(Pan::Instance()->GetNode().GetAllBelow<AudioSource>(),
                                 [](const AudioSource* source) { return source->Clip() != nullptr; });
  };
  EXPECT_EQ(loadedNotes(), 26);
  ASSERT_TRUE(Play("back\nwait 0.5"));
  EXPECT_EQ(loadedNotes(), 0);
  TapSlot(CafeData::kSparrowSlot);
  ASSERT_TRUE(Play("tap \"Steel pan\"\nwait 0.5"));
  EXPECT_EQ(loadedNotes(), 26);
  Tap(At({330, 0}));
  EXPECT_THAT(TakeNotes(), ElementsAre(HasSubstr("_Ds3_")));
}

TEST_F(SteelPanTest, LiftingOneFingerDoesNotStrikeTheOthersNoteAgain) {
  support::SavedGame().Write();
  Open();
  const auto pose = [] { return Pan::Instance()->suzumeAnime->GetActionNumber(); };
  Press(At({-330, 0}), 0);
  EXPECT_EQ(pose(), Pan::Anime_Speed1L);
  Press(At({330, 0}), 1);
  EXPECT_EQ(pose(), Pan::Anime_Speed2);
  // Taking both notes here also silences them, so whatever sounds after the release must have been
  // struck anew.
  EXPECT_EQ(TakeNotes().size(), 2u);

  Release(At({-330, 0}), 0);
  Wait(0.6);
  EXPECT_THAT(TakeNotes(), ElementsAre());
  EXPECT_EQ(pose(), Pan::Anime_Wait);
  // The finger that stayed down is still followed, and sliding it into another zone strikes that
  // zone's note.
  Move(At({0, 330}), 1);
  EXPECT_THAT(TakeNotes(), ElementsAre(HasSubstr("_Fs3_")));
}

TEST_F(SteelPanTest, TheTipShowsOnceAndLeavingBringsTheMusicBack) {
  support::SavedGame save;
  // Every bit but bit 5 is set, so only the tip that belongs to that bit is still unseen.
  save.Shared().system[KivoOtherSaveData::AdviceOpenFlag] = ~(1 << 5);
  save.Write();
  Open();
  for (int message = 0; message < 2; ++message) {
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_TRUE(Screens().scCanvasAdvice->canvasEnable) << message;
    ASSERT_TRUE(Play("tap 540 1850"));
  }
  ASSERT_TRUE(Play("wait 1\ntap /CanvasMusicalInstrument/PanelWindow/ButtonBGM\nwait 0.5"));
  EXPECT_FALSE(Screens().scCanvasAdvice->canvasEnable);
  EXPECT_LT(CafeMusicPlayer::Instance()->mixerBGMCafeVolume(), 0.001f);
  ASSERT_TRUE(Play("back\nwait 0.5"));
  EXPECT_EQ(CafeMusicPlayer::Instance()->mixerBGMCafeVolume(), 1);
}

}  // namespace
}  // namespace Qb::Kivo
