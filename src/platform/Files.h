// Whole-file reads and writes that never leave half a file behind. Nothing here throws: a failure is a
// result, and a failed change is also reported on stderr.
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A file that is not there and a file that cannot be read call for different reactions.
enum class ReadStatus { Found, Missing, Failed };

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  Bytes bytes;

  bool Found() const { return status == ReadStatus::Found; }
};

ReadResult ReadFile(const std::filesystem::path& path);

// What came of a write: the file is written, or the errno that stopped it, so that the player can be told why. It
// tests as true when written, so that a caller that needs no reason reads it as a bool. It must be looked at: the
// compiler refuses a caller that drops it, and it becomes a bool only where it is tested or asked to (Ok()), so that
// it cannot slip unseen into a result that is dropped in turn.
class [[nodiscard]] WriteResult {
 public:
  WriteResult() = default;
  static WriteResult Failure(int error) { return WriteResult(error == 0 ? EIO : error); }

  explicit operator bool() const { return error == 0; }
  bool Ok() const { return error == 0; }
  int Error() const { return error; }
  // Whether the disk, or the user's share of it, is full.
  bool IsNoRoom() const { return error == ENOSPC || error == EDQUOT; }

 private:
  explicit WriteResult(int error) : error(error) {}

  int error = 0;
};

// Where a picture was written, or why it was not.
struct SavedPicture {
  std::filesystem::path path;  // empty when it was not
  WriteResult written;
};

// Writes a temporary file, flushes it, renames it over `path` and flushes the folder, which is made when it is
// missing. On failure the old file stays as it was.
WriteResult WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);
// How many files WriteFile has written whole, in any thread, for measurements.
uint64_t FilesWritten();
// Removes what WriteFile left in `folder` when its process was killed in the middle: NAME.PID.tmp, for a process that
// no longer runs, and only where NAME ends in one of `extensions` (any, when there are none). Where other computers
// may write too, a temporary must also have stood unchanged for an hour, since their processes cannot be asked.
void RemoveUnfinishedWrites(const std::filesystem::path& folder,
                            std::initializer_list<std::string_view> extensions = {}, bool otherComputersWrite = false);

// A missing file counts as removed.
bool RemoveFile(const std::filesystem::path& path);

// Replaces `to` if it exists.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

bool FileExists(const std::filesystem::path& path);

// Keeps a file that cannot be understood as NAME.bad, or as NAME.bad.2 and so on when that holds something else.
// The file stays in place. True when a copy exists afterwards or there was no file; otherwise why the copy failed.
WriteResult KeepAsBad(const std::filesystem::path& path);

// A file that KeepAsBad was given, and where its bytes are: in the copy, or in the file itself when no copy could be
// made, which then is not replaced.
struct KeptFile {
  std::filesystem::path file, copy;
};
// What KeepAsBad was given since the last call, oldest first, so that the player can be told.
std::vector<KeptFile> TakeKeptFiles();

// Whether a name from outside stays inside the folder it is joined to.
bool IsPlainFileName(std::string_view name);

// One line on stderr, behind the program's name.
void Report(std::string_view message);

enum class FileOperation { Read, Write, Rename, Remove };

// While it lives, the operations that `fails` picks go wrong as they would on a bad disk, with that errno: ENOSPC
// makes a full one. A rename is asked about by its target.
class FileFault {
 public:
  using Filter = std::function<bool(FileOperation, const std::filesystem::path&)>;

  explicit FileFault(Filter fails, int error = EIO);
  // Fails one kind of operation on the files of that name, or on all files.
  explicit FileFault(FileOperation operation, std::string fileName = {}, int error = EIO);
  ~FileFault();
  FileFault(const FileFault&) = delete;
  FileFault& operator=(const FileFault&) = delete;

 private:
  Filter previous;
  int previousError;
};

}  // namespace platform
