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
  bool FlushPendingSave() { return !saveDelayEnabled || SaveNow(); }
  // Whether the last save failed, so that one waits to be tried again.
  bool IsSaveFailing() const { return saveFailed; }

 protected:
  explicit DeferredSaveFile(std::string_view fileName) : fileName(fileName) {}
  ~DeferredSaveFile() = default;

  // Both throw Util::PackingError for contents that the format does not allow. A failed Unpack changes nothing.
  virtual Bytes Pack() = 0;
  virtual void Unpack(ByteSpan file) = 0;

  // A missing file is written from memory. One that cannot be read or understood is kept as NAME.sav.bad, and so is
  // one that is read but would not be written back as it is: with bytes left over or values changed.
  bool Load();
  bool SaveNow();
  void RequestSave(bool mayDefer);
  void CountDown();

 private:
  bool Write();
  bool WritesBackAs(ByteView file);

  std::string fileName;
  Util::BadFileKeeper badFiles;
  bool saveFailed = false;
};

// A manager that keeps its data in such a file.
template <class T>
class DeferredSaveManager : public SingletonComponent<T>, public DeferredSaveFile {
 public:
  void OnUpdate() override { CountDown(); }
  void OnPause(bool paused) override {
    if (paused) FlushPendingSave();
  }
  void OnQuit() override { FlushPendingSave(); }

 protected:
  using DeferredSaveFile::DeferredSaveFile;
};

}  // namespace Qb::Kivo
