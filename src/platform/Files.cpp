#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <mutex>

#include "platform/Descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kReadChunk = 64 * 1024;
constexpr std::string_view kTemporaryExtension = ".tmp";
// How long a write of another computer may take at most, with its clock a little off.
constexpr auto kSettledWrite = std::chrono::hours(1);

// Saves are written beside the game, so a fault can be asked about on another thread than the one that sets it. A
// filter may look at files itself.
std::recursive_mutex faultMutex;
FileFault::Filter activeFault;
int activeFaultError = EIO;

std::atomic<uint64_t> filesWritten = 0;

std::mutex keptMutex;
std::vector<KeptFile> keptFiles;  // each once

bool Faulty(FileOperation operation, const fs::path& path) {
  const std::lock_guard lock(faultMutex);
  if (!activeFault || !activeFault(operation, path)) return false;
  errno = activeFaultError;
  return true;
}

void RecordKept(const fs::path& file, const fs::path& copy) {
  const std::lock_guard lock(keptMutex);
  const auto same = [&](const KeptFile& kept) { return kept.file == file && kept.copy == copy; };
  if (std::ranges::none_of(keptFiles, same)) keptFiles.push_back({file, copy});
}

bool Fail(std::string_view verb, const fs::path& path) {
  Report(fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(errno)));
  return false;
}

// Makes a rename or a removal survive a power cut. Some file systems cannot flush folders; the change stands anyway.
void FlushFolderOf(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  if (const Descriptor file{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}) fsync(file.Get());
}

// The process that writes a temporary NAME.PID.tmp, or 0 when the path is none.
int WriterOf(const fs::path& path) {
  if (path.extension() != kTemporaryExtension) return 0;
  const std::string number = path.stem().extension().string();  // ".PID"
  const char* end = number.data() + number.size();
  int process = 0;
  if (number.size() < 2 || std::from_chars(number.data() + 1, end, process).ptr != end) return 0;
  return std::max(process, 0);
}

// This process writes nothing yet when it clears up, so a temporary under its own number is an earlier one's.
bool IsRunning(int process) { return process != getpid() && (kill(process, 0) == 0 || errno != ESRCH); }

bool WriteAndFlush(const fs::path& path, std::span<const uint8_t> bytes) {
  const Descriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666)};
  if (!file) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes = bytes.subspan(written);
  }
  return fsync(file.Get()) == 0;
}

}  // namespace

ReadResult ReadFile(const fs::path& path) {
  const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (!file) return {errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed};
  struct stat info;
  if (Faulty(FileOperation::Read, path) || fstat(file.Get(), &info) != 0) return {ReadStatus::Failed};

  // One byte more than the size, so that the read that finds the end needs no second allocation.
  Bytes bytes(S_ISREG(info.st_mode) ? info.st_size + 1 : kReadChunk);
  size_t filled = 0;
  while (const ssize_t count = read(file.Get(), bytes.data() + filled, bytes.size() - filled)) {
    if (count < 0 && errno != EINTR) return {ReadStatus::Failed};
    if (count > 0) filled += count;
    if (filled == bytes.size()) bytes.resize(filled + kReadChunk);
  }
  bytes.resize(filled);
  return {ReadStatus::Found, std::move(bytes)};
}

WriteResult WriteFile(const fs::path& path, std::span<const uint8_t> bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  // The process id keeps two games apart in the folders they share.
  const fs::path temporary = fmt::format("{}.{}{}", path.string(), getpid(), kTemporaryExtension);
  if (!WriteAndFlush(temporary, bytes) || Faulty(FileOperation::Write, path) ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    Fail("write", path);
    unlink(temporary.c_str());
    return WriteResult::Failure(error);
  }
  FlushFolderOf(path);
  ++filesWritten;
  return {};
}

uint64_t FilesWritten() { return filesWritten; }

void RemoveUnfinishedWrites(const fs::path& folder, std::initializer_list<std::string_view> extensions,
                            bool otherComputersWrite) {
  const auto isOurs = [&](const fs::path& target) {
    return extensions.size() == 0 || std::ranges::find(extensions, target.extension().string()) != extensions.end();
  };
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    const int writer = WriterOf(entry.path());
    if (writer == 0 || IsRunning(writer) || !isOurs(entry.path().stem().stem()) || !entry.is_regular_file(ignored)) {
      continue;
    }
    std::error_code unknown;
    const auto age = fs::file_time_type::clock::now() - entry.last_write_time(unknown);
    if (!otherComputersWrite || (!unknown && age > kSettledWrite)) RemoveFile(entry.path());
  }
}

bool RemoveFile(const fs::path& path) {
  if (Faulty(FileOperation::Remove, path) || unlink(path.c_str()) != 0) return errno == ENOENT || Fail("remove", path);
  FlushFolderOf(path);
  return true;
}

bool RenameFile(const fs::path& from, const fs::path& to) {
  if (Faulty(FileOperation::Rename, to) || rename(from.c_str(), to.c_str()) != 0) return Fail("rename", from);
  FlushFolderOf(to);
  return true;
}

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

WriteResult KeepAsBad(const fs::path& path) {
  const ReadResult original = ReadFile(path);
  if (original.status == ReadStatus::Missing) return {};
  for (int number = 1;; ++number) {
    const fs::path copy = path.string() + (number == 1 ? ".bad" : fmt::format(".bad.{}", number));
    if (FileExists(copy)) {
      std::error_code ignored;
      const ReadResult kept = original.Found() ? ReadFile(copy) : ReadResult{};
      if (!fs::equivalent(path, copy, ignored) && !(kept.Found() && kept.bytes == original.bytes)) continue;
      RecordKept(path, copy);
      return {};
    }
    // What cannot be read cannot be copied, but a second name keeps it when the first is replaced.
    const WriteResult kept = original.Found()                        ? WriteFile(copy, original.bytes)
                             : link(path.c_str(), copy.c_str()) == 0 ? WriteResult()
                                                                     : WriteResult::Failure(errno);
    if (kept) {
      Report(fmt::format("{} cannot be used; it is kept as {}", path.string(), copy.filename().string()));
    } else if (!original.Found()) {
      errno = kept.Error();
      Fail("keep", path);
    }
    RecordKept(path, kept ? copy : path);
    return kept;
  }
}

std::vector<KeptFile> TakeKeptFiles() {
  const std::lock_guard lock(keptMutex);
  return std::exchange(keptFiles, {});
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == name.npos;
}

void Report(std::string_view message) { std::fputs(fmt::format("kivora: {}\n", message).c_str(), stderr); }

FileFault::FileFault(Filter fails, int error) {
  const std::lock_guard lock(faultMutex);
  previous = std::exchange(activeFault, std::move(fails));
  previousError = std::exchange(activeFaultError, error);
}

FileFault::FileFault(FileOperation operation, std::string fileName, int error)
    : FileFault(
          [operation, fileName](FileOperation asked, const fs::path& path) {
            return asked == operation && (fileName.empty() || path.filename() == fileName);
          },
          error) {}

FileFault::~FileFault() {
  const std::lock_guard lock(faultMutex);
  activeFault = std::move(previous);
  activeFaultError = previousError;
}

}  // namespace platform
