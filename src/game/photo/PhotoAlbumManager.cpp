/*
 * Edits albums in memory, works out how many photos an album may hold, and packs the albums into
 * bytes and back. An album's photo and tag lists run in parallel and its best shot is an index
 * into them, so an edit that adds, removes or reorders photos has to change both lists and keep
 * the index right. Capacity is counted in pages, those open from the start plus the added ones up
 * to a common maximum, and then converted to photos.
 */
#include "game/photo/PhotoAlbumManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/save/RecordPacker.h"
#include "framework/util/Arrays.h"
#include "game/model/KivoDataManager.h"
#include "game/photo/DefineString.h"
#include "game/photo/PhotoData.h"

namespace Qb::Kivo {
namespace {

using AlbumData = PhotoAlbumManager::AlbumData;
using PhotoSetting = PhotoData::PhotoSetting;

constexpr int kBirdAlbumPages = 3;
constexpr int kFreeAlbumPages = 8;
// Version, best shot index and photo count. It must match what GetSetDataBuffer writes ahead of
// the lists, as Pack sizes the file with it.
constexpr int kAlbumHeaderSize = 3 * sizeof(int32_t);

int PhotoSlotSize() { return PhotoSetting::GetSaveLoadSize(PhotoSetting::DataFormatVersion); }

bool HasPhoto(const AlbumData& album, int index) { return Util::IsValidIndex(album.photoDataList, index); }

// Choosing the value that is already set clears it: tag 2 on a photo tagged 2 leaves kNone.
void Toggle(int32_t& field, int value) { field = field == value ? PhotoAlbumManager::kNone : value; }

template <class T>
void MoveElement(std::vector<T>& list, int from, int to) {
  T element = std::move(list[from]);
  list.erase(list.begin() + from);
  // The erase has closed the gap, so the element ends at index to in either direction: moving 1 to
  // 3 turns A B C D into A C D B.
  list.insert(list.begin() + to, std::move(element));
}

void PackTag(RecordPacker& record, int32_t& tag) {
  record.Field(tag);
  if (tag < 0 || tag >= KivoOtherSaveData::tagDataSize) tag = PhotoAlbumManager::kNone;
}

// A slot is as long as its own version says.
void PackPhoto(RecordPacker& record, std::shared_ptr<PhotoData>& photo) {
  if (record.IsReading()) photo = std::make_shared<PhotoData>();
  // Measuring uses the current format's size, while reading and writing advance by what the photo
  // reports, so slots of different versions can follow one another.
  record.Skip(record.IsMeasuring()
                  ? PhotoSlotSize()
                  : photo->photoSetting.GetSetDataBuffer(record.IsWriting(), record.Buffer(), record.Position()));
}

}  // namespace

int PhotoAlbumManager::AlbumData::GetSetDataBuffer(bool save, ByteSpan buffer, int pos, bool sizeOnly) {
  RecordPacker record(save, buffer, pos, sizeOnly);
  int32_t version = photoDataVer;
  record.Fields(version, photoBestShotIndex);
  const int count = record.Count(photoDataList.size(), photoMax);
  record.List(photoTagList, count, [&](int32_t& tag) { PackTag(record, tag); });
  record.List(photoDataList, count, [&](std::shared_ptr<PhotoData>& photo) { PackPhoto(record, photo); });
  // This waits until the lists are read, because the index has to be checked against the final
  // number of photos.
  if (!HasPhoto(*this, photoBestShotIndex)) photoBestShotIndex = kNone;
  return record.Size();
}

void PhotoAlbumManager::AddPhoto(int albumIndex, std::shared_ptr<PhotoData> photo) {
  AlbumData& album = albumDataList.at(albumIndex);
  album.photoDataList.push_back(std::move(photo));
  album.photoTagList.push_back(kNone);
}

platform::WriteResult PhotoAlbumManager::AddPhotoAndSave(int albumIndex, std::shared_ptr<PhotoData> photo) {
  const bool wasWaiting = saveDelayEnabled;  // an earlier change that is not written yet
  AddPhoto(albumIndex, std::move(photo));
  const platform::WriteResult written = SaveNow();
  if (written) return written;
  AlbumData& album = albumDataList.at(albumIndex);
  // AddPhoto appends, so the photo to take back is the last one.
  DeletePhotoByIndex(album, album.GetPhotoCount() - 1);
  // With an earlier change still unwritten, the failed save must not be forgotten.
  if (!wasWaiting) ForgetFailedSave();
  return written;
}

void PhotoAlbumManager::DeletePhotoByIndex(AlbumData& album, int index) {
  if (!HasPhoto(album, index)) return;
  album.photoDataList.erase(album.photoDataList.begin() + index);
  album.photoTagList.erase(album.photoTagList.begin() + index);
  if (album.photoBestShotIndex == index) album.photoBestShotIndex = kNone;
  // Photos behind the gap move up one: deleting 2 turns a best shot of 5 into 4.
  if (album.photoBestShotIndex > index) --album.photoBestShotIndex;
}

void PhotoAlbumManager::MoveAlbum(AlbumData& album, int index, int destinationAlbumIndex) {
  if (!HasPhoto(album, index)) return;
  // The photo arrives untagged at the end of the other album. It is added before the deletion, so
  // a bad destination throws while the old album still has it.
  AddPhoto(destinationAlbumIndex, album.photoDataList[index]);
  DeletePhotoByIndex(album, index);
}

void PhotoAlbumManager::MovePhoto(AlbumData& album, int from, int to) {
  if (!HasPhoto(album, from) || !HasPhoto(album, to)) return;
  MoveElement(album.photoDataList, from, to);
  MoveElement(album.photoTagList, from, to);
  int32_t& best = album.photoBestShotIndex;
  // The photos between the two places shift by one against the move: from 1 to 3 a best shot of 2
  // becomes 1, and from 3 to 1 it becomes 3.
  if (best == from) {
    best = to;
  } else if (from < best && best <= to) {
    --best;
  } else if (to <= best && best < from) {
    ++best;
  }
}

void PhotoAlbumManager::SwapPhoto(int albumIndex, int a, int b) {
  AlbumData& album = albumDataList.at(albumIndex);
  if (!HasPhoto(album, a) || !HasPhoto(album, b)) return;
  std::swap(album.photoDataList[a], album.photoDataList[b]);
  std::swap(album.photoTagList[a], album.photoTagList[b]);
  int32_t& best = album.photoBestShotIndex;
  if (best == a || best == b) best = best == a ? b : a;
}

void PhotoAlbumManager::SetPhotoTag(AlbumData& album, int index, int tag) {
  if (HasPhoto(album, index)) Toggle(album.photoTagList[index], tag);
}

void PhotoAlbumManager::SetPhotoBestIndex(int albumIndex, int index) {
  AlbumData& album = albumDataList.at(albumIndex);
  // Passing kNone clears the best shot, since Toggle then leaves kNone whatever was set.
  if (HasPhoto(album, index) || index == kNone) Toggle(album.photoBestShotIndex, index);
}

std::string PhotoAlbumManager::GetAlbumName(int albumIndex) {
  if (albumIndex >= freeAlbumIndex) return DefineString::GetAlbumName();
  return KivoDataManager::Instance()->kivoOtherSave.GetGuestUName(albumIndex);
}

int PhotoAlbumManager::GetOpenAlbumPageMax(const KivoOtherSaveData& /*shared*/, int albumIndex) {
  return albumIndex < freeAlbumIndex ? kBirdAlbumPages : kFreeAlbumPages;
}

int PhotoAlbumManager::GetNowAlbumPageMax(const KivoOtherSaveData& shared, int albumIndex) {
  // A larger count from a save would let in more photos than the album file can hold.
  return std::min(GetOpenAlbumPageMax(shared, albumIndex) + GetAlbumPage(shared, albumIndex), GetAlbumPageMax());
}

int PhotoAlbumManager::GetNowAlbumPhotoMax(const KivoOtherSaveData& shared, int albumIndex) {
  return ConvertPageToPhotoNum(GetNowAlbumPageMax(shared, albumIndex));
}

bool PhotoAlbumManager::IsNowAlbumPhotoFull(const KivoOtherSaveData& shared, int albumIndex) const {
  return albumDataList.at(albumIndex).GetPhotoCount() >= GetNowAlbumPhotoMax(shared, albumIndex);
}

bool PhotoAlbumManager::CanAlbumPageAdd(const KivoOtherSaveData& shared, int albumIndex) {
  return GetNowAlbumPageMax(shared, albumIndex) < GetAlbumPageMax();
}

void PhotoAlbumManager::SetAlbumPage(KivoOtherSaveData& shared, int albumIndex, int num) {
  const int forSale = GetAlbumPageMax() - GetOpenAlbumPageMax(shared, albumIndex);
  // The number is the total of added pages, not an increase. The clamp comes before the cast,
  // since -1 would otherwise become 255.
  shared.albumPageNum.at(albumIndex) = static_cast<uint8_t>(std::clamp(num, 0, forSale));
}

std::string PhotoAlbumManager::GetAlbumPhotoNumString(const KivoOtherSaveData& shared, int albumIndex) const {
  return fmt::format("{}/{}", albumDataList.at(albumIndex).GetPhotoCount(), GetNowAlbumPhotoMax(shared, albumIndex));
}

int PhotoAlbumManager::PhotoAlbumFileGetSetDataBuffer(bool save, ByteSpan buffer, int pos, bool sizeOnly) {
  return RecordPacker(save, buffer, pos, sizeOnly).AllOrNothing(albumDataList);
}

Bytes PhotoAlbumManager::Pack() {
  size_t size = 0;
  for (const AlbumData& album : albumDataList) {
    size += kAlbumHeaderSize + album.photoDataList.size() * (sizeof(int32_t) + PhotoSlotSize());
  }
  Bytes file(size);
  PhotoAlbumFileGetSetDataBuffer(true, file, 0, false);
  return file;
}

}  // namespace Qb::Kivo
