/*
 * Checks that a café photo can be drawn again from its settings alone, pixel for pixel, whatever
 * the stage shows meanwhile. AddPhoto queues a photo, repeated calls of UpdatePhoto render it, and
 * its texture is then read back. OptimizePhotoDataTexture frees textures, so that a later render
 * has to start from the settings.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "game/music/CafeMusicPlayer.h"
#include "game/photo/PhotoAlbumManager.h"
#include "game/photo/PhotoManager.h"
#include "support/StageTest.h"

namespace Qb::Kivo {
namespace {

using Photo = std::shared_ptr<PhotoData>;

// Records the photos passed to its callback in order, repeats included.
struct Viewer : Component {
  void OnPhoto(const Photo& photo) { received.push_back(photo); }
  std::vector<Photo> received;
};

class CafePhotoTest : public support::StageTest {
 protected:
  static PhotoManager& Photos() { return *PhotoManager::Instance(); }

  void Pump() {
    // UpdatePhoto returns false when nothing is left to render.
    ASSERT_TRUE(StepUntil([] { return !Photos().UpdatePhoto(); }));
  }

  Pixels Rendered(const Photo& photo) {
    Photos().AddPhoto(photo);
    Pump();
    return photo->GetTexture2D(0)->ReadPixels();
  }

  static Photo WholeCafe(int place, PhotoManager::Objects objects = {}) {
    auto photo = std::make_shared<PhotoData>();
    photo->SetPhotoSetting(
        {.cameraFOV = 10.24f, .photoType = 2, .bgNo = place, .animetionDataList = std::move(objects)});
    return photo;
  }
};

TEST_F(CafePhotoTest, AShotIsWhatTheStageShowedAndRedrawsAfterARestartBesideAnotherCafe) {
  Build(FullCafe(1));
  Wait(0.7);
  stage.framedRig->SetLocalPosition(-2, 1);
  stage.framedRig->SetFOV(9);
  stage.framedRig->StartScreenCapture(nullptr, false, false);
  Step();
  // The direct capture is the reference for the shot and for its later redraw.
  const Pixels live = stage.framedRig->GetAndRemoveCaptureTexture(true)->ReadPixels();
  ASSERT_EQ((PixelSize{live.width, live.height}), (PixelSize{600, 400}));

  Photo shot;
  Photos().Shot([&](const Photo& photo) { shot = photo; }, *stage.framedRig, Cafe().GetPhotoDataAnimationDataList(), 1,
                false, false);
  Pump();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(shot->GetTexture2D(0)->ReadPixels() == live);
  PhotoAlbumManager::Instance()->AddPhoto(0, std::move(shot));
  PhotoAlbumManager::Instance()->SavePhotoAlbumFile(false);
  EXPECT_EQ(std::filesystem::file_size(DataFile("photoAlbumFile.sav")), 4826u);

  Restart();
  OpenStage();
  // Another café with other birds is on the stage now, so anything the redraw took from it would
  // change the pixels.
  Build(FullCafe(2, 10));
  Wait(2);
  const AudioSource& music = *CafeMusicPlayer::Instance()->audioSourceBGM;
  const double heard = music.PlaybackTime();
  ASSERT_TRUE(PhotoAlbumManager::Instance()->LoadPhotoAlbumFile());
  EXPECT_TRUE(Rendered(PhotoAlbumManager::Instance()->albumDataList[0].photoDataList.at(0)) == live);
  // Rendering the photo must not stop the music of the live café.
  EXPECT_GT(music.PlaybackTime(), heard);
  EXPECT_THAT(Cafe().scQbXmlCtrlCharacterObjectList[3]->m_data->AssetName(), testing::StartsWith("kivo_010"));
}

TEST_F(CafePhotoTest, EveryEffectShowsAtItsPhotoTimeAndRedrawsTheSame) {
  const Pixels bare = Rendered(WholeCafe(31));
  for (int effect = 0; effect < DataSet::GetEffectCount(); ++effect) {
    const Photo photo = WholeCafe(31, {*PhotoData::AnimationData::OfEffect(31, effect)});
    const Pixels picture = Rendered(photo);
    // Counts the pixels that differ from the empty café: not_equal_to gives 1 for each and plus
    // adds them up.
    const int changed = std::inner_product(bare.colors.begin(), bare.colors.end(), picture.colors.begin(), 0,
                                           std::plus(), std::not_equal_to());
    EXPECT_GT(changed, 3000) << effect;
    // Without this the second picture could come from the texture that is still there.
    Photos().OptimizePhotoDataTexture();
    EXPECT_TRUE(Rendered(photo) == picture) << effect;
  }
}

TEST_F(CafePhotoTest, EqualSettingsShareOneImageAndACallbackIsPendingOnce) {
  auto& viewer = Top().AddChild("Viewer").Add<Viewer>();
  const auto show = [&](const Photo& photo) {
    return Photos().AddPhoto(photo, PhotoCallback::Of<&Viewer::OnPhoto>(viewer));
  };
  const Photo first = WholeCafe(0);
  EXPECT_EQ(show(first), 0);
  // An equal photo with the same callback is already waiting, so the viewer is called once.
  EXPECT_EQ(show(WholeCafe(0)), 0);
  Pump();
  EXPECT_THAT(viewer.received, testing::ElementsAre(first));
  // The image is ready, so the callback comes without a Pump, and with the first photo, not the
  // new equal one.
  EXPECT_EQ(show(WholeCafe(0)), 0);
  EXPECT_THAT(viewer.received, testing::ElementsAre(first, first));
}

TEST_F(CafePhotoTest, ThinningAtAnyMomentOfARenderFreesTheRestAndStartsThatPhotoAgain) {
  const Pixels wanted = Rendered(WholeCafe(1));
  // Zero to three further frames pass before the thinning, so that it meets the render at
  // different stages.
  for (int frames = 0; frames < 4; ++frames) {
    Photos().OptimizePhotoDataTexture();
    const Photo dropped = WholeCafe(0), kept = WholeCafe(1);
    Rendered(dropped);
    Photos().AddPhoto(kept);
    Photos().UpdatePhoto();
    Step(frames);
    // The callback adds again what is to be kept; the rest loses its texture.
    Photos().OptimizePhotoDataTexture([&] { Photos().AddPhoto(kept); });
    EXPECT_TRUE(dropped->isPhotoNone() && !dropped->GetSprite(0));
    EXPECT_THAT(Photos().photoDataList, testing::ElementsAre(kept));
    EXPECT_TRUE(Rendered(kept) == wanted) << frames;
  }
}

TEST_F(CafePhotoTest, ADamagedSettingStillGivesAPicture) {
  const float nan = std::nanf("");
  // The place, object numbers and positions are out of range or not numbers, and a picture of full
  // width must still come out.
  const Photo photo = WholeCafe(
      -5, {{0, 9999, 0, 0}, {1, 3, 9999, -9999}, {1, 3, 0, 0, Vec3(nan)}, {2, 99}, {2, 0, 0, 32767}, {2, 1, 0, -1}});
  EXPECT_EQ(Rendered(photo).width, 1024);
  Photos().OptimizePhotoDataTexture();
  photo->photoSetting.cameraFOV = photo->photoSetting.cameraX = nan;
  EXPECT_EQ(Rendered(photo).width, 1024);
}

}  // namespace
}  // namespace Qb::Kivo
