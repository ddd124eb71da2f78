/*
 * Runs the measurements named on the command line, or the whole table when there are no arguments.
 * Names are checked before anything runs, and an unknown one prints the usage instead. The table
 * decides the order of running, whatever order the arguments have, and a name given twice runs
 * once.
 */
#include <algorithm>
#include <iostream>

#include "bench/Bench.h"

namespace {

struct Measurement {
  std::string_view name;
  void (*run)();
};

// The tour comes first, because the peak of memory is the whole process's.
constexpr Measurement kMeasurements[] = {
    {"tour", bench::MeasureTour},        {"launch", bench::MeasureLaunch}, {"floor", bench::MeasureFloor},
    {"catch_up", bench::MeasureCatchUp}, {"save", bench::MeasureSave},     {"concert", bench::MeasureConcert},
    {"cafe", bench::MeasureCafe},        {"mix", bench::MeasureMix},
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  const auto isKnown = [](std::string_view name) {
    return std::ranges::count(kMeasurements, name, &Measurement::name) > 0;
  };
  if (!std::ranges::all_of(wanted, isKnown)) {
    std::cerr << "Prints one \"name value\" a line. Without arguments it measures everything.\nUsage: kivora-bench";
    for (const Measurement& measurement : kMeasurements) std::cerr << " [" << measurement.name << "]";
    std::cerr << "\n";
    // An empty list passes the check above, so front() has an element here. A --help after another
    // argument still fails.
    return wanted.front() == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  try {
    for (const Measurement& measurement : kMeasurements) {
      if (wanted.empty() || std::ranges::count(wanted, measurement.name) > 0) measurement.run();
    }
  } catch (const std::exception& error) {
    platform::Report(error.what());
    return EXIT_FAILURE;
  }
}
