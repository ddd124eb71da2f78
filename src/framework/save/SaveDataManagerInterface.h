// The mechanics of the protected save files: their names, the rule that loading
// a missing file creates it, keeping a file that fails to load and trying a failed
// save again. A game fills in how large each file is and how its bytes map to data.
#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "framework/managers/SingletonComponent.h"
#include "framework/save/DataFiles.h"
#include "framework/save/RecordPacker.h"

namespace Qb::Kivo {

class SaveFiles {
 public:
  static constexpr int INT_SIZE = 4;
  static constexpr int SHORT_SIZE = 2;
  static constexpr int BYTE_SIZE = 1;
  static constexpr int LONG_SIZE = 8;
  static constexpr int STRING_SIZE = 120;

  static constexpr int kSharedFile = 0;
  static constexpr int kFirstPrivateFile = 1;
  static constexpr int kLastPrivateFile = 31;

  // What was last laid out for writing. The buffer is kept only when the write was cancelled.
  Bytes m_last_save_buf;
  int m_last_save_fileNumber = 0;
  std::string m_last_save_filename;

  virtual ~SaveFiles();

  virtual int GetSaveDataSize(bool save, int fileNumber) = 0;
  // The payload lengths that earlier versions wrote. Such a payload is read with zeros for the fields it lacks, but
  // only when all four of its copies agree: a stretch of a damaged file could pass for it.
  virtual std::span<const int> GetEarlierSaveDataSizes(int fileNumber) = 0;
  virtual void DataReadWrite(bool save, int fileNumber, ByteSpan buffer) = 0;
  // Writes or reads one file; reading a missing one writes it from memory. A file that fails to load is kept as
  // NAME.sav.bad. If two whole copies of it agree, as in a file cut short, they are read and the file is written whole
  // again from them; otherwise memory stays as it was, and with the shared file the private ones are kept as well.
  // `_writeCanselMode` lays the file out without writing it.
  // A save is laid out at once, and enciphered and written beside the game, one file after another in the order asked.
  // How that went is taken in a frame or more later: a failed write then waits like any other. So for a save the
  // result says only whether the write could begin.
  virtual bool SaveLoadProc(bool save, int fileNumber, bool _writeCanselMode = false);
  // Waits for the writes that were begun and takes in how they went. Whatever reads, deletes or sends the files on
  // disk calls it first; the loads, checks and deletions here do.
  void WaitForWrites();
  // Whether loading the file would read it, whole or from two whole copies, without reading it into memory. One that
  // would not be read whole is kept as NAME.sav.bad now, so that it can be told of before anyone plays on, and one
  // read from its copies is written whole again.
  bool CheckLoadable(int fileNumber);
  // A save that could not be written stays pending, and is what its file loads as, until it is written, a newer one
  // takes its place or the file is deleted. This tries them all; false when one is left.
  bool FlushPendingSaves();
  // Whether a save waits because it could not be written, and why the last try failed.
  bool HasPendingSaves() const { return !pendingPayloads.empty(); }
  const platform::WriteResult& PendingFailure() const { return pendingFailure; }

  static std::string CreateSaveDataFileName(int fileNumber);
  static bool CheckSaveDataExists(int fileNumber);
  // False when a file is still there afterwards.
  bool DeleteSaveData(int fileNumber);
  bool DeleteSaveDataAll(bool _isShareDataDelete, bool _isPrivateDataDelete, bool _isPrivateDataAllDelete,
                         int fileNumber);

  // Each writes or reads the first `count` elements and gives the position after them. For one row of a table, pass
  // the row.
  static int SaveDataWriteReadLong(bool isSave, std::span<int64_t> array, int count, ByteSpan buffer, int pos);
  static int SaveDataWriteReadInt(bool isSave, std::span<int32_t> array, int count, ByteSpan buffer, int pos);
  static int SaveDataWriteReadShort(bool isSave, std::span<int16_t> array, int count, ByteSpan buffer, int pos);
  static int SaveDataWriteReadByte(bool isSave, std::span<int8_t> array, int count, ByteSpan buffer, int pos);
  static int SaveDataWriteReadString(bool isSave, std::span<std::string> array, int count, ByteSpan buffer, int pos);

  // The first d1 x d2 x d3 elements of a block, the last index running fastest.
  static int SaveDataWriteReadShort(bool isSave, auto& block, int d1, int d2, int d3, ByteSpan buffer, int pos) {
    for (int i = 0; i < d1; ++i) {
      for (int j = 0; j < d2; ++j) pos = SaveDataWriteReadShort(isSave, block.at(i).at(j), d3, buffer, pos);
    }
    return pos;
  }

 protected:
  void CountDownToRetry();

 private:
  std::optional<Bytes> ReadPayload(int fileNumber, int size, ByteView file);
  std::optional<Bytes> ReadWholeCopies(int size, ByteView file);
  platform::WriteResult Write(int fileNumber, ByteView payload);
  bool WriteBeside(int fileNumber, Bytes payload);
  // Takes in the writes that are over, in order; with `wait`, all of them.
  void TakeInWrites(bool wait);
  void Fail(int fileNumber, Bytes payload, const platform::WriteResult& why);

  struct Writing {
    int fileNumber = 0;
    uint64_t generation = 0;
    std::shared_ptr<const Bytes> payload;
    std::shared_future<platform::WriteResult> result;
  };

  Util::BadFileKeeper badFiles;
  std::deque<Writing> writing;           // in the order begun
  std::map<int, uint64_t> generations;   // by file number: how many saves and deletions it has had
  std::map<int, Bytes> pendingPayloads;  // by file number
  platform::WriteResult pendingFailure;  // of the last try to write one
  double retryTimer = 0;                 // seconds
};

template <class T>
class SaveDataManagerInterface : public SingletonComponent<T>, public SaveFiles {
 public:
  void OnUpdate() override { CountDownToRetry(); }
  void OnPause(bool paused) override {
    if (paused) FlushPendingSaves();
  }
  void OnQuit() override { FlushPendingSaves(); }
};

}  // namespace Qb::Kivo
