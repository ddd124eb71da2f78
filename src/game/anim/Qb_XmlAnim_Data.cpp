/*
 * Flattens the rows of an animation file into tables of fixed width and answers the player's
 * questions about them. Load reads the file, fetches its atlas and checks the two against each
 * other before EntryInitialize fills the tables. Afterwards a lookup leads from an action and a
 * tick to a frame, and from there to the frame's columns. Row numbers outside a table read as 0,
 * so an unknown action has no ticks and an unknown frame no sprites.
 */
#include "game/anim/Qb_XmlAnim_Data.h"

#include <algorithm>

#include "engine/assets/Bundle.h"
#include "engine/render/Texture.h"

namespace Qb::Kivo {
namespace {

std::vector<int16_t> Flatten(const SpriteAnimFile::Rows& rows, int width) {
  std::vector<int16_t> table;
  table.reserve(rows.size() * width);
  // A row must have at least `width` cells; further ones are dropped.
  for (const auto& row : rows) table.insert(table.end(), row.begin(), row.begin() + width);
  return table;
}

int Cell(const std::vector<int16_t>& table, int width, int row, int column) {
  // The row is checked and the column is not, so callers must pass a column of that table.
  return row >= 0 && row < std::ssize(table) / width ? table[row * width + column] : 0;
}

bool ModulesFit(const SpriteAnimFile& file, const engine::Texture& atlas) {
  return std::ranges::all_of(file.modules, [&](const SpriteAnimFile::Row& row) {
    return row[file.MODULE_X] + row[file.MODULE_W] <= atlas.Width() &&
           row[file.MODULE_Y] + row[file.MODULE_H] <= atlas.Height();
  });
}

}  // namespace

std::shared_ptr<Qb_XmlAnim_Data> Qb_XmlAnim_Data::Load(engine::Bundle& bundle, std::string_view name) {
  const auto file = SpriteAnimFile::Read(bundle.Bytes(name, engine::AssetKind::Data));
  if (!file) return nullptr;
  auto atlas = bundle.Get<engine::Texture>(file->atlas);
  // The check has to come before the atlas is moved from and before texture coordinates are made,
  // which would otherwise pass 1.
  if (!atlas || !ModulesFit(*file, *atlas)) return nullptr;

  auto data = std::make_shared<Qb_XmlAnim_Data>();
  data->EntryInitialize(file->modules, file->frames, file->sprites, file->actions, file->sequences, file->TickCount(),
                        std::move(atlas), file->name);
  return data;
}

void Qb_XmlAnim_Data::EntryInitialize(const Rows& modules, const Rows& frames, const Rows& sprites, const Rows& actions,
                                      const Rows& sequences, int sequence_length, std::shared_ptr<engine::Texture> tex,
                                      std::string asset_name) {
  m_modules = Flatten(modules, MODULE_LENGTH);
  m_module_length = static_cast<int16_t>(modules.size());
  m_frames = Flatten(frames, FRAME_LENGTH);
  for (const auto& row : frames) m_max_draw_length = std::max<int16_t>(m_max_draw_length, row[FRAME_SP_COUNT]);
  m_sprites = Flatten(sprites, SPRITE_LENGTH);
  m_actions = Flatten(actions, ACTION_LENGTH);

  m_sequences.clear();
  // One row is a run, with its length in the first column and its frame in the second: (3, 7) and
  // (2, 8) become 7 7 7 8 8, one entry a tick. Actions then index single ticks.
  for (const auto& row : sequences) m_sequences.insert(m_sequences.end(), row[SEQUENCE_ID], row[SEQUENCE_MODULE_ID]);
  // Gives the table exactly one entry for each expected tick; any that the rows did not fill are
  // 0.
  m_sequences.resize(sequence_length);

  m_tesxture = std::move(tex);
  m_texture_data.clear();
  for (int id = 0; id < m_module_length; ++id) {
    // GetModule reads m_modules, which must be filled by now. The rows are appended in the order
    // of the TEXTURE_ columns, so a module's row starts at id * TEXTURE_LENGTH.
    const engine::Rect module = GetModule(id, m_tesxture->Height());
    const engine::Vec2 size = module.Size() / TEXTURE_PER_UNIT;
    const engine::Vec2 low = module.Min() / m_tesxture->Size(), high = module.Max() / m_tesxture->Size();
    m_texture_data.insert(m_texture_data.end(), {size.x, size.y, low.x, low.y, high.x, high.y});
  }
  m_asset_name = std::move(asset_name);
}

engine::Rect Qb_XmlAnim_Data::GetModule(int id, int tex_height) const {
  const auto value = [&](int column) { return static_cast<float>(Cell(m_modules, MODULE_LENGTH, id, column)); };
  // The file measures y down from the top of the atlas. In an atlas 256 high, a module at y 10
  // with height 20 has its bottom at 256 - 10 - 20 = 226.
  return {value(MODULE_X), tex_height - value(MODULE_Y) - value(MODULE_H), value(MODULE_W), value(MODULE_H)};
}

int Qb_XmlAnim_Data::GetFrameID(int anim_number, int anim_timer) const {
  const int ticks = GetActionTime(anim_number);
  // Without ticks the upper bound of the clamp below would be -1, under its lower bound.
  if (ticks < 1) return kNoFrame;
  const int start = Cell(m_actions, ACTION_LENGTH, anim_number, ACTION_SE_START);
  return m_sequences[start + std::clamp(anim_timer, 0, ticks - 1)];
}

int Qb_XmlAnim_Data::GetActionTime(int anim_number) const {
  return Cell(m_actions, ACTION_LENGTH, anim_number, ACTION_SE_COUNT);
}

int Qb_XmlAnim_Data::GetAnimStartTime(int anim_number, bool reverse) const {
  // The last of 4 ticks is 3. An unknown action gives 0 rather than -1.
  return reverse ? std::max(0, GetActionTime(anim_number) - 1) : 0;
}

bool Qb_XmlAnim_Data::CheckAnimEnd(int anim_number, int anim_timer, bool reverse) const {
  // Forwards, the end is one past the last tick, so that tick gets its full time. An action
  // without ticks is at its end from the start.
  return reverse ? anim_timer <= 0 : anim_timer >= GetActionTime(anim_number);
}

int Qb_XmlAnim_Data::GetFrameValue(int frame_id, int column) const {
  return Cell(m_frames, FRAME_LENGTH, frame_id, column);
}

}  // namespace Qb::Kivo
