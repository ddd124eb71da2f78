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

// A plate near the top of the screen while a save of the game, the albums or the invitations waits because it could
// not be written, so that nobody closes the game believing it saved; a notice says when it is written. The plate takes
// no taps, so play goes on. It lives on the managers' node, across scenes.
class SaveWarning : public Component {
 public:
  void OnUpdate() override;

 private:
  Node* plate = nullptr;  // while saves fail
};

}  // namespace Qb::Kivo
