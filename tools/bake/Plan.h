// The list of baking jobs and the machinery that runs them. A job's result is
// cached under a digest of everything it reads, so only changed work is redone.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Archive.h"

namespace bake {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Both throw std::runtime_error, which stops the bake with its message.
std::string ReadText(const fs::path& file);
void WriteBytes(const fs::path& file, std::span<const uint8_t> bytes);

// The files under a folder, at any depth, in name order. An empty extension takes all.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension = {});

// Reads a baked bundle file back, or throws.
engine::Archive OpenBundle(const fs::path& file);

// Names what a job's result depends on.
class Digest {
 public:
  Digest& Text(std::string_view text);
  // A file's content, or the names and contents of everything under a folder.
  Digest& Path(const fs::path& path);
  // An installed file that is too large to read at every build, such as a font: its name, size and time.
  Digest& Installed(const fs::path& file);
  const std::string& Hex() const { return hex; }

 private:
  std::string hex;
};

struct Baked {
  // Its name chooses the bundle (GetAssetBundleIndex), unless it is one of the interface's pictures.
  engine::ArchiveItem item;
  bool forInterface = false;
};

struct Job {
  std::string name;
  Digest inputs;  // the sources, the tables and the baker's own code that the result depends on
  std::function<std::vector<Baked>()> run;  // called on any thread, beside other jobs
};

// A job that paints with what the plain jobs made. It runs once their bundles lie in the folder that it is given, and
// again whenever a picture or an animation in them changes.
struct DerivedJob {
  std::string name;
  Digest inputs;
  std::function<std::vector<Baked>(const fs::path& bundleFolder)> run;
};

class Plan {
 public:
  explicit Plan(fs::path project) : project(std::move(project)) {}

  const fs::path& Project() const { return project; }
  fs::path Content() const { return project / "content"; }
  void Add(Job job) { jobs.push_back(std::move(job)); }
  void AddDerived(DerivedJob job) { derivedJobs.push_back(std::move(job)); }

  // Runs the jobs that the cache lacks and writes the bundle files into `out`.
  void Bake(const fs::path& cache, const fs::path& out) const;

 private:
  fs::path project;
  std::vector<Job> jobs;
  std::vector<DerivedJob> derivedJobs;
};

}  // namespace bake
