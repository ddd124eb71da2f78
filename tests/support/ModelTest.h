// The game's model without screens or stage: a game past the tutorial in memory, of which no file is written yet.
#pragma once

#include "support/EngineTest.h"
#include "support/SavedGame.h"

namespace support {

class ModelTest : public EngineTest {
 protected:
  // Quits and starts again with fresh managers that have loaded nothing. `save` is gone afterwards.
  Model& Reopen() {
    save.reset();
    Restart();
    return reopened.emplace();
  }

  platform::Bytes ReadData(std::string_view name) const { return platform::ReadFile(DataFile(name)).bytes; }
  void WriteData(std::string_view name, const platform::Bytes& bytes) const {
    WriteText(DataFile(name), platform::AsText(bytes));
  }

  std::optional<SavedGame> save{std::in_place};

 private:
  std::optional<Model> reopened;
};

}  // namespace support
