/*
 * Sets up the headless game that measurements run on, and supplies their timing and output. A Rig
 * makes its scratch folder, points the device at it, and starts the engine and player from a fixed
 * seed and clock, so that runs are comparable.
 */
#include "bench/Bench.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <sstream>

#include "platform/Files.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kSeed = 1;
constexpr char kStartTime[] = "2026-03-01T09:00:00Z";

}  // namespace

// The name holds only the process id, so a second Rig in the same process must wait until the
// first is gone. A folder left over from before is refused, not reused.
Rig::Scratch::Scratch() : path(fs::temp_directory_path() / fmt::format("kivora-bench-{}", getpid())) {
  if (!fs::create_directory(path)) throw std::runtime_error(path.string() + " is in the way");
}

Rig::Scratch::~Scratch() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

// The scratch folder is declared first in the class, so it exists before the device needs it and
// is removed after the player, engine and device are gone.
Rig::Rig(platform::HeadlessPlatform::Picture picture)
    : device({.folders = platform::Folders::Inside(scratch.path)}, picture), runner(kSeed), player(device, runner) {
  device.GetClock().Set(*platform::ParseIsoTime(kStartTime));
}

void Rig::Play(std::string_view script) { drive::Script(player, std::cerr, kSeed).Run(script, KIVORA_PLAY_FOLDER); }

void Rig::PlayEachLine(std::string_view file, const std::function<void(int number, std::string_view line)>& before) {
  const auto path = fs::path(KIVORA_PLAY_FOLDER) / file;
  const platform::ReadResult script = platform::ReadFile(path);
  if (!script.Found()) throw std::runtime_error("cannot read " + path.string());
  std::istringstream lines(std::string(platform::AsText(script.bytes)));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    before(++number, line);
    // Each line is a script of its own, with includes looked up beside the file.
    drive::Script(player, std::cerr, kSeed).Run(line, path.parent_path(), fmt::format("{} line {}", file, number));
  }
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianMilliseconds(int runs, const std::function<void()>& work) {
  work();
  std::vector<double> times(runs);
  for (double& time : times) time = Milliseconds(work);
  std::ranges::sort(times);
  // For an even count this is the upper of the two middle values: index 30 of 60. There must be at
  // least one run.
  return times[times.size() / 2];
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in kilobytes, as the peak of the whole process so far, so earlier
  // measurements count too.
  return usage.ru_maxrss / 1024.0;
}

void Print(std::string_view name, double value) { std::cout << fmt::format("{} {:.3f}", name, value) << std::endl; }

void Note(std::string_view text) { std::cerr << text << std::endl; }

}  // namespace bench
