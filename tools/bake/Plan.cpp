/*
 * Bakes jobs into bundle files and skips whatever is already done. Plan::Bake compares a digest of
 * all jobs with the stamp in the output folder. If they differ, BakeInto runs the jobs without a
 * cache file on several threads, and Gather then sorts the cached assets of all jobs into bundles.
 * Derived jobs need the finished bundles of the plain ones, so they run in a second pass. The
 * stamp is removed first and written last, so an interrupted bake is not mistaken for a finished
 * one.
 */
#include "bake/Plan.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "framework/assets/BundleFiles.h"

namespace bake {
namespace {

using namespace Qb::Kivo;

// The job's name goes into the digest as well, so two jobs with equal inputs keep separate files.
// Changed inputs lead to a new file name, which is why the mere existence of a file means that the
// job is done.
fs::path CacheFile(const fs::path& cache, const Job& job) { return cache / Digest(job.inputs).Text(job.name).Hex(); }

// A cache file is an archive whose names are "bundle/asset".
void RunJob(const Job& job, const fs::path& file) {
  std::vector<engine::ArchiveItem> items;
  for (auto& [item, forInterface] : job.run()) {
    const auto bundle =
        forInterface ? std::string(kInterfaceBundle) : GetAssetBundleFileName(GetAssetBundleIndex(item.name));
    if (bundle.empty()) throw std::runtime_error(fmt::format("no bundle takes the name \"{}\"", item.name));
    // Gather splits at the first slash, so a bundle's name must not contain one.
    item.name = bundle + "/" + item.name;
    items.push_back(std::move(item));
  }
  WriteBytes(file, engine::WriteArchive(items));
}

// Expects done to be at least 1, as done - 1 is unsigned and would wrap around at 0.
void ShowProgress(size_t done, size_t total, std::string_view name) {
  constexpr size_t kBarLength = 30;
  // A log gets a line only when the tenth changes. Of 25 jobs the third prints, because 30 / 25 is
  // 1 while 20 / 25 is 0.
  constexpr size_t kLinesInLogs = 10;
  if (isatty(STDOUT_FILENO)) {
    fmt::print("\r\033[K[{:<{}}] {}/{} {}{}", std::string(done * kBarLength / total, '#'), kBarLength, done, total,
               name, done == total ? "\n" : "");
  } else if (done * kLinesInLogs / total != (done - 1) * kLinesInLogs / total) {
    fmt::print("baked {}/{}\n", done, total);
  }
  std::fflush(stdout);
}

void RunInParallel(const std::vector<const Job*>& jobs, const fs::path& cache) {
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  size_t done = 0;
  std::string failure;
  const auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        RunJob(*jobs[i], CacheFile(cache, *jobs[i]));
        const std::lock_guard lock(mutex);
        ShowProgress(++done, jobs.size(), jobs[i]->name);
      } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        failure = fmt::format("{}: {}", jobs[i]->name, error.what());
        // Keeps the workers from starting further jobs; those already running still finish, and
        // their cache files serve the next bake. If several fail, the last message stays.
        next = jobs.size();
      }
    }
  };
  {
    // The jthreads join at the end of this block, so failure is read below without the lock. At
    // least one worker is started, because hardware_concurrency may return 0.
    std::vector<std::jthread> workers;
    while (workers.size() < std::max(1u, std::thread::hardware_concurrency())) workers.emplace_back(work);
  }
  if (!failure.empty()) throw std::runtime_error(failure);
}

std::map<std::string, std::vector<engine::ArchiveItem>> Gather(const std::vector<Job>& jobs, const fs::path& cache) {
  std::map<std::string, std::vector<engine::ArchiveItem>> bundles;
  // Creates an entry for each of these bundles up front, so one that receives no asset is still
  // written, as an empty archive.
  for (int index = 0; index < ASSET_AUDIO_BGM_START; ++index) bundles[GetAssetBundleFileName(index)];
  bundles[std::string(kInterfaceBundle)];

  std::set<std::string> seen;
  for (const auto& job : jobs) {
    const auto file = CacheFile(cache, job);
    const auto text = ReadText(file);
    const auto archive = engine::Archive::Parse({text.begin(), text.end()});
    if (!archive) throw std::runtime_error(fmt::format("{} is damaged; delete it", file.string()));
    for (const auto& [name, entry] : archive->Entries()) {
      if (!seen.insert(name).second) throw std::runtime_error(fmt::format("{} is baked twice", name));
      const auto slash = name.find('/');
      const auto bytes = archive->BytesOf(entry);
      // The bytes are copied, since the archive is gone after this round of the loop.
      bundles[name.substr(0, slash)].push_back({name.substr(slash + 1), entry.kind, {bytes.begin(), bytes.end()}});
    }
  }
  return bundles;
}

