/*
 * Checks how the save files are laid out, protected, written beside the game, retried and
 * recovered. A payload is stored as four equal copies under one cipher, and loading needs two
 * copies that agree. Writes run in the background in the order asked, so a failure shows up a
 * frame later as a pending save, which a retry, a pause or the end of the game writes out. A file
 * that cannot be loaded is copied to a .bad name before it is replaced. The tests force these
 * cases with FileFault, by failing or delaying chosen operations.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/rc2.h>

#include "engine/assets/Assets.h"
#include "framework/audio/AudioManager.h"
#include "framework/save/SaveProtection.h"
#include "support/ModelTest.h"

namespace Qb::Kivo {
namespace {

using platform::FileFault;
using platform::FileOperation;

constexpr size_t kSharedSize = 48'448;
constexpr char kShared[] = "SD_SHARE.sav";
constexpr char kSharedBad[] = "SD_SHARE.sav.bad";

class SaveFilesTest : public support::ModelTest {
 protected:
  // With none of the game's code, and with the shipped password spelt out, since stored games depend on it.
  Bytes Decipher(std::string_view name) const {
    // The first 6 bytes become the key of 48 bits and the other 8 the starting block of the cipher
    // chain.
    uint8_t derived[14];
    PKCS5_PBKDF2_HMAC_SHA1("xeJZHunzHF6fo8uBCjDfPaiig", 25, AsBytes("LF2ODVUU2EwiVA1JkgQBs").data(), 21, 100, 14,
                           derived);
    RC2_KEY key;
    RC2_set_key(&key, 6, derived, 48);
    Bytes bytes = ReadData(name);
    // Deciphers in place and strips no padding, so the result is as long as the file.
    RC2_cbc_encrypt(bytes.data(), bytes.data(), std::ssize(bytes), &key, derived + 6, RC2_DECRYPT);
    return bytes;
  }

  Bytes SharedPayload() const { return Util::DecodeProtectBytes(ReadData(kShared)).value(); }
};

TEST_F(SaveFilesTest, TheSharedFileIsFourCopiesWithEveryBlockInItsPlace) {
  // Values are chosen to be told apart at their offsets, and several go to a later element of an
  // array so that a wrong element size shows as well.
  save->SetPoints(1234, 56).Seat(4, 9, 2).AddGift(7, PointType::kRainbow, 300);
  save->Cafe().selectMusic = 3;
  save->Cafe().kivoStateData[2].stayTime = 777;
  save->Cafe().isPlaying = true;
  save->Shared().SetGuestUName(1, "Bo");
  save->Shared().albumPageNum[149] = 8;
  save->saves.Sys_SetPlayerName("abc");
  save->Write();

  const Bytes plain = Decipher(kShared);
  ASSERT_EQ(plain.size(), 193'792u);
  for (size_t copy = 1; copy < 4; ++copy) {
    EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + kSharedSize, plain.begin() + copy * kSharedSize));
  }
  // The birds follow 457 bytes into the cafe block with 275 bytes each, so bird 2 starts at 404 +
  // 457 + 550 = 1411.
  constexpr int kCafe = 404, kBird = kCafe + 457 + 2 * 275, kOther = 30'738;
  const struct {
    int at, width, value;
  } fields[] = {{4 + 8 * 4, 4, 80},       {4 + 22 * 4, 4, 1},         {kCafe, 1, 1},
                {kCafe + 13, 4, 3},       {kCafe + 17 + 4 * 4, 4, 9}, {kCafe + 57 + 4, 4, 24},
                {kBird + 5, 4, 16},       {kBird + 17, 4, 4},         {kBird + 33 + 9, 1, 1},
                {kBird + 233, 1, 1},      {kBird + 243, 4, 777},      {kCafe + 27'957 + 3, 2, 7},
                {kCafe + 27'966, 2, 300}, {kCafe + 29'057, 1, 1},     {kCafe + 30'254, 4, -1},
                {kOther, 4, 1234},        {kOther + 520 + 9, 1, 1},   {kOther + 3160 + 122 + 2, 4, 0x0002'426F},
                {kOther + 16'256, 4, 1},  {47'890, 3, 0x0003'61},     {48'399, 1, 8}};
  // Numbers are read high byte first, so a name appears as its length and then its letters:
  // 0x0002'426F is length 2 and "Bo".
  for (const auto& [at, width, value] : fields) EXPECT_EQ(Util::ConnectRead(plain, at, width), value) << at;
}

TEST_F(SaveFilesTest, ThePrivateFileHoldsTheDailyBlock) {
  save->Daily().KyuukantyoBellCountEnd();
  save->Daily().KarasuCountEnd();
  save->Write();
  const Bytes plain = Decipher("SD_PRIVATE_1.sav");
  // Four copies of 1024 bytes.
  ASSERT_EQ(plain.size(), 4096u);
  EXPECT_EQ(Util::ConnectRead(plain, 8, 4), 1);
  EXPECT_EQ(plain[524 + 9], 3);
  EXPECT_EQ(plain[524 + 28], 2);
  EXPECT_EQ(Util::ConnectReadL(plain, 524 + 29, 8), support::kStartTimeMs);
  EXPECT_EQ(Util::ConnectRead(plain, 524 + 167, 2), 1);
}

TEST_F(SaveFilesTest, AGameComesBackWholeThroughDamageToOneCopy) {
  save->MakeRich().SeatBand().AddGift(3, PointType::kFeather, 12);
  save->Shared().SetTagUName(19, "はね");
  save->Daily().SetKaoSSData(4, {1.5f, -2, 0}, {0, 0, 90});
  save->Write();
  const KivoCafeSaveData cafe = save->Cafe();
  const KivoOtherSaveData shared = save->Shared();
  const KivoAutoSaveData daily = save->Daily();
  const SaveDataManager::SystemSlots slots = save->saves.m_sys_i;

  Bytes file = ReadData(kShared);
  // Exactly one cipher block. With chaining it spoils this block and the next in the first copy,
  // and the other three copies stay whole.
  std::fill_n(file.begin() + 1000, 8, 0);
  WriteData(kShared, file);

  auto& model = Reopen();
  model.saves.SystemSaveDataLoading();
  EXPECT_TRUE(model.saves.LoadPrivate());
  EXPECT_TRUE(model.game.Cafe() == cafe);
  EXPECT_TRUE(model.game.kivoOtherSave == shared);
  EXPECT_TRUE(model.game.kivoAutoSave == daily);
  EXPECT_EQ(model.saves.m_sys_i, slots);
  EXPECT_FALSE(platform::FileExists(DataFile(kSharedBad)));
}

TEST_F(SaveFilesTest, AFileThatFailsToLoadChangesNothingAndOutlivesTheNewGame) {
  save->Write();
  Bytes damaged = ReadData(kShared);
  // Three of four copies are damaged, so no two agree. The one whole copy is not enough, since
  // nothing confirms it.
  for (size_t copy = 0; copy < 3; ++copy) damaged[copy * kSharedSize + 1000] ^= 1;
  const Bytes newer = Util::EncodeProtectBytes(Bytes(kSharedSize + 64));
  const Bytes wiped(damaged.size());
  const std::pair<Bytes, std::string> cases[] = {
      {damaged, kSharedBad}, {{}, "SD_SHARE.sav.bad.2"}, {newer, "SD_SHARE.sav.bad.3"}, {wiped, "SD_SHARE.sav.bad.4"}};

  for (const auto& [file, keptAs] : cases) {
    WriteData(kShared, file);
    EXPECT_FALSE(save->saves.LoadShared());
    // The feathers in memory must not be touched by the failed load.
    EXPECT_EQ(save->Shared().GetPoint(PointType::kFeather), 620);
    EXPECT_TRUE(save->saves.DeleteSaveDataAll(true, true, true, 0));
    EXPECT_FALSE(SaveDataManager::CheckSaveDataExists(0) || SaveDataManager::CheckSaveDataExists(1));
  }
  // Checked after all the rounds, so that a later file that replaced an earlier copy would be
  // found out. Each new copy takes the next free number.
  for (const auto& [file, keptAs] : cases) {
    const platform::ReadResult kept = platform::ReadFile(DataFile(keptAs));
    EXPECT_TRUE(kept.Found() && kept.bytes == file) << keptAs;
  }
}

TEST_F(SaveFilesTest, AFileThatCouldNotBeKeptIsNotReplacedUntilItIs) {
  const Bytes damaged(64, 7);
  WriteData(kShared, damaged);
  {
    // Only the copy cannot be written. Deleting and saving must then refuse as well, because
    // either would destroy the one remaining original.
    const FileFault fullDisk(FileOperation::Write, kSharedBad);
    EXPECT_FALSE(save->saves.LoadShared());
    EXPECT_FALSE(save->saves.DeleteSaveData(0));
    EXPECT_FALSE(save->saves.SaveShared());
    EXPECT_EQ(ReadData(kShared), damaged);
  }
  EXPECT_TRUE(save->saves.SaveShared());
  EXPECT_EQ(ReadData(kSharedBad), damaged);
}

TEST_F(SaveFilesTest, AFailedSaveIsWrittenAfterAWhileOrAtAPauseOrAtTheEnd) {
  const std::function<void()> occasions[] = {[&] { Wait(Util::kSaveRetrySeconds + 1); }, [&] { Away(1); },
                                             [&] { Reopen(); }};
  // A byte, like the field it goes into.
  int8_t count = 0;
  for (const auto& occasion : occasions) {
    save->Daily().kyuukanBellUseNum = ++count;
    save->SetPoints(count, 0);
    {
      const FileFault fullDisk(FileOperation::Write);
      // The writes go on beside the game, and their failure is known by the next frame.
      EXPECT_TRUE(save->saves.SaveShared() && save->saves.SavePrivate());
      Step();
      EXPECT_TRUE(save->saves.HasPendingSaves());
      EXPECT_EQ(save->saves.PendingFailure().Error(), EIO);
      // The pause tries again and fails too. The load after it must give the unsaved state, not an
      // older file.
      Away(1);
      EXPECT_TRUE(save->saves.LoadShared());
      EXPECT_EQ(save->Shared().GetPoint(PointType::kFeather), count);
    }
    occasion();
    EXPECT_EQ(Util::ConnectRead(SharedPayload(), 30'738, 4), count);
    EXPECT_EQ(Decipher("SD_PRIVATE_1.sav").at(524 + 9), count);
  }
}

TEST_F(SaveFilesTest, ARetryNeverUndoesWhatCameAfterIt) {
  // A save only reports that it has begun, so its failure is known after WaitForWrites. The load
  // fails at once, since it has to write the file it does not find.
  const auto failing = [&](bool isSave, int fileNumber) {
    const FileFault fullDisk(FileOperation::Write);
    const bool begun = save->saves.SaveLoadProc(isSave, fileNumber);
    save->saves.WaitForWrites();
    EXPECT_TRUE(isSave ? save->saves.HasPendingSaves() : !begun);
  };
  // Each failure is followed by something newer: another save for file 0, a deletion for file 1
  // and a file from elsewhere for file 2. The flush must neither bring back the old content nor
  // recreate or overwrite a file.
  failing(true, 0);
  save->SetPoints(7, 0).saves.SaveShared();
  failing(true, 1);
  save->saves.DeleteSaveData(1);
  failing(false, 2);
  WriteData("SD_PRIVATE_2.sav", {1, 2, 3});

  EXPECT_TRUE(save->saves.FlushPendingSaves());
  EXPECT_EQ(Util::ConnectRead(SharedPayload(), 30'738, 4), 7);
  EXPECT_FALSE(SaveDataManager::CheckSaveDataExists(1));
  EXPECT_EQ(ReadData("SD_PRIVATE_2.sav"), (Bytes{1, 2, 3}));
}

TEST_F(SaveFilesTest, WritesBesideTheGameLandInTheOrderAskedAndBeforeItEnds) {
  // The first write is slow, as on a busy disk, so that what comes after it would overtake it if it could.
  std::vector<std::string> written;
  // Returning false lets the operation go ahead, so this only watches and delays. Files outside
  // the data folder are left out, as they would disturb the order.
  const FileFault slowFirstWrite([&](FileOperation operation, const std::filesystem::path& file) {
    if (operation != FileOperation::Write || file.parent_path() != options.folders.data) return false;
    if (written.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    written.push_back(file.filename());
    return false;
  });
  for (int points = 1; points <= 3; ++points) EXPECT_TRUE(save->SetPoints(points, 0).saves.SaveShared());
  EXPECT_TRUE(save->saves.SavePrivate());
  // This file is written by another path, yet it must come after the saves asked for before it.
  EXPECT_TRUE(SuzumeNameData::SetName("Wren"));
  Reopen();

  // Quitting writes files of its own after these.
  ASSERT_GE(written.size(), 5u);
  written.resize(5);
  EXPECT_THAT(written, testing::ElementsAre(kShared, kShared, kShared, "SD_PRIVATE_1.sav", "suzumeName.txt"));
  EXPECT_EQ(Util::ConnectRead(SharedPayload(), 30'738, 4), 3);
}

TEST_F(SaveFilesTest, SavesThatWaitForASlowDiskHoldUpNoOtherBackgroundWork) {
  std::promise<void> diskAnswers;
  const std::shared_future<void> answered = diskAnswers.get_future().share();
  // Holds back writes of the shared file until the promise is kept; other files pass.
  const FileFault stuckDisk([&](FileOperation operation, const std::filesystem::path& file) {
    if (operation == FileOperation::Write && file.filename() == kShared) answered.wait();
    return false;
  });
  // More saves wait than the game has threads for pictures and sounds.
  for (int points = 1; points <= 8; ++points) EXPECT_TRUE(save->SetPoints(points, 0).saves.SaveShared());
  std::atomic<bool> loaded = false;
  engine::Assets::Current().RunInBackground([&] { loaded = true; }, [] {});
  // Gives up after about two seconds, so that blocked background work fails the test and does not
  // hang it.
  for (int wait = 0; wait < 200 && !loaded; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(loaded);
  // Has to come before WaitForWrites, which could otherwise never return.
  diskAnswers.set_value();
  save->saves.WaitForWrites();
  EXPECT_EQ(Util::ConnectRead(SharedPayload(), 30'738, 4), 8);
}

// What the bench reports of a slow frame: a file operation that had to wait for a save under way says how long, and
// for which file.
TEST_F(SaveFilesTest, AWaitForASaveUnderWayIsRecordedWithTheFile) {
  const FileFault slowDisk([&](FileOperation operation, const std::filesystem::path& file) {
    if (operation == FileOperation::Write && file.filename() == kShared) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return false;
  });
  // Taking the record also empties it, so nothing from before is counted.
  Util::TakeWaitsForWritesBeside();
  EXPECT_TRUE(save->SetPoints(5, 0).saves.SaveShared());
  // Finds the shared file's write still under way, as that takes at least 300 milliseconds, and
  // has to wait for it.
  EXPECT_TRUE(Util::SaveDataFile("other", Bytes{1}));
  const Util::WriteWaits waited = Util::TakeWaitsForWritesBeside();
  EXPECT_EQ(waited.files, kShared);
  EXPECT_GT(waited.seconds, 0);
  EXPECT_TRUE(Util::TakeWaitsForWritesBeside().files.empty());
}

// Without the scripted runs' lockstep no frame waits for a write: how it went comes in with a frame after it is over.
TEST_F(SaveFilesTest, ALiveGameTakesInHowAWriteWentOnceItIsOver) {
  // The model goes before the runner it lives in, and the new runner exists before the new model.
  save.reset();
  runner->Quit();
  runner->Step();
  runner.emplace(std::nullopt);
  save.emplace();
  const auto stepUntil = [&](const std::function<bool()>& condition) {
    // The short sleep gives the background write time to finish; the limit on frames keeps a lost
    // result from looping forever.
    for (int frame = 0; frame < 10'000 && !condition(); ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  };

  {
    const FileFault fullDisk(FileOperation::Write, kShared, ENOSPC);
    EXPECT_TRUE(save->SetPoints(4321, 0).saves.SaveShared());
    EXPECT_TRUE(stepUntil([&] { return save->saves.HasPendingSaves(); }));
    EXPECT_TRUE(save->saves.PendingFailure().IsNoRoom());
  }
  EXPECT_TRUE(save->saves.SaveShared());
  EXPECT_TRUE(stepUntil([&] { return !save->saves.HasPendingSaves(); }));
  EXPECT_EQ(Util::ConnectRead(SharedPayload(), 30'738, 4), 4321);
}

// A file of a later version that grew from 1,024 bytes to 1,088, as private file 5.
class GrownFile : public SaveFiles {
 public:
  static constexpr int kNumber = 5, kEarlierSize = 1024, kSize = 1088;

  Bytes contents = Bytes(kSize);

  int GetSaveDataSize(bool /*save*/, int /*fileNumber*/) override { return kSize; }
  std::span<const int> GetEarlierSaveDataSizes(int /*fileNumber*/) override {
    static constexpr int kEarlier[] = {kEarlierSize};
    return kEarlier;
  }
  void DataReadWrite(bool save, int /*fileNumber*/, ByteSpan buffer) override {
    if (save) {
      std::ranges::copy(contents, buffer.begin());
    } else {
      // Reached only when a payload was accepted, so after a refused load the contents are still
      // zeros.
      std::ranges::copy(buffer, contents.begin());
    }
  }
};

