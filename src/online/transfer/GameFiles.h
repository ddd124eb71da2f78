// Which files make up a game, for a transfer and for starting over.
#pragma once

#include <string>
#include <vector>

#include "framework/codec/Bytes.h"

namespace Qb::Kivo {

// The 29 names that a transfer carries, in packing order.
std::vector<std::string> TransferredFiles();

// The reset pack, for StoreData::Restore. It writes a new player's shared save and deletes the rest of the game, but
// leaves the clock, the accepted terms and the language.
Bytes SealInitializePack();

}  // namespace Qb::Kivo
