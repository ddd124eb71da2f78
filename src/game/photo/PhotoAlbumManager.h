// The photo albums, one for each bird and ten free ones, and the file they are
// kept in. An album holds settings from which its photos are drawn again, not
// images. Changes are not saved until SavePhotoAlbumFile is called.
#pragma once

#include <array>
#include <memory>

#include "framework/save/DeferredSaveFile.h"
#include "game/save/KivoOtherSaveData.h"

namespace Qb::Kivo {

class PhotoData;

class PhotoAlbumManager : public DeferredSaveManager<PhotoAlbumManager> {
 public:
  static constexpr int albumIDMax = KivoOtherSaveData::kAlbumCount;
  static constexpr int freeAlbumIndex = 140;  // the albums below it belong to the bird of that number
  static constexpr int photoMax = 100;        // what the file has room for in one album
  static constexpr int albumOnePagePhotoNum = 6;
  static constexpr int kNone = -1;  // no tag, no best shot
  static constexpr std::string_view photoAlbumFileSaveFileName = "photoAlbumFile";

  // Two lists of one length, in album order. The photo cache may share the photos.
  struct AlbumData {
    static constexpr int photoDataVer = 1;

    std::vector<int32_t> photoTagList;
    std::vector<std::shared_ptr<PhotoData>> photoDataList;
    int32_t photoBestShotIndex = kNone;

    int GetPhotoCount() const { return static_cast<int>(photoDataList.size()); }
    // Measuring gives the size of a full album.
    int GetSetDataBuffer(bool save, ByteSpan buffer, int pos, bool sizeOnly);
    int GetSetDataSize() { return GetSetDataBuffer(false, {}, 0, true); }
  };

  std::array<AlbumData, albumIDMax> albumDataList;

  PhotoAlbumManager() : DeferredSaveManager(photoAlbumFileSaveFileName) {}

  // --- Contents. The best shot stays with its photo, and an index without a photo does nothing. Capacity is for the
  // caller to check.

  void AddPhoto(int albumIndex, std::shared_ptr<PhotoData> photo);
  // Adds a photo and writes the file at once, so that the player can be told whether it is kept. One that cannot be
  // written is taken out again, and no save waits for it.
  platform::WriteResult AddPhotoAndSave(int albumIndex, std::shared_ptr<PhotoData> photo);
  static void DeletePhotoByIndex(AlbumData& album, int index);
  void DeletePhotoByIndex(int albumIndex, int index) { DeletePhotoByIndex(albumDataList.at(albumIndex), index); }
  // The photo loses its tag.
  void MoveAlbum(AlbumData& album, int index, int destinationAlbumIndex);
  // Has no effect; pass the album itself.
  void MoveAlbum(int /*albumIndex*/, int /*index*/, int /*destinationAlbumIndex*/) {}
  static void MovePhoto(AlbumData& album, int from, int to);
  void MovePhoto(int albumIndex, int from, int to) { MovePhoto(albumDataList.at(albumIndex), from, to); }
  void SwapPhoto(int albumIndex, int a, int b);

  // Setting what is set already clears it.
  static int GetPhotoTag(const AlbumData& album, int index) { return album.photoTagList.at(index); }
  static void SetPhotoTag(AlbumData& album, int index, int tag);
  int GetPhotoBestIndex(int albumIndex) const { return albumDataList.at(albumIndex).photoBestShotIndex; }
  void SetPhotoBestIndex(int albumIndex, int index);

  static std::string GetAlbumName(int albumIndex);

  // --- Pages. Those that were bought are counted in the shared block.

  static constexpr int GetAlbumPageMax() { return 16; }
  static constexpr int ConvertPageToPhotoNum(int page) { return page * albumOnePagePhotoNum; }
  static constexpr int GetAlbumPhotoMax() { return ConvertPageToPhotoNum(GetAlbumPageMax()); }
  // Before any are bought.
  static int GetOpenAlbumPageMax(const KivoOtherSaveData& shared, int albumIndex);
  static int GetNowAlbumPageMax(const KivoOtherSaveData& shared, int albumIndex);
  static int GetNowAlbumPhotoMax(const KivoOtherSaveData& shared, int albumIndex);
  bool IsNowAlbumPhotoFull(const KivoOtherSaveData& shared, int albumIndex) const;
  static bool CanAlbumPageAdd(const KivoOtherSaveData& shared, int albumIndex);
  static void AddAlbumPage(KivoOtherSaveData& shared, int albumIndex) { ++shared.albumPageNum.at(albumIndex); }
  static int GetAlbumPage(const KivoOtherSaveData& shared, int albumIndex) {
    return shared.albumPageNum.at(albumIndex);
  }
  static void SetAlbumPage(KivoOtherSaveData& shared, int albumIndex, int num);
  // "5/18"
  std::string GetAlbumPhotoNumString(const KivoOtherSaveData& shared, int albumIndex) const;

  // --- The file

  bool LoadPhotoAlbumFile() { return Load(); }
  bool SaveLoadPhotoAlbumFile(bool isSave) { return isSave ? SaveNow().Ok() : Load(); }
  void SavePhotoAlbumFile(bool saveDelayEnable) { RequestSave(saveDelayEnable); }
  void SavePhotoAlbumFileSaveDelayEnable() { RequestSave(true); }
  int PhotoAlbumFileGetSetDataBuffer(bool save, ByteSpan buffer, int pos, bool sizeOnly);
  // Of 150 full albums: 45 MB, so not a size to allocate.
  int PhotoAlbumFileGetSetDataSize() { return PhotoAlbumFileGetSetDataBuffer(false, {}, 0, true); }

 private:
  Bytes Pack() override;
  void Unpack(ByteSpan file) override { PhotoAlbumFileGetSetDataBuffer(false, file, 0, false); }
};

}  // namespace Qb::Kivo