TEST_F(SaveFilesTest, AShorterPayloadIsReadOnlyAsTheWholeOfAnEarlierLayout) {
  Bytes earlier(GrownFile::kEarlierSize);
  // The bytes run from 1 to 251 and repeat. The last one is 20, since 1023 % 251 = 19, so putting
  // 2 or 3 there below really changes it.
  for (size_t i = 0; i < earlier.size(); ++i) earlier[i] = static_cast<uint8_t>(i % 251 + 1);
  Bytes grown = earlier;
  // The 64 bytes that the earlier layout lacks read as zeros.
  grown.resize(GrownFile::kSize);
  // Two quarters of this file agree, and a quarter is as long as the earlier layout.
  Bytes mixed = earlier;
  // Quarters 1 and 3 stay equal, while 2 and 4 get another last byte. Two equal quarters would do
  // for the current size, but an earlier layout needs more agreement than that.
  for (const uint8_t other : {2, 0, 3}) {
    mixed.insert(mixed.end(), earlier.begin(), earlier.end());
    if (other != 0) mixed[mixed.size() - 1] = other;
  }
  const struct {
    Bytes file;
    bool loads;
  } cases[] = {{Util::EncodeProtectBytes(earlier), true},
               {Util::EncodeProtectBytes(Bytes(earlier.begin(), earlier.begin() + 512)), false},
               {Util::bytesToAESEncodeBytes(mixed, true).value(), false}};

  const std::string name = SaveFiles::CreateSaveDataFileName(GrownFile::kNumber) + ".sav";
  for (const auto& [file, loads] : cases) {
    SCOPED_TRACE(file.size());
    GrownFile grownFile;
    WriteData(name, file);
    EXPECT_EQ(grownFile.SaveLoadProc(false, GrownFile::kNumber), loads);
    EXPECT_EQ(grownFile.contents, loads ? grown : Bytes(GrownFile::kSize));
    const platform::ReadResult kept = platform::ReadFile(DataFile(name + ".bad"));
    EXPECT_EQ(kept.Found(), !loads);
    EXPECT_TRUE(loads || kept.bytes == file);
    std::filesystem::remove(DataFile(name + ".bad"));
  }
}

