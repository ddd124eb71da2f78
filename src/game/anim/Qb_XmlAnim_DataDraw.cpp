// Hands a frame's sprites to the player.
#include "game/anim/Qb_XmlAnim_Ctrl.h"

namespace Qb::Kivo {
namespace {

using Data = Qb_XmlAnim_Data;

// Sprites of a frame get distinct depths by their row in the whole table: row 20 lies at -0.002.
constexpr float kDepthPerSpriteRow = -0.0001f;

template <class Visitor>
void ForEachSprite(const Data& data, int frame, const Visitor& visit) {
  // An unknown frame reads as start 0 and count 0, so nothing is visited.
  const int start = data.GetFrameValue(frame, Data::FRAME_SP_START);
  const int end = start + data.GetFrameValue(frame, Data::FRAME_SP_COUNT);
  for (int row = start; row < end; ++row) {
    const int16_t* sprite = &data.m_sprites[row * Data::SPRITE_LENGTH];
    // The module number becomes an offset into m_texture_data, which has 6 floats a module: module
    // 3 starts at 18.
    visit(row, Vec2(sprite[Data::SPRITE_X], sprite[Data::SPRITE_Y]),
          sprite[Data::SPRITE_MODULE_ID] * Data::TEXTURE_LENGTH, sprite[Data::SPRITE_INVERT]);
  }
}

}  // namespace

void Qb_XmlAnim_Data::DrawProc(int frame_id) const {
  ForEachSprite(*this, frame_id, [&](int row, Vec2 pixel, int id, int invert) {
    // Pixels with y down become world units with y up: (50, 20) turns into (0.5, -0.2).
    Qb_XmlAnim_Ctrl::Mesh_Register(pixel.x / TEXTURE_PER_UNIT, -pixel.y / TEXTURE_PER_UNIT, id, m_texture_data,
                                   MirrorsX(invert), MirrorsY(invert), kDepthPerSpriteRow * row);
  });
}

void Qb_XmlAnim_Data::DrawProc_RawImage(int frame_id, Qb_XmlAnim_Ctrl& ctrl) const {
  ForEachSprite(*this, frame_id, [&](int /*row*/, Vec2 pixel, int id, int invert) {
    // The player's side scales the size and flips y, so the pixels are passed on unchanged.
    ctrl.Raw_Register(pixel.x, pixel.y, id, m_texture_data, MirrorsX(invert), MirrorsY(invert));
  });
}

}  // namespace Qb::Kivo
