/*
 * Converts a sprite animation to and from its stored words. Read and Write walk kTables in the
 * same order, so that one table defines the layout for both. Read accepts only what passes
 * IsSound, while Write takes the tables as they are, so they have to be sound beforehand.
 */
#include "framework/assets/SpriteAnimFile.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace Qb::Kivo {
namespace {

// The file is a run of little-endian 16-bit words: the mark, two counted texts and five counted tables.
constexpr int kFormatMark = 0x414b;

using File = SpriteAnimFile;
// The order here is the order in the file, and the number is the words stored per row: a sequence
// row takes two words, or four bytes.
constexpr std::array<std::pair<File::Rows File::*, size_t>, 5> kTables = {{{&File::modules, File::MODULE_LENGTH},
                                                                           {&File::frames, File::FRAME_LENGTH},
                                                                           {&File::sprites, File::SPRITE_LENGTH},
                                                                           {&File::actions, File::ACTION_LENGTH},
                                                                           {&File::sequences, File::SEQUENCE_LENGTH}}};

// A failure sticks: after one read beyond the end, later reads give zeros and empty texts, so Read
// can check once after a series of reads.
class WordReader {
 public:
  explicit WordReader(std::span<const uint8_t> bytes) : rest(bytes) {}

  int Word() {
    const auto word = Take(2);
    // Values are signed, so the bytes ff ff give -1; Count turns the same word back into 65535.
    return word.empty() ? 0 : static_cast<int16_t>(word[0] | word[1] << 8);
  }
  size_t Count() { return static_cast<uint16_t>(Word()); }
  std::string Text() {
    const auto text = Take(Count());
    return {text.begin(), text.end()};
  }
  bool Failed() const { return failed; }
  bool AtEnd() const { return rest.empty(); }

 private:
  std::span<const uint8_t> Take(size_t count) {
    failed = failed || count > rest.size();
    if (failed) return {};
    return std::exchange(rest, rest.subspan(count)).first(count);
  }

  std::span<const uint8_t> rest;
  bool failed = false;
};

bool FitsWord(int64_t value) { return std::in_range<int16_t>(value); }
// Callers pass values that already fit 16 bits, so the sum cannot overflow. An empty run may start
// right at the end: start 6 and count 0 fit a size of 6.
bool RunFits(int start, int count, int size) { return start >= 0 && count >= 0 && start + count <= size; }

}  // namespace

std::optional<SpriteAnimFile> SpriteAnimFile::Read(std::span<const uint8_t> bytes) {
  WordReader in(bytes);
  if (in.Word() != kFormatMark) return {};
  SpriteAnimFile file;
  file.name = in.Text();
  file.atlas = in.Text();
  for (const auto& [table, width] : kTables) {
    // The failure test ends the loop at the first cut-off row, however many rows a damaged count
    // promises.
    for (size_t left = in.Count(); left > 0 && !in.Failed(); --left) {
      for (auto& value : (file.*table).emplace_back(width)) value = in.Word();
    }
  }
  // Bytes left over after the last table are refused as well.
  if (in.Failed() || !in.AtEnd() || !file.IsSound()) return {};
  return file;
}

std::vector<uint8_t> SpriteAnimFile::Write() const {
  std::vector<uint8_t> out;
  // Stores the low byte first and keeps only the low 16 bits: -2 becomes fe ff.
  const auto put = [&](auto word) {
    out.push_back(static_cast<uint8_t>(word));
    out.push_back(static_cast<uint8_t>(word >> 8));
  };
  put(kFormatMark);
  for (const auto* text : {&name, &atlas}) {
    put(text->size());
    out.insert(out.end(), text->begin(), text->end());
  }
  for (const auto& [table, width] : kTables) {
    put((this->*table).size());
    // A row may be longer than its table's width; the extra columns are not stored.
    for (const auto& row : this->*table) std::for_each_n(row.begin(), width, put);
  }
  return out;
}

bool SpriteAnimFile::IsSound() const {
  using std::ranges::all_of;
  // This pass has to come first: the checks below and TickCount index columns without testing the
  // row's length. With at most 32767 rows of at most 32767 ticks, the tick sum also stays within
  // an int.
  for (const auto& [table, width] : kTables) {
    const auto isWhole = [least = width](const Row& row) { return row.size() >= least && all_of(row, FitsWord); };
    if (!FitsWord(std::ssize(this->*table)) || !all_of(this->*table, isWhole)) return false;
  }
  const auto hasArea = [](const Row& row) {
    return row[MODULE_X] >= 0 && row[MODULE_Y] >= 0 && row[MODULE_W] >= 0 && row[MODULE_H] >= 0;
  };
  const auto hasModule = [&](const Row& row) { return RunFits(row[SPRITE_MODULE_ID], 1, modules.size()); };
  const auto hasSprites = [&](const Row& row) {
    return RunFits(row[FRAME_SP_START], row[FRAME_SP_COUNT], sprites.size());
  };
  const auto hasFrame = [&](const Row& row) {
    return RunFits(row[SEQUENCE_MODULE_ID], 1, frames.size()) && row[SEQUENCE_ID] >= 0;
  };
  const int ticks = TickCount();
  // With sequence rows of 3 and 5 ticks there are 8 ticks: an action at 3 with 5 ticks covers the
  // second row, and one at 4 with 5 ticks is refused.
  const auto hasTicks = [&](const Row& row) {
    return row[ACTION_SE_COUNT] > 0 && RunFits(row[ACTION_SE_START], row[ACTION_SE_COUNT], ticks);
  };
  return FitsWord(ticks) && all_of(modules, hasArea) && all_of(sprites, hasModule) && all_of(frames, hasSprites) &&
         all_of(sequences, hasFrame) && all_of(actions, hasTicks);
}

int SpriteAnimFile::TickCount() const {
  int ticks = 0;
  for (const auto& row : sequences) ticks += row[SEQUENCE_ID];
  return ticks;
}

}  // namespace Qb::Kivo
