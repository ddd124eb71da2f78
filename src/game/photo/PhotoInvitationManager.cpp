/*
 * Keeps three bounded lists of encoded invitations and packs them into one save file and back. A
 * link's payload is decoded, tested for whether it can be shown and appended to the received list;
 * the newest invitation made can be put there too, sharing its buffer. Each list is a pair of
 * parallel vectors, so adding and deleting touch both. Those two steps leave the file alone, while
 * the link paths built on them request a delayed save.
 */
#include "game/photo/PhotoInvitationManager.h"

#include <algorithm>

#include "framework/local/LinkCodec.h"
#include "framework/save/RecordPacker.h"
#include "framework/system/QbLib_System.h"
#include "framework/util/Arrays.h"
#include "game/cafe/CafeData.h"

namespace Qb::Kivo {
namespace {

// The length goes first, then the bytes. A null entry counts as length 0, but writing dereferences
// it, so a listed entry must not be null; AddURLData refuses null for that reason.
void PackEntry(RecordPacker& record, InvitationBytes& entry) {
  const ByteSpan bytes = record.Take(record.Count(entry ? entry->size() : 0, PhotoInvitationManager::kEntrySizeMax));
  if (record.IsWriting()) std::ranges::copy(*entry, bytes.begin());
  if (record.IsReading()) entry = std::make_shared<const Bytes>(bytes.begin(), bytes.end());
}

}  // namespace

int PhotoInvitationManager::InvitationPack::GetSetDataBuffer(bool save, ByteSpan buffer, int pos, bool sizeOnly) {
  RecordPacker record(save, buffer, pos, sizeOnly);
  int32_t version = DataVersion;
  int32_t count = sizeOnly ? invitationMax : GetDataCount();
  record.Fields(version, count);
  // Checked before either list takes its length from the count: 100 passes, 101 throws.
  if (count > invitationMax) throw Util::PackingError("a list holds too many invitations");
  count = std::max(count, 0);  // the format lets a negative count stand for an empty list
  // The times are stored together ahead of the entries, not in pairs. One count serves both lists,
  // which keeps them equally long.
  record.List(createTimeList, count, [&](int64_t& time) { record.Field(time); });
  record.List(urlDataList, count, [&](InvitationBytes& entry) { PackEntry(record, entry); });
  return record.Size();
}

bool PhotoInvitationManager::AddURLData(int type, InvitationBytes bytes) {
  InvitationPack& list = GetInvitationPack(type);
  if (!bytes || bytes->size() > kEntrySizeMax || std::ranges::count(list.urlDataList, bytes) > 0) return false;
  // Comes after the refusals, so a rejected entry pushes nothing out. With 100 entries, index 99
  // goes and 0 to 98 stay.
  if (list.GetDataCount() >= invitationMax) DeleteURLDataByIndex(type, list.GetDataCount() - 1);
  list.createTimeList.push_back(GetNowTime());
  list.urlDataList.push_back(std::move(bytes));
  return true;
}

void PhotoInvitationManager::DeleteURLDataByIndex(int type, int index) {
  InvitationPack& list = GetInvitationPack(type);
  if (!Util::IsValidIndex(list.urlDataList, index)) return;
  list.createTimeList.erase(list.createTimeList.begin() + index);
  list.urlDataList.erase(list.urlDataList.begin() + index);
}

std::string PhotoInvitationManager::GetSelectURLDataDayString(int type, int index) const {
  const int64_t time = invitationPackList.at(type).createTimeList.at(index);
  return QbLib_System::ConvertToDateAndTimeString(QbLib_System::ConvertCurrentTimeMillisToTimezoneLocalTime(time),
                                                  true);
}

int64_t PhotoInvitationManager::GetNowTime() { return QbLib_System::currentTimeMillis(); }

std::string PhotoInvitationManager::GetLastCreateURLString() const {
  const auto& made = invitationPackList[InvitationTypeCreate].urlDataList;
  return made.empty() ? std::string() : Util::ConvertToUrlString(*made.back());
}

bool PhotoInvitationManager::AddDeepLinkString(std::string_view link) {
  auto bytes = Util::ConvertFromUrlString(link);
  // An entry that the list cannot show could not be deleted either.
  if (!bytes || !(CafeData::IsNewerVersion(*bytes) || CafeData::CreateCafeDataFromBytes(*bytes))) return false;
  // The bytes get a new buffer here, so the test for a repeated buffer cannot match and the same
  // link taken twice gives two entries. What can still be refused is a payload over 2000 bytes.
  if (!AddURLData(InvitationTypePresent, std::move(*bytes))) return false;
  RequestSave(true);
  return true;
}

void PhotoInvitationManager::AddURLDataFromLastCreateURL() {
  const auto& made = invitationPackList[InvitationTypeCreate].urlDataList;
  if (made.empty()) return;
  // Passes the shared pointer on, so a second call while that buffer is still listed adds nothing.
  AddURLData(InvitationTypePresent, made.back());
  RequestSave(true);
}

int PhotoInvitationManager::PhotoInvitationFileGetSetDataBuffer(bool save, ByteSpan buffer, int pos, bool sizeOnly) {
  return RecordPacker(save, buffer, pos, sizeOnly).AllOrNothing(invitationPackList);
}

Bytes PhotoInvitationManager::Pack() {
  Bytes file(PhotoInvitationFileGetSetDataSize());
  // The buffer was made for three full lists; this cuts it down to what was written.
  file.resize(PhotoInvitationFileGetSetDataBuffer(true, file, 0, false));
  return file;
}

}  // namespace Qb::Kivo
