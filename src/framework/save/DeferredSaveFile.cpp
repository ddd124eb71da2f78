#include "framework/save/DeferredSaveFile.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/save/BytePacking.h"

namespace Qb::Kivo {

bool DeferredSaveFile::Load() {
  if (!Util::CheckDataFileExists(fileName)) return Write();

  Bytes file;
  if (!Util::LoadDataFile(fileName, file)) {
    badFiles.Keep(fileName);  // it also stays in place, since the next start may be able to read it
    return false;
  }
  try {
    Unpack(file);
  } catch (const Util::PackingError&) {
    badFiles.Keep(fileName);
    Write();
    return false;
  }
  saveDelayEnabled = saveFailed = false;
  // What the read left over or changed would be gone after the next save.
  if (!WritesBackAs(file)) badFiles.Keep(fileName);
  return true;
}

bool DeferredSaveFile::WritesBackAs(ByteView file) {
  try {
    return std::ranges::equal(Pack(), file);
  } catch (const Util::PackingError&) {
    return false;
  }
}

bool DeferredSaveFile::Write() {
  try {
    return badFiles.MayReplace(fileName) && Util::SaveDataFile(fileName, Pack());
  } catch (const Util::PackingError& error) {
    platform::Report(fmt::format("cannot save {}: {}", fileName, error.what()));
    return false;
  }
}

bool DeferredSaveFile::SaveNow() {
  const bool written = Write();
  saveFailed = !written;
  saveDelayEnabled = !written;
  saveDelayTimer = written ? 0 : Util::kSaveRetrySeconds;
  lastSaveTime = Time::Now();
  return written;
}

void DeferredSaveFile::RequestSave(bool mayDefer) {
  if (!mayDefer || Time::Now() - lastSaveTime >= saveDelayTimeDefaultSetting) {
    SaveNow();
    return;
  }
  saveDelayEnabled = true;
  saveDelayTimer = saveDelayTimeDefaultSetting;
  lastSaveTime = Time::Now();
}

void DeferredSaveFile::CountDown() {
  if (!saveDelayEnabled) return;
  saveDelayTimer -= static_cast<float>(Time::Delta());
  if (saveDelayTimer <= 0) SaveNow();
}

}  // namespace Qb::Kivo
