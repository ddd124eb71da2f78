// One sprite animation: an atlas and flat tables of its modules (rectangles of the
// atlas), sprites (modules placed), frames (runs of sprites) and actions (runs of
// ticks). Numbers that the tables lack never index them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "framework/assets/SpriteAnimFile.h"

namespace engine {
class Bundle;
class Texture;
}  // namespace engine

namespace Qb::Kivo {

class Qb_XmlAnim_Ctrl;

class Qb_XmlAnim_Data : public SpriteAnimColumns {
 public:
  using Rows = SpriteAnimFile::Rows;

  static constexpr std::string_view TAG = "Qb_XmlAnim";
  static constexpr float TEXTURE_PER_UNIT = 100.f;
  // The size in world units, then the left, bottom, right and top edges as texture coordinates.
  enum : int { TEXTURE_VERT_W, TEXTURE_VERT_H, TEXTURE_UV_X, TEXTURE_UV_Y, TEXTURE_UV_W, TEXTURE_UV_H, TEXTURE_LENGTH };
  static constexpr int kNoFrame = -1;

  // Null when the animation or its atlas is missing or the tables are not sound.
  static std::shared_ptr<Qb_XmlAnim_Data> Load(engine::Bundle& bundle, std::string_view name);

  // The rows must be sound (SpriteAnimFile::IsSound) and the texture present.
  void EntryInitialize(const Rows& modules, const Rows& frames, const Rows& sprites, const Rows& actions,
                       const Rows& sequences, int sequence_length, std::shared_ptr<engine::Texture> tex,
                       std::string asset_name);
  void User_EntryInitialize(const std::string& /*root_path*/) {}

  const std::shared_ptr<engine::Texture>& GetTexture() const { return m_tesxture; }
  int MaxDrawLength() const { return m_max_draw_length; }
  int ModuleLength() const { return m_module_length; }
  const std::string& AssetName() const { return m_asset_name; }
  int UserVal_1() const { return m_user_val_1; }

  // In pixels from the atlas's bottom left.
  engine::Rect GetModule(int id, int tex_height) const;
  // kNoFrame for an unknown action. The tick is kept inside the action.
  int GetFrameID(int anim_number, int anim_timer) const;
  // In ticks; 0 for an unknown action.
  int GetActionTime(int anim_number) const;
  int GetAnimStartTime(int anim_number, bool reverse) const;
  bool CheckAnimEnd(int anim_number, int anim_timer, bool reverse) const;

  // One column of a frame's row; 0 for an unknown frame, which so has no sprites and no offset.
  int GetFrameValue(int frame_id, int column) const;
  // The anchor point: where a bird sits on this frame, in pixels with y down.
  int GetFrameGX(int frame_id) const { return GetFrameValue(frame_id, FRAME_G_X); }
  int GetFrameGY(int frame_id) const { return GetFrameValue(frame_id, FRAME_G_Y); }
  int GetFrameCY(int frame_id) const { return GetFrameValue(frame_id, FRAME_R_H); }

  // Add the frame's sprites to the players' shared mesh, or to one player's child images.
  void DrawProc(int frame_id) const;
  void DrawProc_RawImage(int frame_id, Qb_XmlAnim_Ctrl& ctrl) const;

  std::vector<int16_t> m_modules;
  std::vector<int16_t> m_frames;
  std::vector<int16_t> m_sprites;
  std::vector<int16_t> m_actions;
  std::vector<int16_t> m_sequences;  // the frame of each tick
  std::shared_ptr<engine::Texture> m_tesxture;
  std::vector<float> m_texture_data;
  int16_t m_max_draw_length = -1;
  int16_t m_module_length = -1;
  std::string m_asset_name;  // without "XmlAnim_Kivora_"
  int32_t m_user_val_1 = -1;
};

}  // namespace Qb::Kivo
