// The stored form of a sprite animation: its five tables and the name of its
// atlas, a texture in the same bundle. The baker writes it and the game reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Qb::Kivo {

// The columns of the tables. Positions are pixels, x to the right and y down.
struct SpriteAnimColumns {
  enum : int { MODULE_X, MODULE_Y, MODULE_W, MODULE_H, MODULE_ID, MODULE_LENGTH };
  enum : int {
    FRAME_SP_START,
    FRAME_SP_COUNT,
    FRAME_G_X,
    FRAME_G_Y,
    FRAME_G_W,
    FRAME_G_H,
    FRAME_R_X,
    FRAME_R_Y,
    FRAME_R_W,
    FRAME_R_H,
    FRAME_LENGTH
  };
  enum : int { SPRITE_MODULE_ID, SPRITE_X, SPRITE_Y, SPRITE_INVERT, SPRITE_IMAGE_ID, SPRITE_LENGTH };
  enum : int { ACTION_SE_START, ACTION_SE_COUNT, ACTION_VX, ACTION_VY, ACTION_AX, ACTION_AY, ACTION_LENGTH };
  // A sequence row is a frame and the number of ticks for which it shows; actions count in ticks, not in rows.
  enum : int { SEQUENCE_MODULE_ID, SEQUENCE_ID, SEQUENCE_LENGTH };

  // A mirrored sprite extends to the left of, or above, its position.
  static constexpr bool MirrorsX(int invert) { return invert == 1 || invert == 3; }
  static constexpr bool MirrorsY(int invert) { return invert == 2 || invert == 3; }
};

struct SpriteAnimFile : SpriteAnimColumns {
  using Row = std::vector<int32_t>;
  using Rows = std::vector<Row>;

  static constexpr std::string_view kAssetPrefix = "XmlAnim_Kivora_";
  static constexpr std::string_view kAtlasPrefix = "XmlAnim_Atlas_";

  // None when the bytes are damaged or the tables are not sound.
  static std::optional<SpriteAnimFile> Read(std::span<const uint8_t> bytes);
  std::vector<uint8_t> Write() const;

  // Every row is whole, every value fits 16 bits, no action is empty and every index stays inside its table.
  bool IsSound() const;
  int TickCount() const;

  std::string name;   // without kAssetPrefix
  std::string atlas;  // the texture's full asset name
  Rows modules, frames, sprites, actions, sequences;
};

}  // namespace Qb::Kivo
