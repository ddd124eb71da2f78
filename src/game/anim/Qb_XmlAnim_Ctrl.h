// Plays one sprite animation on its node. It advances a tick every 0.05 s, loops or
// ends the action, and shows the tick's frame: as a mesh on the café stage, or as
// child images under a canvas.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/MeshView.h"
#include "framework/Prelude.h"
#include "game/anim/Qb_XmlAnim_Data.h"

namespace engine {
class Image;
}

namespace Qb::Kivo {

class Qb_XmlAnim_Ctrl : public Component {
 public:
  enum class eViewType { Mesh = 0, RawImage = 10 };
  enum class ePlayDirection { Default = 0, Reverse = 1, Pingpong = 2, Random = 3 };
  enum class ePlayMode { Loop = 0, Limit = 1 };
  // Only Delete does anything; the others leave the last frame showing.
  enum class ePlayEndAfter { Hide = 0, AlphaFade = 1, Delete = 2, None = 3 };

  static constexpr float FRAME_BASE_COUNT = 0.05f;  // seconds a tick at speed 1
  static constexpr int PLAY_COUNT_LIMIT = 10000;
  static constexpr int MAX_LENGTH = 20;
  static constexpr bool lightOffMode = true;
  static constexpr char MAT_CHECK_NAME[] = "Qb_XmlAnim";
  static constexpr char RAW_CTLR_NAME[] = "controll";
  static constexpr char RAW_CHILD_NAME[] = "anim_";

  // --- Set-up. Choose the view type first.

  void Init();
  // Starts action 0 unless `editor`. Without data it shows nothing.
  void EntryData(std::shared_ptr<const Qb_XmlAnim_Data> data, bool editor = false);
  void SetViewType(eViewType type) { m_view_type = type; }
  const std::shared_ptr<const Qb_XmlAnim_Data>& GetAnimData() const { return m_data; }

  // --- Playing

  // From the action's beginning; the play mode, limit and callback stay.
  void SetPlayStart(int anim_number);
  // With `reset` only the pass count is reset, and the tick goes on from where it is.
  void SetActionNumber(int number, bool reset = false);
  int GetActionNumber() const { return m_anim_number; }
  void SetLoopON();
  void SetLoopOFF(std::function<void()> func, bool func_reset, int repeat_count, ePlayEndAfter after);
  // Plays one action once and then loops the other, or the present one when that is negative.
  void PlayOneShot(int anim_number, int playend_anim_number);
  void SetPlayEnd();
  bool GetPlayReverse() const;
  int GetPlayCount() const { return m_play_count; }
  void SetAnimationTimer(int tick) { m_anim_timer = tick; }
  int GetAnimationTimer() const { return m_anim_timer; }
  void SetAnimationSpeed(float scale) { m_play_speed_scale = scale; }
  // Off hides the figure and pauses it.
  void SetViewActive(bool active);
  bool GetViewActive() const { return m_view_active; }

  // --- Drawing. `id` is where a module's row starts in `tex_data`; (x, y) is the sprite's top left corner, or the
  // corner that a mirrored sprite is folded over.

  MeshView* Mesh_GetRenderer() const { return m_renderer; }
  // World units, y up. It adds to the mesh of the player that is drawing.
  static void Mesh_Register(float x, float y, int id, std::span<const float> tex_data, bool invert_x, bool invert_y,
                            float z);
  // Pixels, y down.
  void Raw_Register(float x, float y, int id, std::span<const float> tex_data, bool invert_x, bool invert_y);
  // The atlas, and a module's rectangle as fractions of it.
  void GetRawImageData(std::shared_ptr<Texture>& texture, Rect& uv, int id) const;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  std::shared_ptr<const Qb_XmlAnim_Data> m_data;
  eViewType m_view_type = eViewType::Mesh;
  bool m_view_active = true;
  int m_anim_number = 0;
  int m_prev_anim_number = -1;  // the three "prev" fields describe the frame last drawn
  int m_default_anim_number = 0;
  int m_anim_timer = 0;  // the tick inside the action
  int m_prev_anim_timer = -1;
  int m_prev_frame = -1;
  float m_frame_count_time = 0;  // seconds gathered towards the next tick
  int m_play_count = 0;          // passes completed
  ePlayDirection m_play_direction = ePlayDirection::Default;
  bool m_play_pingpong = false;  // on the way back
  ePlayMode m_play_mode = ePlayMode::Loop;
  int m_play_limit_count = 0;  // passes left
  ePlayEndAfter m_play_end_after = ePlayEndAfter::None;
  bool m_play_end = false;
  std::function<void()> m_play_end_func;
  bool m_func_after_reset = false;  // forget the callback once it has run
  bool m_use_alpha = true;
  float m_play_speed_scale = 1;  // 0 freezes the tick
  bool isInitialized = false;

 private:
  bool AdvanceTicks(float seconds);
  bool FinishPass();
  void DrawFrame();

  void Mesh_Initialize();
  void Mesh_Destroy();
  void Raw_Initialize();
  void Raw_CreateChild();
  void Raw_DrawBefore();
  void Raw_Destroy();

  static inline std::vector<Vertex> m_util_vertices;  // shared by all players; each draw starts by emptying it
  Handle<MeshView> m_renderer;
  Handle<Node> m_raw_ctrl;
  std::vector<Image*> m_raw_list;
  size_t m_raw_list_use_length = 0;
};

}  // namespace Qb::Kivo
