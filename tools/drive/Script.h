// The language of scripted play: one command a line, as `kivora-drive --help` lists them. Texts stand in double
// quotes, with \n, \b, \" and \\ inside.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "drive/Monkey.h"
#include "drive/Player.h"

namespace drive {

// A text as a script would write it.
std::string Quote(std::string_view text);

class Script {
 public:
  // `texts` and `clipboard` print to `out`.
  Script(Player& player, std::ostream& out, int64_t monkeySeed)
      : player(player), out(out), monkey(player, monkeySeed) {}

  // A line that fails throws PlayError with its place, the reason and the visible texts. `folder` is where includes
  // are looked for.
  void Run(std::string_view text, const std::filesystem::path& folder = {}, std::string_view name = {});
  void RunFile(const std::filesystem::path& file);

 private:
  class Line;

  void Execute(Line& line, const std::filesystem::path& folder);
  void Tap(Line& line);

  Player& player;
  std::ostream& out;
  Monkey monkey;
  int depth = 0;  // of includes
};

}  // namespace drive
