/*
 * Tests how asset names lead to bundle files, how bundles load and unload, and how music and
 * effects play from them. SetUp writes scrambled archives of silent clips into a temporary folder,
 * Start adds the loader and the sound manager, and Step runs frames by hand. Loading takes frames,
 * so a test makes a request, steps, and then looks at the result. The BundleFiles tests need no
 * fixture and check naming and scrambling alone.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/names/Texture_Names.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "framework/assets/AALoadSupport.h"
#include "framework/assets/TextureCacheManager.h"
#include "framework/audio/AudioManager.h"
#include "support/TempFolder.h"

namespace Qb::Kivo {
namespace {

using Status = Add_PortingDev_Asset::LoadStatus;

// Ten seconds of silence as a Sun audio file: offset, size, 16-bit encoding, rate and channels follow the magic.
std::vector<uint8_t> Sound() {
  // Ten seconds is longer than any test here steps, so a sound that has stopped was stopped and
  // did not run out. The size is 10 x 800 samples of 2 bytes.
  constexpr uint32_t kRate = 800, kSize = 10 * kRate * 2;
  std::vector<uint8_t> bytes = {'.', 's', 'n', 'd'};
  for (const uint32_t number : {24u, kSize, 3u, kRate, 1u}) {
    // Writes the highest byte first, as the format wants. Five numbers after the four bytes of the
    // magic make the 24 that the first number gives as offset.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(number >> shift));
  }
  bytes.resize(bytes.size() + kSize);
  return bytes;
}

// Start is kept apart from SetUp so that a test can damage a bundle before the loader opens it.
class AssetsAndSoundTest : public testing::Test {
 protected:
  void SetUp() override {
    // Covers the fixed bundles and the first two songs. A bundle that gets none of the names is
    // still written, as an empty archive, because the loader must find all the fixed ones.
    for (int index = 0; index < ASSET_AUDIO_BGM_START + 2; ++index) {
      std::vector<ArchiveItem> items;
      for (const char* name : {"se_a", "se_b", "bgm000_sample", "bgm001_sample", "bgm000_base", "bgm001_base"}) {
        if (GetAssetBundleIndex(name) == index) items.push_back({name, AssetKind::Audio, Sound()});
      }
      auto bytes = WriteArchive(items);
      // The same call scrambles and descrambles, so it turns the plain archive into what the
      // loader expects on disk.
      DescrambleBundleBytes(bytes);
      std::ofstream(assets.Folder() / GetAssetBundleFileName(index)) << std::string(bytes.begin(), bytes.end());
    }
  }

  void Start() {
    Node& managers = world.Top().AddChild("Managers");
    loader = &managers.Add<Add_PortingDev_Asset>();
    sound = &managers.Add<AudioManager>();
    Step(2);
  }

  void Step(int frames) {
    // One frame's share of sound at 60 frames a second, so Step(60) is a second. The assets step
    // before the world, which lets components see in the same frame what has just finished.
    std::vector<float> samples(Audio::kChannels * Audio::kSampleRate / 60);
    for (int i = 0; i < frames; ++i) {
      audio.Render(samples);
      audio.Step();
      assets.Step();
      world.Step();
    }
  }

  std::string Track() const {
    const auto& channel = sound->GetNode().At<AudioSource>();
    return channel.IsPlaying() ? channel.Clip()->Name() : "";
  }

  // The order matters: assets needs the path of folder, and world is destroyed first, while the
  // audio and the assets that its components use still exist.
  support::TempFolder folder;
  Audio audio;
  Assets assets{folder.Path(), true};
  World world;
  Add_PortingDev_Asset* loader = nullptr;
  AudioManager* sound = nullptr;
};

TEST(BundleFiles, TheNameChoosesTheBundle) {
  // -1 means that no bundle fits. Upper case is accepted for SE02_KETTEI but not for BGM003_base,
  // and a song needs more than one letter after its underscore, unlike bgm003_a.
  const std::pair<const char*, int> cases[] = {{"bgm003_sample", 0},  {"SE02_KETTEI", 1}, {"gsound_triangle", 1},
                                               {"texture_bg_000", 2}, {"XmlAnim_x", 3},   {"amb000_rever", 4},
                                               {"jingle00_dummy", 5}, {"bgm003_ab", 9},   {"bgm003_a", -1},
                                               {"BGM003_base", -1},   {"bg_000", -1},     {"", -1}};
  for (const auto& [name, index] : cases) EXPECT_EQ(GetAssetBundleIndex(name), index) << name;
}

TEST(BundleFiles, ScramblingUsesTwoKeysAndSparesTheLastByte) {
  std::vector<uint8_t> bytes(400);
  DescrambleBundleBytes(bytes);
  // The input is all zeros, so the output shows the pattern that is mixed in. It repeats after 28
  // bytes at the start, breaks at byte 32, and from there repeats every 7.
  EXPECT_EQ(bytes[31], bytes[3]);
  EXPECT_NE(bytes[32], bytes[4]);
  for (size_t i = 39; i < 399; ++i) ASSERT_EQ(bytes[i], bytes[i - 7]) << i;
  EXPECT_EQ(bytes[399], 0);
}

TEST(BundleFiles, AStretchDescramblesAsItDoesInTheWholeFile) {
  std::vector<uint8_t> whole(1000);
  for (size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<uint8_t>(i * 7);
  auto descrambled = whole;
  DescrambleBundleBytes(descrambled);
  // The pairs are offset and size. They include stretches across the change of key at byte 32, one
  // that ends early, whose last byte must not be spared, and the single last byte of the file,
  // which must.
  const std::pair<size_t, size_t> stretches[] = {{0, 1000}, {0, 10}, {5, 40}, {31, 2}, {33, 500}, {700, 300}, {999, 1}};
  for (const auto& [offset, size] : stretches) {
    std::vector<uint8_t> stretch(whole.begin() + offset, whole.begin() + offset + size);
    DescrambleBundleBytes(stretch, offset, whole.size());
    EXPECT_TRUE(std::ranges::equal(stretch, std::span(descrambled).subspan(offset, size))) << offset << " " << size;
  }
}

TEST_F(AssetsAndSoundTest, EveryRequestIsAnsweredInALaterFrame) {
  Start();
  // The failures differ: a name absent from an existing bundle, a prefix without a bundle, songs
  // without a file, and a name with path parts, which must not lead to se_a.
  const std::pair<const char*, bool> cases[] = {{"se_a", true},         {"bgm001_base", true},  {"se_missing", false},
                                                {"no_bundle", false},   {"bgm009_base", false}, {"bgm002_base", false},
                                                {"se_/../se_a", false}, {"bgm999_base", false}};
  for (const auto& [name, exists] : cases) {
    AALoadSupport cache;
    std::vector<bool> answers;
    const auto request = [&] { cache.Add<AudioClip>(name, [&](auto clip) { answers.push_back(clip != nullptr); }); };
    request();
    // Asked again while the first load is under way, the cache must answer both requests, and
    // neither before a later frame.
    request();
    EXPECT_TRUE(answers.empty() && cache.isLoadWaiting()) << name;
    Step(3);
    EXPECT_THAT(answers, testing::ElementsAre(exists, exists)) << name;
    EXPECT_FALSE(cache.isLoadWaiting()) << name;
    // A loaded clip is now answered at once from the cache, making three answers. A failure is not
    // kept, so this request starts a new load, which is still open when cache and answers go out
    // of scope; its callback must not run after that.
    request();
    EXPECT_EQ(answers.size(), exists ? 3u : 2u) << name;
    // The object is kept as an AudioClip, so asking for it as another type gives null.
    EXPECT_EQ(cache.Object<Texture>(name), nullptr);
  }
  Step(3);  // the caches are gone before their last requests finish
}

TEST_F(AssetsAndSoundTest, AnUnreadableFixedBundleIsNamed) {
  std::ofstream(assets.Folder() / "texture_assets_all") << "damaged";
  Start();
  EXPECT_FALSE(loader->IsAllAssetBundleLoaded());
  EXPECT_THAT(loader->UnreadableBundle(), testing::EndsWith("/texture_assets_all"));
}

TEST_F(AssetsAndSoundTest, LowMemoryKeepsOnlyTheSongUsedLast) {
  Start();
  loader->PreLoadBGM(0);
  // Song 1 is used after song 0, so it is the one that low memory spares. The fixed bundles stay
  // loaded as well.
  loader->LoadAssetAsync<AudioClip>("bgm001_base", [](auto) {});
  Step(3);
  ASSERT_EQ(loader->StatusOf(ASSET_AUDIO_BGM_START), Status::Already);
  loader->LowMemory();
  EXPECT_EQ(loader->StatusOf(ASSET_AUDIO_BGM_START), Status::NotYet);
  EXPECT_EQ(loader->StatusOf(ASSET_AUDIO_BGM_START + 1), Status::Already);
  EXPECT_TRUE(loader->IsAllAssetBundleLoaded());
}

TEST_F(AssetsAndSoundTest, TexturesArePreloadedFiftyAFrameOnceTheBundlesAreOpen) {
  Start();
  ASSERT_TRUE(loader->IsAllAssetBundleLoaded());
  auto& cache = world.Top().AddChild("Cache").Add<TextureCacheManager>();
  std::vector<int> requested{cache.fullLoadedIndex};
  // The bound of ten entries ends the loop should the preloading never finish.
  while (!cache.isFullLoaded && requested.size() < 10) {
    Step(1);
    requested.push_back(cache.fullLoadedIndex);
  }
  EXPECT_THAT(requested, testing::ElementsAre(0, 50, 100, 150, 200, 250, int{Texture_Names::TEXTURE_ENUM_MAX}));
  EXPECT_FALSE(cache.FullLoad());
  Step(3);
}

TEST_F(AssetsAndSoundTest, ATrackChangeFadesOutThenIn) {
  Start();
  sound->BGM_Play("bgm000_sample", 0);
  Step(3);
  sound->BGM_Play("bgm001_sample");
  Step(60);
  EXPECT_EQ(Track(), "bgm000_sample");
  // The old track sinks first, and the new clip takes over only after that. At the second reading,
  // 68 frames later, it is halfway up.
  EXPECT_NEAR(sound->BGM_GetBgmSourceVolume(), 0.1f, 0.01f);
  Step(68);
  EXPECT_EQ(Track(), "bgm001_sample");
  EXPECT_NEAR(sound->BGM_GetBgmSourceVolume(), 0.5f, 0.03f);

  sound->BGM_FadeOut();  // at the speed of the fade-in that is still running
  Step(70);
  EXPECT_TRUE(sound->BGM_isStop());
}

TEST_F(AssetsAndSoundTest, TheLastMusicRequestWins) {
  Start();
  sound->BGM_Play("bgm000_sample");
  // The clip is still loading, so the stop has to cancel a track that would otherwise start when
  // the load ends. The fade-out below must do the same.
  sound->BGM_Stop();
  Step(5);
  EXPECT_EQ(Track(), "");

  sound->BGM_Play("bgm001_sample");
  sound->BGM_FadeOut();
  Step(5);
  EXPECT_EQ(Track(), "");

  for (const bool stop : {false, true}) {
    sound->BGM_Play("bgm000_sample", 0);
    Step(3);
    sound->BGM_Play("bgm001_sample");
    Step(30);
    // Thirty frames into the change the old track is still fading. A stop must drop the waiting
    // track, and asking for the old one must bring it back. Both leave the volume at 1 for what
    // plays next.
    stop ? sound->BGM_Stop() : sound->BGM_Play("bgm000_sample");
    Step(120);
    EXPECT_EQ(Track(), stop ? "" : "bgm000_sample");
    EXPECT_EQ(sound->BGM_GetBgmSourceVolume(), 1);
  }
}

TEST_F(AssetsAndSoundTest, StoppingALoopAlsoCancelsOneThatIsLoading) {
  Start();
  sound->SE_PlayLoop("se_a");
  sound->SE_StopLoop();
  Step(3);
  EXPECT_FALSE(sound->IsPlayingSe("se_a"));

  sound->SE_PlayLoop("se_a");
  sound->SE_Play("se_b");
  Step(3);
  EXPECT_TRUE(sound->IsPlayingSe("se_a"));
  // Ends the loop alone; the effect that was played once goes on.
  sound->SE_StopLoop();
  EXPECT_FALSE(sound->IsPlayingSe("se_a"));
  EXPECT_TRUE(sound->IsPlayingSe("se_b"));
}

TEST_F(AssetsAndSoundTest, AnEvictedClipGoesOnPlaying) {
  Start();
  // With room for one clip, se_b pushes se_a out of the cache, but the source that plays se_a
  // still holds it.
  sound->SE_SetLoadMaxCount(1);
  sound->SE_Play("se_a");
  sound->SE_Play("se_b");
  Step(3);
  EXPECT_FALSE(sound->IsLoadedSe("se_a"));
  EXPECT_TRUE(sound->IsLoadedSe("se_b"));
  EXPECT_TRUE(sound->IsPlayingSe("se_a"));
}

}  // namespace
}  // namespace Qb::Kivo
