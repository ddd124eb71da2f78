#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/Descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kReadChunk = 64 * 1024;
constexpr std::string_view kTemporaryExtension = ".tmp";

FileFault::Filter activeFault;
int activeFaultError = EIO;

std::atomic<int> lastWriteError = 0;
std::atomic<uint64_t> filesWritten = 0;

std::mutex keptMutex;
std::vector<KeptFile> keptFiles;  // each once

bool Faulty(FileOperation operation, const fs::path& path) {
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

bool WriteFile(const fs::path& path, std::span<const uint8_t> bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  // The process id keeps two games apart in the folders they share.
  const fs::path temporary = fmt::format("{}.{}{}", path.string(), getpid(), kTemporaryExtension);
  if (!WriteAndFlush(temporary, bytes) || Faulty(FileOperation::Write, path) ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    Fail("write", path);
    unlink(temporary.c_str());
    lastWriteError = error;
    return false;
  }
  FlushFolderOf(path);
  ++filesWritten;
  return true;
}

int LastWriteError() { return lastWriteError; }

uint64_t FilesWritten() { return filesWritten; }

bool IsNoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

void RemoveUnfinishedWrites(const fs::path& folder, std::string_view extension) {
  std::error_code ignored;
  for (const fs::path& path : fs::directory_iterator(folder, ignored)) {
    const fs::path target = path.stem().stem();  // without the process id
    if (path.extension() == kTemporaryExtension && target.extension() == extension) RemoveFile(path);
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

bool KeepAsBad(const fs::path& path) {
  const ReadResult original = ReadFile(path);
  if (original.status == ReadStatus::Missing) return true;
  for (int number = 1;; ++number) {
    const fs::path copy = path.string() + (number == 1 ? ".bad" : fmt::format(".bad.{}", number));
    if (FileExists(copy)) {
      std::error_code ignored;
      const ReadResult kept = original.Found() ? ReadFile(copy) : ReadResult{};
      if (!fs::equivalent(path, copy, ignored) && !(kept.Found() && kept.bytes == original.bytes)) continue;
      RecordKept(path, copy);
      return true;
    }
    // What cannot be read cannot be copied, but a second name keeps it when the first is replaced.
    const bool kept = original.Found() ? WriteFile(copy, original.bytes)
                                       : link(path.c_str(), copy.c_str()) == 0 || Fail("keep", path);
    if (kept) Report(fmt::format("{} cannot be used; it is kept as {}", path.string(), copy.filename().string()));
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

FileFault::FileFault(Filter fails, int error)
    : previous(std::exchange(activeFault, std::move(fails))), previousError(std::exchange(activeFaultError, error)) {}

FileFault::FileFault(FileOperation operation, std::string fileName, int error)
    : FileFault(
          [operation, fileName](FileOperation asked, const fs::path& path) {
            return asked == operation && (fileName.empty() || path.filename() == fileName);
          },
          error) {}

FileFault::~FileFault() {
  activeFault = std::move(previous);
  activeFaultError = previousError;
}

}  // namespace platform
