/*
 * Reads and writes the game's data files and keeps their writes in order. While the engine's
 * assets run, WriteBeside hands a write to one background thread, which takes jobs first in, first
 * out. Direct saves, deletes and the handling of bad files wait until that thread is idle, because
 * an older queued write of the same file could otherwise land on top of a newer one. BadFileKeeper
 * remembers files that must be set aside before they are replaced.
 */
#include "framework/save/DataFiles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/assets/Assets.h"
#include "platform/Platform.h"

namespace Qb::Kivo::Util {

namespace fs = std::filesystem;

namespace {

// The one thread that writes beside the game, so that a save never waits behind pictures and sounds, nor they behind
// it. It starts with the first write, and the process's exit, from wherever it comes, waits for what it has taken on.
class Writer {
 public:
  // Built at the first call, which starts the thread, so the waiting functions test Started()
  // before they come here.
  static Writer& Get() {
    static Writer writer;
    return writer;
  }
  static bool Started() { return started; }
  static bool Gone() { return gone; }

  std::shared_future<platform::WriteResult> Add(std::string name, std::function<platform::WriteResult()> write) {
    std::packaged_task<platform::WriteResult()> task(std::move(write));
    // The future has to be taken before the task moves into the queue.
    std::shared_future<platform::WriteResult> result = task.get_future().share();
    const std::lock_guard lock(mutex);
    queued.push_back({std::move(name), std::move(task)});
    // The worker and those who wait for it share this condition variable, so notify_one could wake
    // the wrong one.
    changed.notify_all();
    return result;
  }

  // On the writer's own thread, as when a write ends the process, there is nothing to wait for.
  void WaitUntilIdle() {
    if (std::this_thread::get_id() == thread.get_id()) return;
    std::unique_lock lock(mutex);
    if (queued.empty() && busy.empty()) return;
    std::string names = busy;
    for (const Job& job : queued) names += (names.empty() ? "" : ", ") + job.name;
    const auto start = std::chrono::steady_clock::now();
    // Both are tested because a running job has already left the queue.
    changed.wait(lock, [this] { return queued.empty() && busy.empty(); });
    waits.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!waits.files.empty()) waits.files += ", ";
    waits.files += names;
  }

  WriteWaits TakeWaits() {
    const std::lock_guard lock(mutex);
    return std::exchange(waits, {});
  }

 private:
  Writer() {
    // An exception that nobody catches ends the process at once, but not before the saves are whole.
    previousTerminate = std::set_terminate([] {
      // False once the destructor has run, when Get() would hand out a destroyed object.
      if (Started()) Writer::Get().WaitUntilIdle();
      if (previousTerminate) previousTerminate();
      std::abort();
    });
    thread = std::thread([this] { Work(); });
    started = true;
  }

  // At exit, which Xlib calls when the display goes and the signals' default actions do not.
  ~Writer() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
      changed.notify_all();
    }
    // A thread cannot join itself, which is the case when a job calls exit.
    if (std::this_thread::get_id() == thread.get_id()) {
      thread.detach();
    } else {
      thread.join();
    }
    // From here on WaitForWritesBeside returns without touching the destroyed object.
    started = false;
    gone = true;  // whatever ends after it writes at once
  }

  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return stopping || !queued.empty(); });
      // Stopping alone does not end the loop; the jobs still queued run first.
      if (queued.empty()) return;
      Job job = std::move(queued.front());
      queued.pop_front();
      // Set before the lock is released, so that a waiter does not see an empty queue and take the
      // work for done.
      busy = job.name;
      lock.unlock();
      // Runs without the lock, so others can queue more meanwhile. A packaged_task stores what the
      // write throws in its future, so an exception does not end the thread.
      job.task();
      lock.lock();
      busy.clear();
      changed.notify_all();
    }
  }

  // Static because the terminate handler is a plain function pointer and can capture nothing.
  static inline std::terminate_handler previousTerminate = nullptr;
  static inline std::atomic<bool> started = false;
  static inline std::atomic<bool> gone = false;

  struct Job {
    std::string name;
    std::packaged_task<platform::WriteResult()> task;
  };

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> queued;
  std::string busy;  // the name of the file being written
  bool stopping = false;
  WriteWaits waits;
  std::thread thread;
};

}  // namespace

std::shared_future<platform::WriteResult> WriteBeside(std::string name, std::function<platform::WriteResult()> write) {
  if (engine::Assets::IsRunning() && !Writer::Gone()) return Writer::Get().Add(std::move(name), std::move(write));
  // Writes queued earlier finish before this one, which then runs on the caller's thread and is
  // ready on return.
  WaitForWritesBeside();
  std::promise<platform::WriteResult> written;
  try {
    written.set_value(write());
  } catch (...) {
    // The caller meets an exception at get(), as with a queued write.
    written.set_exception(std::current_exception());
  }
  return written.get_future().share();
}

