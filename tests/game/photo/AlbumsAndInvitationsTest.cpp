/*
 * Drives the photo albums and the invitation lists through the model, then reads and rewrites
 * their save files at fixed byte offsets. The fixtures hold references into the model they start
 * with; after a restart the tests go on with the model that Reopen returns. A file that is not
 * taken in whole has to survive as a .bad copy before anything replaces it. FileFault makes file
 * operations fail for as long as it lives, so its scope marks how long the trouble lasts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ModelTest.h"

namespace Qb::Kivo {
namespace {

using platform::FileFault;
using platform::FileOperation;
using testing::ElementsAre;
using AlbumData = PhotoAlbumManager::AlbumData;

constexpr char kAlbumFile[] = "photoAlbumFile.sav";
constexpr char kInvitationFile[] = "invitationPackFile.sav";
constexpr int kMade = PhotoInvitationManager::InvitationTypeCreate;
constexpr int kReceived = PhotoInvitationManager::InvitationTypePresent;
// 150 albums with a header of 12 bytes each.
constexpr size_t kEmptyAlbums = 1800;
// A tag of 4 bytes and the photo's slot of 3022.
constexpr size_t kPerPhoto = 3026;

class Albums : public support::ModelTest {
 protected:
  // Five photos, each tagged with its own number.
  void Fill(int bestShot) {
    // Emptying the album also clears its best shot. Otherwise choosing the same photo in a second
    // Fill would take the choice back.
    album = {};
    save->AddPhotos(0, 5);
    for (int i = 0; i < 5; ++i) PhotoAlbumManager::SetPhotoTag(album, i, i);
    albums.SetPhotoBestIndex(0, bestShot);
  }
  // Worked out from the length alone: 4826 bytes give (4826 - 1800) / 3026 = 1. The file must have
  // at least 1800 bytes, as the subtraction is unsigned.
  int PhotosOnDisk() const { return static_cast<int>((ReadData(kAlbumFile).size() - kEmptyAlbums) / kPerPhoto); }
  void AddAndRequestSave() {
    save->AddPhotos(0);
    albums.SavePhotoAlbumFileSaveDelayEnable();
  }

  PhotoAlbumManager& albums = save->albums;
  AlbumData& album = albums.albumDataList[0];
};

TEST_F(Albums, TagsAndTheBestShotStayWithTheirPhotos) {
  const std::function<void(int, int)> changes[] = {[&](int a, int b) { albums.MovePhoto(0, a, b); },
                                                   [&](int a, int b) { albums.SwapPhoto(0, a, b); },
                                                   [&](int a, int) { albums.DeletePhotoByIndex(0, a); }};
  for (const auto& change : changes) {
    // Runs through all pairs of the five indexes: 13 gives a = 2 and b = 3. Each tag starts as its
    // photo's index, so it later tells where the photo stood before the change.
    for (int pair = 0; pair < 25; ++pair) {
      Fill(2);
      const auto before = album.photoDataList;
      change(pair / 5, pair % 5);
      for (int i = 0; i < album.GetPhotoCount(); ++i) {
        ASSERT_EQ(album.photoDataList[i], before[album.photoTagList[i]]) << pair;
        // Holds in both directions: the best shot is where tag 2 is and nowhere else. If photo 2
        // was deleted, no index may match.
        ASSERT_EQ(album.photoBestShotIndex == i, album.photoTagList[i] == 2) << pair;
      }
    }
  }
  Fill(2);
  albums.MovePhoto(0, 0, 3);
  EXPECT_THAT(album.photoTagList, ElementsAre(1, 2, 3, 0, 4));
}

// Setting a best shot or tag that is already set clears it to -1. Photo 3 takes its tag out of the
// old album's list and arrives in album 140 without one.
TEST_F(Albums, ChoosingAgainClearsAndAMovedPhotoLosesItsTag) {
  Fill(4);
  albums.SetPhotoBestIndex(0, 4);
  PhotoAlbumManager::SetPhotoTag(album, 0, 0);
  albums.MoveAlbum(album, 3, 140);
  EXPECT_EQ(album.photoBestShotIndex, -1);
  EXPECT_THAT(album.photoTagList, ElementsAre(-1, 1, 2, 4));
  EXPECT_THAT(albums.albumDataList[140].photoTagList, ElementsAre(-1));
}

TEST_F(Albums, PagesSetTheCapacity) {
  KivoOtherSaveData& shared = save->Shared();
  save->AddPhotos(0, 18);
  EXPECT_TRUE(albums.IsNowAlbumPhotoFull(shared, 0));
  PhotoAlbumManager::AddAlbumPage(shared, 0);
  EXPECT_FALSE(albums.IsNowAlbumPhotoFull(shared, 0));
  EXPECT_EQ(albums.GetAlbumPhotoNumString(shared, 0), "18/24");
  EXPECT_EQ(albums.GetAlbumPhotoNumString(shared, 140), "0/48");

  PhotoAlbumManager::SetAlbumPage(shared, 0, 100);
  EXPECT_EQ(shared.albumPageNum[0], 13);
  EXPECT_FALSE(PhotoAlbumManager::CanAlbumPageAdd(shared, 0));
}

TEST_F(Albums, ComeBackAfterARestart) {
  EXPECT_TRUE(albums.LoadPhotoAlbumFile());
  EXPECT_EQ(ReadData(kAlbumFile).size(), kEmptyAlbums);
  // The most that a file can need, with 100 photos in each album: 1800 + 150 * 100 * 3026. A real
  // file is only as long as its photos make it.
  EXPECT_EQ(albums.PhotoAlbumFileGetSetDataSize(), 45'391'800);

  save->SeatBand().AddPhotos(140);
  PhotoAlbumManager::SetPhotoTag(albums.albumDataList[140], 0, 19);
  albums.SetPhotoBestIndex(140, 0);
  const auto photo = albums.albumDataList[140].photoDataList[0];
  albums.SavePhotoAlbumFile(false);
  EXPECT_EQ(ReadData(kAlbumFile).size(), 4826u);

  auto& model = Reopen();
  ASSERT_TRUE(model.albums.LoadPhotoAlbumFile());
  const AlbumData& back = model.albums.albumDataList[140];
  EXPECT_THAT(back.photoTagList, ElementsAre(19));
  EXPECT_EQ(back.photoBestShotIndex, 0);
  EXPECT_TRUE(back.photoDataList.at(0)->PhotoSettingEquals(photo->photoSetting));
}

TEST_F(Albums, ATagOrBestShotThatDoesNotExistCountsAsNone) {
  constexpr int kBestShotAt = 4, kTagAt = 12;
  save->AddPhotos(0).Write();
  Bytes file = ReadData(kAlbumFile);
  // With one photo the last valid best shot is 0, and the last valid tag is 19, so 1 and 20 are
  // the first beyond. Such a number costs only itself; the file still loads.
  for (const auto& [bestShot, tag] : {std::pair{1, 20}, {-2, -2}, {INT32_MAX, INT32_MAX}}) {
    Util::ConnectWrite(bestShot, file, kBestShotAt, 4);
    Util::ConnectWrite(tag, file, kTagAt, 4);
    WriteData(kAlbumFile, file);
    ASSERT_TRUE(albums.LoadPhotoAlbumFile());
    EXPECT_EQ(albums.GetPhotoBestIndex(0), -1) << bestShot;
    EXPECT_THAT(albums.albumDataList[0].photoTagList, ElementsAre(-1)) << tag;
  }
}

TEST_F(Albums, OlderShorterSlotsAreReadAndWrittenAnew) {
  save->AddPhotos(0).AddPhotos(1).Write();
  Bytes file = ReadData(kAlbumFile);
  constexpr int kSlot = 16;
  // The low byte of the slot's version. A slot of version 3 is 2422 bytes long.
  file[kSlot + 1] = 3;
  // Without objects there are no depths to cut from the middle, so dropping the last 600 bytes is
  // enough.
  Util::ConnectWrite(0, file, kSlot + 22, 4);
  file.erase(file.begin() + kSlot + 2422, file.begin() + kSlot + 3022);
  WriteData(kAlbumFile, file);

  ASSERT_TRUE(albums.LoadPhotoAlbumFile());
  // Album 1 is found only if reading moved on by the shorter slot's length.
  EXPECT_EQ(albums.albumDataList[1].GetPhotoCount(), 1);
  albums.SavePhotoAlbumFile(false);
  EXPECT_EQ(ReadData(kAlbumFile).size(), kEmptyAlbums + 2 * kPerPhoto);
}

TEST_F(Albums, ABadFileIsKeptAsideAndTheAlbumsStartEmpty) {
  save->AddPhotos(0).Write();
  const Bytes good = ReadData(kAlbumFile);
  const auto with = [&](int at, int value) {
    Bytes file = good;
    Util::ConnectWrite(value, file, at, 4);
    return file;
  };
  // An empty file, one without its last byte, one that ends inside the first photo, photo counts
  // above 100 and below 0, and a photo with 150 objects, one more than allowed.
  for (const Bytes& bad : {Bytes(), Bytes(good.begin(), good.end() - 1), Bytes(good.begin(), good.begin() + 2000),
                           with(8, 101), with(8, -1), with(16 + 22, 150)}) {
    WriteData(kAlbumFile, bad);
    // Each round looks for its copy under this plain name, so the last round's copy has to go.
    std::filesystem::remove(DataFile("photoAlbumFile.sav.bad"));
    auto& model = Reopen();
    EXPECT_FALSE(model.albums.LoadPhotoAlbumFile());
    EXPECT_EQ(model.albums.albumDataList[0].GetPhotoCount(), 0);
    const platform::ReadResult kept = platform::ReadFile(DataFile("photoAlbumFile.sav.bad"));
    EXPECT_TRUE(kept.Found() && kept.bytes == bad);
    EXPECT_TRUE(model.albums.LoadPhotoAlbumFile());
  }
}

TEST_F(Albums, AFileThatIsNotReadWholeAndUnchangedIsKeptBeforeItIsWrittenAnew) {
  // Albums 0 to 139 are empty, so album 140 starts at 140 * 12 = 1680.
  constexpr int kAlbumHeader = 12, kFullAlbum = 140 * kAlbumHeader, kBlock = 10 * kAlbumHeader;
  save->AddPhotos(140, 2).Write();
  const Bytes good = ReadData(kAlbumFile);
  // The full album's start trades places with the nine empty albums after it, and all read as empty.
  Bytes swapped = good;
  // The length stays the same. The last 120 bytes are the end of the second photo (12) and nine
  // empty headers (108). Moved to 1680, they complete the 150 albums at byte 1800, and the photos
  // are left over behind them.
  std::swap_ranges(swapped.begin() + kFullAlbum, swapped.begin() + kFullAlbum + kBlock, swapped.end() - kBlock);
  Bytes longer = good;
  longer.push_back(1);
  Bytes tagged = good;
  Util::ConnectWrite(25, tagged, kFullAlbum + kAlbumHeader, 4);

  const struct {
    const char* what;
    Bytes file;
    size_t photosRead;
    bool kept;
  } cases[] = {{"good", good, 2, false},
               {"swapped", swapped, 0, true},
               {"longer", longer, 2, true},
               {"tagged", tagged, 2, true}};
  for (const auto& [what, file, photosRead, kept] : cases) {
    SCOPED_TRACE(what);
    WriteData(kAlbumFile, file);
    std::filesystem::remove(DataFile("photoAlbumFile.sav.bad"));
    auto& model = Reopen();
    EXPECT_TRUE(model.albums.LoadPhotoAlbumFile());
    model.albums.AddPhoto(0, std::make_shared<PhotoData>());
    model.albums.SavePhotoAlbumFile(false);
    EXPECT_EQ(ReadData(kAlbumFile).size(), kEmptyAlbums + (photosRead + 1) * kPerPhoto);
    const platform::ReadResult copy = platform::ReadFile(DataFile("photoAlbumFile.sav.bad"));
    EXPECT_EQ(copy.Found(), kept);
    EXPECT_TRUE(!kept || copy.bytes == file);
  }
}

// A failed read says nothing about the content, so the file stays in place, and a later save puts
// it aside before writing.
TEST_F(Albums, AFileThatCannotBeReadNowIsNotOverwritten) {
  save->AddPhotos(0).Write();
  auto& model = Reopen();
  {
    const FileFault fault(FileOperation::Read, kAlbumFile);
    EXPECT_FALSE(model.albums.LoadPhotoAlbumFile());
  }
  EXPECT_EQ(PhotosOnDisk(), 1);
  model.albums.SavePhotoAlbumFile(false);
  EXPECT_EQ(ReadData("photoAlbumFile.sav.bad").size(), kEmptyAlbums + kPerPhoto);
}

TEST_F(Albums, ABurstOfChangesIsWrittenAtItsStartAndAfterItsEnd) {
  // A request soon after a save is deferred, so this pause lets the first one be written at once.
  Wait(1);
  for (int i = 0; i < 3; ++i) {
    AddAndRequestSave();
    Wait(0.2);
  }
  // The requests came at 0, 0.2 and 0.4 seconds. At 1.05 the last two still wait; by 1.15 both are
  // on disk.
  Wait(0.45);
  EXPECT_EQ(PhotosOnDisk(), 1);
  Wait(0.1);
  EXPECT_EQ(PhotosOnDisk(), 3);
}

TEST_F(Albums, ASaveThatIsDueOrFailedIsNotLost) {
  albums.SavePhotoAlbumFile(false);
  AddAndRequestSave();
  Send(platform::AppEvent::Pause);
  EXPECT_EQ(PhotosOnDisk(), 1);
  Send(platform::AppEvent::Resume);

  {
    const FileFault fault(FileOperation::Write);
    AddAndRequestSave();
    Wait(1);
    EXPECT_EQ(PhotosOnDisk(), 1);
    EXPECT_TRUE(albums.IsSaveFailing());
  }
  Wait(Util::kSaveRetrySeconds);
  EXPECT_EQ(PhotosOnDisk(), 2);
  EXPECT_FALSE(albums.IsSaveFailing());

  albums.SavePhotoAlbumFile(false);
  AddAndRequestSave();
  Reopen();
  EXPECT_EQ(PhotosOnDisk(), 3);
}

// AddPhotoAndSave takes its photo out again when the write fails, so nothing is left to retry for
// it. A change that was already waiting stays due, and only then does IsSaveFailing report
// trouble.
TEST_F(Albums, APhotoThatCannotBeWrittenIsTakenOutAndOnlyAnEarlierChangeWaits) {
  for (const bool earlierChange : {false, true}) {
    SCOPED_TRACE(earlierChange);
    albums.SavePhotoAlbumFile(false);
    if (earlierChange) AddAndRequestSave();  // deferred, being so soon after the last save
    // 0 in the first round. In the second it is 2: the photo stored by the first round and the
    // deferred one.
    const int photos = album.GetPhotoCount();
    {
      const FileFault fullDisk(FileOperation::Write, kAlbumFile, ENOSPC);
      EXPECT_TRUE(albums.AddPhotoAndSave(0, std::make_shared<PhotoData>()).IsNoRoom());
      EXPECT_EQ(album.GetPhotoCount(), photos);
      EXPECT_EQ(albums.IsSaveFailing(), earlierChange);
    }
    Wait(Util::kSaveRetrySeconds);
    EXPECT_EQ(PhotosOnDisk(), photos);
    EXPECT_TRUE(albums.AddPhotoAndSave(0, std::make_shared<PhotoData>()));
    EXPECT_EQ(PhotosOnDisk(), photos + 1);
  }
}

class Invitations : public support::ModelTest {
 protected:
  static std::string PayloadOf(const std::string& link) { return link.substr(link.find("?d=") + 3); }
  bool Open(const Bytes& bytes) { return lists.AddDeepLinkString(PayloadOf(Util::ConvertToUrlString(bytes))); }

  PhotoInvitationManager& lists = save->invitations;
};

TEST_F(Invitations, TravelByLinkAndComeBackAfterARestart) {
  EXPECT_TRUE(lists.LoadPhotoInvitationFile());
  EXPECT_EQ(ReadData(kInvitationFile).size(), 24u);
  // Three lists with 8 bytes of their own and 100 entries, each with 12 bytes beside at most 2000
  // of data: 24 + 300 * 2012.
  EXPECT_EQ(lists.PhotoInvitationFileGetSetDataSize(), 603'624);
  EXPECT_EQ(lists.GetLastCreateURLString(), "");

  const Bytes sent = save->SeatBand().Invitation(31);
  lists.AddURLData(kMade, sent);
  lists.SavePhotoInvitationFile(false);
  EXPECT_EQ(ReadData(kInvitationFile).size(), 650u);

  // The clock moves on so that the times below show when the link was received, not when it was
  // made.
  DeviceClock().Advance(5);
  // Opening one link twice gives two entries, whereas the made list refuses a duplicate.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(lists.AddDeepLinkString(PayloadOf(lists.GetLastCreateURLString())));

  auto& model = Reopen();
  ASSERT_TRUE(model.invitations.LoadPhotoInvitationFile());
  const auto& received = model.invitations.GetInvitationPack(kReceived);
  EXPECT_THAT(received.urlDataList, ElementsAre(testing::Pointee(sent), testing::Pointee(sent)));
  EXPECT_THAT(received.createTimeList, testing::Each(support::kStartTimeMs + 5000));
}

TEST_F(Invitations, OnlyLinksThatCanBeShownSomeDayAreStored) {
  const Bytes good = save->Invitation();
  // The newer bytes start with version 15, which cannot be shown yet but is stored all the same.
  // 2001 bytes are one more than an entry may have.
  Bytes badPlace = good, oversized = good, newer{0, 0, 0, 15, 1};
  badPlace[47] = 99;
  oversized.resize(2001);
  EXPECT_FALSE(lists.AddDeepLinkString("not a link"));
  for (const Bytes& bytes : {Bytes(), Bytes(good.begin(), good.begin() + 200), badPlace, oversized})
    EXPECT_FALSE(Open(bytes));
  EXPECT_EQ(lists.GetPresentListCount(), 0);
  EXPECT_TRUE(Open(newer));
}

TEST_F(Invitations, AFullListGivesUpItsNewestEntry) {
  // Entries 0 to 99 fill the list. Number 100 then takes the place of 99, so 0 to 98 and 100
  // remain.
  for (uint8_t i = 0; i <= 100; ++i) EXPECT_TRUE(lists.AddURLData(kMade, Bytes{i}));
  const auto& made = lists.GetInvitationPack(kMade);
  ASSERT_EQ(made.GetDataCount(), 100);
  EXPECT_FALSE(lists.AddURLData(kMade, made.urlDataList[5]));
  lists.DeleteURLDataByIndex(kMade, 0);
  EXPECT_EQ((std::array{*made.urlDataList[0], *made.urlDataList[97], *made.urlDataList[98]}),
            (std::array<Bytes, 3>{{{1}, {98}, {100}}}));
  EXPECT_EQ(made.createTimeList.size(), 99u);
}

TEST_F(Invitations, CountsAndLengthsInTheFileAreChecked) {
  save->AddInvitations(kMade).Write();
  Bytes good = ReadData(kInvitationFile);
  // Zeros are added so that 2001 bytes really follow the length. It must be refused as a length,
  // not because the file ends.
  good.resize(10'000);
  for (const auto& [at, value] : {std::pair(4, 101), {16, 2001}, {16, -1}}) {
    Bytes file = good;
    Util::ConnectWrite(value, file, at, 4);
    WriteData(kInvitationFile, file);
    EXPECT_FALSE(lists.LoadPhotoInvitationFile()) << at;
    // A load that fails leaves the list in memory as it was.
    EXPECT_EQ(lists.GetInvitationPack(kMade).GetDataCount(), 1);
  }
}

TEST_F(Invitations, AFileThatIsNotReadWholeAndUnchangedIsKeptBeforeItIsWrittenAnew) {
  save->AddInvitations(kMade).AddInvitations(kReceived);
  lists.AddURLData(kReceived, Bytes{0, 0, 0, 15, 1});  // of a newer format, which a later version will show
  save->Write();
  const Bytes good = ReadData(kInvitationFile);
  // The made list's version trades places with its entry's length, which leaves one byte of the entry.
  Bytes swapped = good;
  std::swap_ranges(swapped.begin(), swapped.begin() + 4, swapped.begin() + 16);
  Bytes longer = good;
  longer.push_back(1);
  Bytes negative = good;
  // The load still succeeds, but a save would not write this count back, so the file is treated as
  // changed.
  Util::ConnectWrite(-1, negative, std::ssize(good) - 4, 4);  // the empty third list

  const struct {
    const char* what;
    Bytes file;
    bool kept;
  } cases[] = {
      {"good", good, false}, {"swapped", swapped, true}, {"longer", longer, true}, {"negative", negative, true}};
  for (const auto& [what, file, kept] : cases) {
    SCOPED_TRACE(what);
    WriteData(kInvitationFile, file);
    std::filesystem::remove(DataFile("invitationPackFile.sav.bad"));
    auto& model = Reopen();
    EXPECT_TRUE(model.invitations.LoadPhotoInvitationFile());
    model.invitations.SavePhotoInvitationFile(false);
    const platform::ReadResult copy = platform::ReadFile(DataFile("invitationPackFile.sav.bad"));
    EXPECT_EQ(copy.Found(), kept);
    EXPECT_TRUE(!kept || copy.bytes == file);
  }
}

}  // namespace
}  // namespace Qb::Kivo
