#include "bench/Bench.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <iostream>

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kSeed = 1;
constexpr char kStartTime[] = "2026-03-01T09:00:00Z";

}  // namespace

Rig::Scratch::Scratch() : path(fs::temp_directory_path() / fmt::format("kivora-bench-{}", getpid())) {
  if (!fs::create_directory(path)) throw std::runtime_error(path.string() + " is in the way");
}

Rig::Scratch::~Scratch() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

Rig::Rig() : device({.folders = platform::Folders::Inside(scratch.path)}), runner(kSeed), player(device, runner) {
  device.GetClock().Set(*platform::ParseIsoTime(kStartTime));
}

void Rig::Play(std::string_view script) { drive::Script(player, std::cerr, kSeed).Run(script, KIVORA_PLAY_FOLDER); }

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
  return times[times.size() / 2];
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void Print(std::string_view name, double value) { std::cout << fmt::format("{} {:.3f}", name, value) << std::endl; }

}  // namespace bench