TEST_F(SaveFilesTest, AFileCutShortIsKeptAndPlayedOnWhenItStillHoldsTwoWholeCopies) {
  save->SetPoints(1234, 56).Daily().kyuukanBellUseNum = 2;
  save->Write();
  // Taken once while whole, as each round cuts from these.
  const Bytes files[] = {ReadData(kShared), ReadData("SD_PRIVATE_1.sav")};
  const struct {
    int number;
    size_t length;
    bool playedOn;
  } cases[] = {{0, 193'792 / 2, true},  {0, 193'792 / 4 * 3, true},
               {0, 193'792 / 4, false}, {0, 193'792 / 8, false},
               {0, 16, false},          {0, 8, false},
               {0, 100'003, true},      {1, 2048, true},
               {1, 1024, false}};
  for (const auto& [number, length, playedOn] : cases) {
    SCOPED_TRACE(fmt::format("file {} cut to {}", number, length));
    const std::string name = SaveFiles::CreateSaveDataFileName(number) + ".sav";
    const Bytes cut(files[number].begin(), files[number].begin() + length);
    WriteData(name, cut);
    std::filesystem::remove(DataFile(name + ".bad"));

    auto& model = Reopen();
    EXPECT_EQ(model.saves.SaveLoadProc(false, number), playedOn);
    // The cut file is kept even when the game plays on with it.
    EXPECT_EQ(ReadData(name + ".bad"), cut);
    const bool shared = number == SaveFiles::kSharedFile;
    EXPECT_EQ(model.game.kivoOtherSave.GetPoint(PointType::kFeather), shared && playedOn ? 1234 : 0);
    EXPECT_EQ(model.game.kivoAutoSave.kyuukanBellUseNum, !shared && playedOn ? 2 : 0);
    WriteData(name, files[number]);
  }
}

TEST_F(SaveFilesTest, AFirstStartRepairsTheVolumesThatTheTitleSavedAndAppliesThem) {
  auto& model = Reopen();
  auto& audio = Top().AddChild("Audio").Add<AudioManager>();
  EXPECT_TRUE(model.saves.LoadShared());
  // The slot for the music volume holds 0 in the file that the first load wrote.
  // SystemSaveDataLoading then turns it into 80, which the audio gets as 0.8.
  EXPECT_EQ(Util::ConnectRead(SharedPayload(), 4 + 8 * 4, 4), 0);

  model.saves.SystemSaveDataLoading();
  EXPECT_EQ(model.saves.m_sys_i[SaveDataManager::SYS_FIRST_PLAY], 1);
  EXPECT_NEAR(audio.BGM_GetVolume(), 0.8f, 1e-4);
  model.saves.Sys_SetSeVolume(25);
  EXPECT_NEAR(audio.SE_GetVolume(), 0.25f, 1e-4);
}

TEST_F(SaveFilesTest, LongTextsHarmNoNeighbour) {
  std::string name = "a";
  for (int i = 0; i < 50; ++i) name += "鳥";
  save->Shared().SetGuestUName(0, name);
  save->Shared().SetGuestUName(1, "next");
  // A name has room for 118 bytes. The first is 1 + 39 * 3 = 118 and ends on a whole character.
  // With one more letter, 2 + 38 * 3 = 116 is the most that splits none.
  save->Shared().SetTagUName(0, "b" + name);  // byte 118 falls inside a character
  save->Shared().albumPageNum[0] = 2;
  save->saves.Sys_SetPlayerName(std::string(400, 'x'));
  save->Write();

  auto& model = Reopen();
  ASSERT_TRUE(model.saves.LoadShared());
  EXPECT_EQ(model.game.kivoOtherSave.GetGuestUName(0), name.substr(0, 118));
  EXPECT_EQ(model.game.kivoOtherSave.GetGuestUName(1), "next");
  EXPECT_EQ(model.game.kivoOtherSave.GetTagUName(0), "b" + name.substr(0, 115));
  EXPECT_EQ(model.game.kivoOtherSave.albumPageNum[0], 2);
}

TEST_F(SaveFilesTest, NumbersThatNoTableKnowsAreReplacedOnLoading) {
  save->SeatBand().AddGift(99, PointType::kFeather, 5);
  KivoCafeSaveData& cafe = save->Cafe();
  cafe.bgID = 31;
  cafe.selectMusic = 400;
  cafe.system[KivoCafeSaveData::FoodID] = 9;
  cafe.SetCollectionKivoIDIndex(28);
  cafe.setItem[3] = 35;
  // Bird 0 uses an item that does not exist and bird 1 a place that does not exist; bird 50
  // repeats bird 2. After loading, only bird 2 is still there.
  cafe.kivoStateData[0].playItemNumber = 35;
  cafe.kivoStateData[1].playPos = 8;
  cafe.kivoStateData[50] = cafe.kivoStateData[2];
  save->Write();

  ASSERT_TRUE(save->saves.LoadShared());
  EXPECT_EQ(std::tuple(cafe.bgID, cafe.selectMusic, cafe.GetFoodID(), cafe.setItem[3], cafe.GetCollectionKivoIDIndex()),
            std::tuple(0, 0, -1, -1, -1));
  for (const int bird : {0, 1, 2, 50}) EXPECT_EQ(cafe.kivoStateData[bird].IsPresent(), bird == 2) << bird;
  EXPECT_EQ(cafe.oreiDataList[0].guestID, 0);
}

TEST_F(SaveFilesTest, AnySharedFileThatLoadsCanBePlayedOn) {
  Random noise(3);
  for (int round = 0; round < 20; ++round) {
    save->SeatBand().Write();
    Bytes payload = SharedPayload();
    // Round 0 stays unchanged, and each later one spoils up to 100 bytes more, from the cafe
    // block's start at 404 onward. Encoding again makes all copies agree, so loading has to cope
    // with the values themselves.
    for (int i = 0; i < 100 * round; ++i) payload[noise.Range(404, 9000)] = static_cast<uint8_t>(noise.Next());
    WriteData(kShared, Util::EncodeProtectBytes(payload));
    ASSERT_TRUE(save->saves.LoadShared());

    EXPECT_TRUE(CafeConversions::CreateInvitationCafeDataFromInvitationBytes(save->Invitation()));
    // These calls use the loaded numbers as indexes and have no expectations of their own; it is
    // enough that they finish.
    save->Cafe() = save->game.UpdateCafeData(save->Cafe(), 6000);
    save->game.useKivobue(save->Cafe());
    save->game.goHomeAllPos(save->Cafe());
    save->Cafe().OreiDataUketoriAll();
  }
}

TEST_F(SaveFilesTest, TheSparrowKeepsItsNameThroughEmptyAndFailedWrites) {
  EXPECT_EQ(SuzumeNameData::Name(), "");
  EXPECT_TRUE(SuzumeNameData::SetName("ちゅん"));
  // An empty name is not stored, so the one before it stays.
  SuzumeNameData::SetName("");
  {
    const FileFault fault(FileOperation::Write);
    EXPECT_FALSE(SuzumeNameData::SetName("Pip"));
  }
  EXPECT_EQ(SuzumeNameData::Name(), "ちゅん");
  // A name that cannot be read comes back as empty, not as an error.
  const FileFault fault(FileOperation::Read);
  EXPECT_EQ(SuzumeNameData::Name(), "");
}

TEST(AppVersion, BecomesOneNumber) {
  // Major times a million plus minor times a thousand plus the third number. Without a third, the
  // result is one below its zero: 1.4 gives 1,004,000 - 1. A fourth number is allowed but ignored,
  // and what cannot be parsed sets -1.
  const std::pair<const char*, int> cases[] = {
      {"1.4", 1'003'999}, {"1.4.2", 1'004'002}, {"2.0.0.7", 2'000'000}, {"1", -1},
      {"1.2.", -1},       {"1.x", -1},          {"1.2.3.4.5", -1},      {"", -1}};
  for (const auto& [text, expected] : cases) {
    int number = 0;
    EXPECT_EQ(SaveDataManager::ParseVersion(text, number), expected != -1) << text;
    EXPECT_EQ(number, expected) << text;
  }
}

}  // namespace
}  // namespace Qb::Kivo
