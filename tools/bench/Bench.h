// What every measurement stands on: a headless game in a folder of its own, timing, and the output of one
// "name value" a line. The measurements themselves are declared at the end and listed in main.cpp.
#pragma once

#include <functional>
#include <string_view>

#include "drive/Script.h"

namespace bench {

// A running engine with an empty world and no saves. Call Qb::Kivo::StartGame on it for the whole game.
class Rig {
 public:
  explicit Rig(platform::HeadlessPlatform::Picture picture = platform::HeadlessPlatform::Picture::Hidden);

  // Runs script lines; includes are looked for among the play-throughs.
  void Play(std::string_view script);
  // Runs a file of the play-throughs a line at a time, telling `before` of each line first.
  void PlayEachLine(std::string_view file, const std::function<void(int number, std::string_view line)>& before);

 private:
  struct Scratch {
    Scratch();
    ~Scratch();
    std::filesystem::path path;
  } scratch;

 public:
  platform::HeadlessPlatform device;
  engine::Engine runner;
  drive::Player player;
};

double Milliseconds(const std::function<void()>& work);
// After one run to warm up.
double MedianMilliseconds(int runs, const std::function<void()>& work);
double PeakResidentMegabytes();

void Print(std::string_view name, double value);
// A line for the reader, on standard error, that says more of a figure.
void Note(std::string_view text);

// A finished frame of one full-screen textured quad: what the graphics device costs at the least.
double FloorMilliseconds(Rig& rig);

// From the café, and from that list to the concert.
void OpenReceivedList(Rig& rig);
void OpenFirstInvitation(Rig& rig);

void MeasureCafe();
void MeasureConcert();
void MeasureFloor();
void MeasureLaunch();
void MeasureMix();
void MeasureCatchUp();
void MeasureSave();
void MeasureTour();

}  // namespace bench
