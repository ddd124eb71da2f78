// The two ways in which the player shows a frame.
#include "engine/widgets/Image.h"
#include "framework/assets/MaterialManager.h"
#include "game/anim/Qb_XmlAnim_Ctrl.h"

namespace Qb::Kivo {
namespace {

using Data = Qb_XmlAnim_Data;

Vec2 ModuleSize(std::span<const float> row) { return {row[Data::TEXTURE_VERT_W], row[Data::TEXTURE_VERT_H]}; }

// The last two columns hold the far corner, not a size, hence Between.
Rect ModuleUv(std::span<const float> row) {
  return Rect::Between({row[Data::TEXTURE_UV_X], row[Data::TEXTURE_UV_Y]},
                       {row[Data::TEXTURE_UV_W], row[Data::TEXTURE_UV_H]});
}

}  // namespace

void Qb_XmlAnim_Ctrl::DrawFrame() {
  // The "prev" fields must be set before either view draws, since the mesh builder reads
  // m_prev_frame later, when it runs.
  m_prev_anim_timer = m_anim_timer;
  m_prev_anim_number = m_anim_number;
  m_prev_frame = m_data->GetFrameID(m_anim_number, m_anim_timer);
  if (m_view_type == eViewType::Mesh && m_renderer) {
    m_renderer->MarkStale();  // built when it is drawn, which a hidden café is only now and then
  } else if (m_view_type == eViewType::RawImage && m_raw_ctrl) {
    // Images left from the last frame are switched off first, as the new frame may use fewer of
    // them.
    Raw_DrawBefore();
    m_data->DrawProc_RawImage(m_prev_frame, *this);
  }
}

void Qb_XmlAnim_Ctrl::SetViewActive(bool active) {
  m_view_active = active;
  if (m_view_type == eViewType::Mesh && m_renderer) m_renderer->SetEnabled(active);
  if (m_view_type == eViewType::RawImage && m_raw_ctrl) m_raw_ctrl->SetActive(active);
}

void Qb_XmlAnim_Ctrl::Mesh_Initialize() {
  // A view already on the node is reused, so entering data again does not add a second one.
  m_renderer = GetNode().Get<MeshView>();
  if (!m_renderer) m_renderer = &GetNode().Add<MeshView>();
  if (const auto* materials = MaterialManager::Instance(); materials && !m_renderer->material) {
    const auto original = materials->GetMaterial(MaterialManagerObject::kSpriteAnimation);
    // The player gets its own copy, so changes to its material do not reach the manager's.
    if (original) m_renderer->material = std::make_shared<Material>(*original);
  }
  // The builder holds `this`, which is why Mesh_Destroy has to take it away from the view.
  m_renderer->SetBuilder([this](std::vector<Vertex>& vertices) {
    // DrawProc fills the shared list through the static Mesh_Register. Emptying it drops the quads
    // of whichever player was built before, and the copy below must be made before another player
    // builds.
    m_util_vertices.clear();
    m_data->DrawProc(m_prev_frame);
    vertices.assign(m_util_vertices.begin(), m_util_vertices.end());
  });
  m_renderer->vertices.clear();  // they were cut from the old atlas
  m_renderer->texture = m_data ? m_data->GetTexture() : nullptr;
}

void Qb_XmlAnim_Ctrl::Mesh_Register(float x, float y, int id, std::span<const float> tex_data, bool invert_x,
                                    bool invert_y, float z) {
  const auto row = tex_data.subspan(id);
  // A negative extent folds the quad over (x, y). With y = 1 and a height of 0.3, the plain quad
  // covers 0.7 to 1; mirrored, its bottom is 1.3 and its height -0.3, so it covers 1 to 1.3.
  const Vec2 extent = ModuleSize(row) * Vec2(invert_x ? -1 : 1, invert_y ? -1 : 1);
  AppendQuad(m_util_vertices, {x, y - extent.y, extent.x, extent.y}, ModuleUv(row), {}, z);
}

void Qb_XmlAnim_Ctrl::Mesh_Destroy() {
  if (!m_renderer) return;
  m_renderer->SetBuilder(nullptr);
  m_renderer->vertices.clear();
  m_renderer->material = nullptr;
}

void Qb_XmlAnim_Ctrl::Raw_Initialize() {
  m_raw_ctrl = GetNode().Find(RAW_CTLR_NAME);
  if (!m_raw_ctrl) m_raw_ctrl = &GetNode().AddChild(RAW_CTLR_NAME);
  m_raw_ctrl->SetLocalPosition(Vec3(0)).SetLocalScale(1);
  // One image is made in advance; Raw_Register adds more when a frame needs them.
  if (m_raw_list.empty()) Raw_CreateChild();
  Raw_DrawBefore();
}

void Qb_XmlAnim_Ctrl::Raw_CreateChild() {
  // Names count from 1, as "anim_1". The pivot is the top left corner, so a scale of -1 folds the
  // image over that corner, as in the mesh view.
  Node& child = m_raw_ctrl->AddChild(RAW_CHILD_NAME + std::to_string(m_raw_list.size() + 1)).SetPivot({0, 1});
  Image& image = child.Add<Image>();
  image.takesTaps = false;
  image.SetEnabled(false);
  m_raw_list.push_back(&image);
}

void Qb_XmlAnim_Ctrl::Raw_DrawBefore() {
  for (Image* image : m_raw_list) image->SetEnabled(false);
  // The images stay in the list for reuse; just the count of those in use goes back to 0.
  m_raw_list_use_length = 0;
}

void Qb_XmlAnim_Ctrl::Raw_Register(float x, float y, int id, std::span<const float> tex_data, bool invert_x,
                                   bool invert_y) {
  // The list grows to the largest number of sprites that a frame has needed. Images are handed out
  // in the order of the calls.
  if (m_raw_list_use_length == m_raw_list.size()) Raw_CreateChild();
  Image& image = *m_raw_list[m_raw_list_use_length++];
  const auto row = tex_data.subspan(id);
  image.SetEnabled(true);
  image.SetTexture(m_data->GetTexture());
  image.SetUvRect(ModuleUv(row));
  // The row holds world units, so the size is multiplied back to pixels: 0.32 * 100 = 32. The y is
  // negated because the caller counts downwards.
  image.GetNode()
      .SetLocalScale(Vec3(invert_x ? -1 : 1, invert_y ? -1 : 1, 1))
      .SetAnchoredPosition({x, -y})
      .SetSizeDelta(ModuleSize(row) * Data::TEXTURE_PER_UNIT);
}

void Qb_XmlAnim_Ctrl::Raw_Destroy() {
  // This forgets the child nodes and does not destroy them. The list goes with the handle, since
  // its pointers lead to images on those children.
  m_raw_ctrl = nullptr;
  m_raw_list.clear();
}

void Qb_XmlAnim_Ctrl::GetRawImageData(std::shared_ptr<Texture>& texture, Rect& uv, int id) const {
  // Data with a texture must have been entered, as the height is read on the next line. An unknown
  // id gives an empty rectangle.
  texture = m_data->GetTexture();
  uv = Sprite{texture, m_data->GetModule(id, texture->Height())}.Uv();
}

}  // namespace Qb::Kivo
