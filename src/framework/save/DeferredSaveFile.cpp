#include "framework/save/DeferredSaveFile.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/save/BytePacking.h"

namespace Qb::Kivo {

bool DeferredSaveFile::Load() {
  if (!Util::CheckDataFileExists(fileName)) return Write().Ok();

  const std::filesystem::path path = Util::GetDataFileName(fileName);
  Bytes file;
  if (!Util::LoadDataFile(fileName, file)) {
    badFiles.Keep(path);
    return false;
  }
  try {
    Unpack(file);
  } catch (const Util::PackingError&) {
    badFiles.Keep(path);
    static_cast<void>(Write());  // the load has failed already; the next save writes again
    return false;
  }
  saveDelayEnabled = false;
  lastSave = {};
  // What the read left over or changed would be gone after the next save.
  try {
    static_cast<void>(badFiles.Settle(path, file, Pack()));  // what is in memory is written again with the next save
  } catch (const Util::PackingError&) {
    badFiles.Keep(path);
  }
  return true;
}

platform::WriteResult DeferredSaveFile::Write() {
  try {
    return badFiles.Write(Util::GetDataFileName(fileName), Pack());
  } catch (const Util::PackingError& error) {
    platform::Report(fmt::format("cannot save {}: {}", fileName, error.what()));
    return platform::WriteResult::Failure(EINVAL);
  }
}

platform::WriteResult DeferredSaveFile::SaveNow() {
  lastSave = Write();
  saveDelayEnabled = !lastSave;
  saveDelayTimer = lastSave ? 0 : Util::kSaveRetrySeconds;
  lastSaveTime = Time::Now();
  return lastSave;
}

void DeferredSaveFile::ForgetFailedSave() {
  saveDelayEnabled = false;
  lastSave = {};
}

void DeferredSaveFile::RequestSave(bool mayDefer) {
  if (!mayDefer || Time::Now() - lastSaveTime >= saveDelayTimeDefaultSetting) {
    static_cast<void>(SaveNow());  // a failure stays in lastSave and is tried again
    return;
  }
  saveDelayEnabled = true;
  saveDelayTimer = saveDelayTimeDefaultSetting;
  lastSaveTime = Time::Now();
}

void DeferredSaveFile::CountDown() {
  if (!saveDelayEnabled) return;
  saveDelayTimer -= static_cast<float>(Time::Delta());
  if (saveDelayTimer <= 0) static_cast<void>(SaveNow());
}

}  // namespace Qb::Kivo
