// The invitations that the player made and those received through a link, and
// the file they are kept in. An entry is the invitation's bytes and the time it
// was added; its picture is drawn from the bytes whenever it is shown.
#pragma once

#include <array>
#include <memory>

#include "framework/save/DeferredSaveFile.h"

namespace Qb::Kivo {

using InvitationBytes = std::shared_ptr<const Bytes>;

class PhotoInvitationManager : public DeferredSaveManager<PhotoInvitationManager> {
 public:
  static constexpr int invitationIDMax = 3;
  static constexpr int InvitationTypeCreate = 0;
  static constexpr int InvitationTypePresent = 1;
  static constexpr int InvitationTypeSearch = 2;  // stays empty
  static constexpr int invitationMax = 100;       // in one list
  static constexpr int kEntrySizeMax = 2000;      // bytes
  static constexpr std::string_view photoInvitationFileSaveFileName = "invitationPackFile";

  // Two lists of one length, oldest first.
  struct InvitationPack {
    static constexpr int DataVersion = 1;

    std::vector<int64_t> createTimeList;  // by the device's clock
    std::vector<InvitationBytes> urlDataList;

    int GetDataCount() const { return static_cast<int>(urlDataList.size()); }
    // Measuring gives the size of a full list.
    int GetSetDataBuffer(bool save, ByteSpan buffer, int pos, bool sizeOnly);
    int GetSetDataSize() { return GetSetDataBuffer(false, {}, 0, true); }
  };

  std::array<InvitationPack, invitationIDMax> invitationPackList;

  PhotoInvitationManager() : DeferredSaveManager(photoInvitationFileSaveFileName) {}

  InvitationPack& GetInvitationPackList(int type) { return invitationPackList.at(type); }
  InvitationPack& GetInvitationPack(int index) { return invitationPackList.at(index); }
  int GetPresentListCount() const { return invitationPackList[InvitationTypePresent].GetDataCount(); }

  // --- Entries. These do not save.

  // A full list gives up its newest entry. Refuses this very buffer a second time, though not equal bytes, and
  // whatever the file has no room for.
  bool AddURLData(int type, InvitationBytes bytes);
  bool AddURLData(int type, Bytes bytes) { return AddURLData(type, std::make_shared<const Bytes>(std::move(bytes))); }
  void DeleteURLDataByIndex(int type, int index);
  std::string GetSelectURLDataDayString(int type, int index) const;
  static int64_t GetNowTime();

  // --- Links

  // Of the newest invitation made; empty when there is none.
  std::string GetLastCreateURLString() const;
  // Takes in a link's payload and saves. False for one that could never be shown; one of a newer format is kept for
  // a later version of the game.
  bool AddDeepLinkString(std::string_view link);
  // Receives the newest invitation made, and saves.
  void AddURLDataFromLastCreateURL();

  // --- The file

  bool LoadPhotoInvitationFile() { return Load(); }
  bool SaveLoadPhotoInvitationFile(bool isSave) { return isSave ? SaveNow().Ok() : Load(); }
  void SavePhotoInvitationFile(bool saveDelayEnable) { RequestSave(saveDelayEnable); }
  void SavePhotoInvitationFileSaveDelayEnable() { RequestSave(true); }
  int PhotoInvitationFileGetSetDataBuffer(bool save, ByteSpan buffer, int pos, bool sizeOnly);
  int PhotoInvitationFileGetSetDataSize() { return PhotoInvitationFileGetSetDataBuffer(false, {}, 0, true); }

 private:
  Bytes Pack() override;
  void Unpack(ByteSpan file) override { PhotoInvitationFileGetSetDataBuffer(false, file, 0, false); }
};

}  // namespace Qb::Kivo