// Runs the jobs that the cache lacks, writes the bundles and returns their file names.
std::vector<std::string> BakeInto(const std::vector<Job>& jobs, const fs::path& cache, const fs::path& out) {
  std::vector<const Job*> missing;
  for (const auto& job : jobs) {
    if (!fs::exists(CacheFile(cache, job))) missing.push_back(&job);
  }
  RunInParallel(missing, cache);

  std::vector<std::string> files;
  for (const auto& [name, items] : Gather(jobs, cache)) {
    auto bytes = engine::WriteArchive(items);
    // OpenBundle makes the same call to read a bundle back, with the same exception for the
    // interface's bundle; change both together.
    if (name != kInterfaceBundle) DescrambleBundleBytes(bytes);
    WriteBytes(out / name, bytes);
    files.push_back(name);
  }
  return files;
}

// The stamp holds the digest of all jobs, then the names of the files that were written.
bool IsUpToDate(const fs::path& stampFile, const Digest& everything, const fs::path& out) {
  std::ifstream stamp(stampFile);
  std::string word;
  if (!(stamp >> word) || word != everything.Hex()) return false;
  // The names are read as words separated by white space, so a bundle's file name must not contain
  // any.
  while (stamp >> word) {
    if (!fs::exists(out / word)) return false;
  }
  return true;
}

}  // namespace

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

void WriteBytes(const fs::path& file, std::span<const uint8_t> bytes) {
  fs::create_directories(fs::absolute(file).parent_path());
  // The thread's id keeps parallel writers apart. The rename at the end puts the file in place
  // whole, so a bake that breaks off leaves no half-written cache file under the final name.
  const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
  std::ofstream out(temporary, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the stream, so the check below also catches errors that only show then.
  out.close();
  if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  fs::rename(temporary, file);
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order; without sorting, Digest::Path could differ between
  // runs over the same files.
  std::ranges::sort(files);
  return files;
}

engine::Archive OpenBundle(const fs::path& file) {
  const auto text = ReadText(file);
  Bytes bytes(text.begin(), text.end());
  if (file.filename() != kInterfaceBundle) DescrambleBundleBytes(bytes);
  auto archive = engine::Archive::Parse(std::move(bytes));
  if (!archive) throw std::runtime_error(fmt::format("{} is not a bundle", file.string()));
  return std::move(*archive);
}

Digest& Digest::Text(std::string_view text) {
  // Each call hashes the previous digest together with the new text. The order of calls therefore
  // matters, and "ab" then "c" gives another result than "a" then "bc".
  hex += text;
  std::array<uint8_t, SHA256_DIGEST_LENGTH> sum;
  SHA256(reinterpret_cast<const uint8_t*>(hex.data()), hex.size(), sum.data());
  hex = fmt::format("{:02x}", fmt::join(sum, ""));
  return *this;
}

Digest& Digest::Path(const fs::path& path) {
  if (!fs::is_directory(path)) return Text(ReadText(path));
  // Names are taken relative to the folder, so moving the project changes nothing, but renaming a
  // file inside does.
  for (const auto& file : FilesUnder(path)) Text(file.lexically_relative(path).string()).Text(ReadText(file));
  return *this;
}

Digest& Digest::Installed(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), error.message()));
  const auto time = fs::last_write_time(file, error).time_since_epoch().count();
  return Text(fmt::format("{} {} {}", file.string(), size, time));
}

void Plan::Bake(const fs::path& cache, const fs::path& out) const {
  Digest everything;
  for (const auto& job : jobs) everything.Text(job.name).Text(job.inputs.Hex());
  for (const auto& job : derivedJobs) everything.Text(job.name).Text(job.inputs.Hex());
  const auto stampFile = out / ".stamp";
  if (IsUpToDate(stampFile, everything, out)) return;
  fs::remove(stampFile);

  auto files = BakeInto(jobs, cache, out);
  if (!derivedJobs.empty()) {
    Digest pictures;
    // Derived jobs depend on the bytes of just these bundles and the interface's. When a plain job
    // changes only other bundles, their cached results remain valid.
    for (const int index : {LABEL_TEXTURE, LABEL_XMLANM}) pictures.Path(out / GetAssetBundleFileName(index));
    pictures.Path(out / kInterfaceBundle);
    auto all = jobs;
    for (const auto& job : derivedJobs) {
      all.push_back({job.name, Digest(job.inputs).Text(pictures.Hex()), [&] { return job.run(out); }});
    }
    // The plain jobs now come from the cache. Bundles are written after the last job has ended, so
    // the derived jobs read the files of the first pass undisturbed.
    files = BakeInto(all, cache, out);
  }
  const auto stamp = fmt::format("{}\n{}", everything.Hex(), fmt::join(files, "\n"));
  WriteBytes(stampFile, Bytes(stamp.begin(), stamp.end()));
}

}  // namespace bake
