// An unprotected data file that is rewritten whole after each change. The first
// change after a quiet spell is written at once and a burst of them once more at
// its end. A save that is still due, or that failed, is written at pause and quit.
#pragma once

#include "framework/managers/SingletonComponent.h"
#include "framework/save/DataFiles.h"

namespace Qb::Kivo {

class DeferredSaveFile {
 public:
  static constexpr float saveDelayTimeDefaultSetting = 0.7f;  // seconds

  double lastSaveTime = 0;  // game time of the last save or deferral
  float saveDelayTimer = 0;
  bool saveDelayEnabled = false;  // a save is due

  // Writes the file if a save is due. False when that fails.
  platform::WriteResult FlushPendingSave() { return saveDelayEnabled ? SaveNow() : platform::WriteResult(); }
  // Whether the last save failed, so that one waits to be tried again, and why.
  bool IsSaveFailing() const { return !lastSave; }
  const platform::WriteResult& LastSave() const { return lastSave; }

 protected:
  explicit DeferredSaveFile(std::string_view fileName) : fileName(fileName) {}
  ~DeferredSaveFile() = default;

  // Both throw Util::PackingError for contents that the format does not allow. A failed Unpack changes nothing.
  virtual Bytes Pack() = 0;
  virtual void Unpack(ByteSpan file) = 0;

  // A missing file is written from memory. One that cannot be read or understood is kept as NAME.sav.bad, and so is
  // one that is read but would not be written back as it is: with bytes left over or values changed. That one is then
  // written again from what was read.
  bool Load();
  platform::WriteResult SaveNow();
  void RequestSave(bool mayDefer);
  void CountDown();
  // For a change that was taken back after its save failed: what is in memory is what the file holds again.
  void ForgetFailedSave();

 private:
  platform::WriteResult Write();

  std::string fileName;
  Util::BadFileKeeper badFiles;
  platform::WriteResult lastSave;
};

// A manager that keeps its data in such a file.
template <class T>
class DeferredSaveManager : public SingletonComponent<T>, public DeferredSaveFile {
 public:
  void OnUpdate() override { CountDown(); }
  void OnPause(bool paused) override {
    if (paused) static_cast<void>(FlushPendingSave());  // a failure stays in lastSave and is tried again
  }
  void OnQuit() override { static_cast<void>(FlushPendingSave()); }

 protected:
  using DeferredSaveFile::DeferredSaveFile;
};

}  // namespace Qb::Kivo