void WaitForWritesBeside() {
  if (Writer::Started()) Writer::Get().WaitUntilIdle();
}

WriteWaits TakeWaitsForWritesBeside() { return Writer::Started() ? Writer::Get().TakeWaits() : WriteWaits(); }

fs::path GetDataFileName(std::string_view _file_name, std::string_view _file_extension, bool isPublicPath) {
  const platform::Folders& folders = platform::Platform::Get().GetFolders();
  return (isPublicPath ? folders.publicData : folders.data) / std::string(_file_name).append(_file_extension);
}

bool CheckDataFileExists(std::string_view _file_name) {
  return CheckDataFileExistsSetExtension(_file_name, m_FileExtension);
}

bool CheckDataFileExistsSetExtension(std::string_view _file_name, std::string_view _file_extension) {
  return platform::FileExists(GetDataFileName(_file_name, _file_extension));
}

platform::WriteResult SaveDataFile(std::string_view _file_name, ByteView _buffer) {
  return SaveDataFileSetExtension(_file_name, m_FileExtension, _buffer);
}

platform::WriteResult SaveDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension,
                                               ByteView _buffer) {
  WaitForWritesBeside();
  return platform::WriteFile(GetDataFileName(_file_name, _file_extension), _buffer);
}

platform::WriteResult SaveDataFileSetExtensionPublicPath(std::string_view _file_name, std::string_view _file_extension,
                                                         ByteView _buffer) {
  WaitForWritesBeside();
  return platform::WriteFile(GetDataFileName(_file_name, _file_extension, true), _buffer);
}

bool LoadDataFile(std::string_view _file_name, Bytes& _buffer, bool _doCreate) {
  return LoadDataFileSetExtension(_file_name, m_FileExtension, _buffer, _doCreate);
}

bool LoadDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension, Bytes& _buffer,
                              bool _doCreate) {
  const fs::path path = GetDataFileName(_file_name, _file_extension);
  if (LoadFile(path, _buffer)) return true;
  WaitForWritesBeside();
  // The buffer still holds the caller's content, which becomes the new file. If the old file
  // cannot be set aside, nothing is written and the result is false.
  return _doCreate && platform::KeepAsBad(path) && platform::WriteFile(path, _buffer);
}

bool LoadFile(const fs::path& path, Bytes& _buffer) {
  platform::ReadResult file = platform::ReadFile(path);
  if (!file.Found()) return false;
  // An empty buffer takes the whole file. One with a size keeps it: 30 bytes read into 40 leave
  // the last ten as they were, and a longer file is cut.
  if (_buffer.empty()) {
    _buffer = std::move(file.bytes);
  } else {
    std::copy_n(file.bytes.begin(), std::min(file.bytes.size(), _buffer.size()), _buffer.begin());
  }
  return true;
}

bool DeleteDataFile(std::string_view _file_name) { return DeleteDataFileSetExtension(_file_name, m_FileExtension); }

bool DeleteDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension) {
  WaitForWritesBeside();
  return platform::RemoveFile(GetDataFileName(_file_name, _file_extension));
}

bool CopyDirectory(const fs::path& sourceDirName, const fs::path& destDirName) {
  std::error_code error;
  // With the error_code a failed copy is reported instead of thrown; what was copied before it
  // stays.
  fs::copy(sourceDirName, destDirName, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  return !error;
}

void BadFileKeeper::Keep(const fs::path& file) {
  unkept.insert(file);
  static_cast<void>(MayReplace(file));  // a copy that cannot be made yet is made before the next write
}

platform::WriteResult BadFileKeeper::Settle(const fs::path& file, ByteView read, ByteView again) {
  if (std::ranges::equal(read, again)) return {};
  Keep(file);
  return Write(file, again);
}

platform::WriteResult BadFileKeeper::Write(const fs::path& file, ByteView bytes) {
  WaitForWritesBeside();
  const platform::WriteResult kept = MayReplace(file);
  // While the old file cannot be kept, the write is refused and the caller gets that failure.
  return kept ? platform::WriteFile(file, bytes) : kept;
}

platform::WriteResult BadFileKeeper::MayReplace(const fs::path& file) {
  const auto found = unkept.find(file);
  if (found == unkept.end()) return {};
  // Keep calls this without having waited, and a queued write could still change the file that is
  // to be kept.
  WaitForWritesBeside();
  const platform::WriteResult kept = platform::KeepAsBad(file);
  // After a failure the file stays in the set, so the next Write tries again.
  if (kept) unkept.erase(found);
  return kept;
}

}  // namespace Qb::Kivo::Util
