// What the player hears of trouble with the game's files. The lines on stderr name files and reasons; these say what
// it means for the game: which saved things could not be read and where their bytes are kept, and, for as long as it
// lasts, that the game cannot be saved.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "framework/Prelude.h"
#include "platform/Files.h"

namespace Qb::Kivo {

enum class SavedThing { Game, Albums, Invitations, Language };

// None for a file that holds none of them.
std::optional<SavedThing> SavedThingOf(const std::filesystem::path& file);

// For the title, before the player plays on: what could not be read and where it is kept. `read` names the things that
// were still read in the end, from a whole copy or in part. `gameInPart`: the shared save was read, the private one
// not. Empty when none of the files holds a saved thing.
std::string DescribeKeptFiles(std::span<const platform::KeptFile> kept, std::span<const SavedThing> read = {},
                              bool gameInPart = false);

// A small plate in the top left corner, which every screen leaves empty, while a save of the game, the albums, the
// invitations or the chosen language waits because it could not be written, so that nobody closes the game believing
// it saved; once it is written, the plate shows a tick for a few seconds. It stays where it is and covers nothing that
// the player needs: a tap on it opens its words below it, and another tap closes them. It lives on the managers' node,
// across scenes.
class SaveWarning : public Component {
 public:
  static constexpr Vec2 kPlateSize{96, 96};
  static constexpr Vec2 kPlateOffset{20, -20};  // from the screen's top left corner
  static constexpr double kTickSeconds = 4;

  void OnUpdate() override;

 private:
  void Build();
  void Open(bool open);

  Node* canvas = nullptr;  // while saves fail, and while the tick shows
  bool failing = false;
  double tickFor = 0;  // seconds that the tick still shows
};
}  // namespace Qb::Kivo
