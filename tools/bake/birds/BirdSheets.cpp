#include <fmt/format.h>

#include "bake/birds/Birds.h"

namespace bake {
namespace {

constexpr uint32_t kLawn = 0xffdbe9b4;
constexpr uint32_t kCream = 0xfffffaf0;
constexpr int kPlaying = 1;

// Equal cells with a caption each, filled row by row.
class Sheet {
 public:
  using Painter = std::function<void(Image&, Placement footPoint)>;

  explicit Sheet(int columns, glm::ivec2 cell = {290, 330}, uint32_t colour = kLawn)
      : columns(columns), cell(cell), colour(colour) {}

  void Add(const std::string& caption, const Painter& painter) {
    constexpr double kCaptionHeight = 40, kBaseline = 10;
    Image& image = cells.emplace_back(cell.x, cell.y, colour);
    painter(image, {.x = cell.x / 2.0, .y = cell.y - kCaptionHeight});
    image.Caption(caption, cell.x / 2.0, cell.y - kBaseline);
  }

  void AddFrame(Gallery& gallery, const std::string& caption, const std::string& animation, int action, int tick) {
    Add(caption, [&](Image& image, Placement at) { gallery.Draw(image, animation, action, tick, at); });
  }

  void AddTexture(const std::string& caption, const Image& texture) {
    Add(caption, [&](Image& image, Placement at) {
      image.Draw(texture, {.x = at.x - texture.Width() / 2, .y = at.y - texture.Height()});
    });
  }

  void Write(const fs::path& file) const {
    Image sheet(columns * cell.x, (cells.size() + columns - 1) / columns * cell.y, colour);
    for (int i = 0; i < std::ssize(cells); ++i) {
      sheet.Draw(cells[i], {.x = 1.0 * (i % columns * cell.x), .y = 1.0 * (i / columns * cell.y)});
    }
    WriteBytes(file, sheet.ToPng());
  }

 private:
  int columns;
  glm::ivec2 cell;
  uint32_t colour;
  std::vector<Image> cells;
};

const std::string& TitleOf(const Rig& rig) { return Named(rig.words, "species", "word"); }

// Every pose, then each action of the performance as a strip of moments.
void WriteCharacter(const Rig& rig, Gallery& gallery, const fs::path& file) {
  constexpr int kColumns = 8;
  Sheet sheet(kColumns);
  for (const auto& [name, pose] : rig.poses) {
    const bool isPerformance = name == "ensou" || name == "anime";
    for (int action = 0; isPerformance && action < std::ssize(pose.actions); ++action) {
      for (int column = 0; column < kColumns; ++column) {
        const int tick = column * (rig.TicksOf(pose.actions[action]) - 1) / kColumns;
        sheet.AddFrame(gallery, fmt::format("{} {}, tick {}", name, action, tick), rig.name + "_" + name, action, tick);
      }
    }
  }
  for (const auto& [name, pose] : rig.poses) sheet.AddFrame(gallery, name, rig.name + "_" + name, 0, 0);
  sheet.Write(file);
}

}  // namespace

void WriteBirdSheets(const Plan& plan, Gallery& gallery, const fs::path& folder) {
  constexpr int kPoseColumns = 7, kPictureColumns = 6;
  std::map<std::string, Sheet> sheets;
  for (const auto& rig : LoadCast(plan)) {
    for (const auto& [name, picture] : rig.pictures) {
      const glm::ivec2 cell = name == "chara" ? glm::ivec2(400, 400) : glm::ivec2(400, 300);
      auto& sheet = sheets.try_emplace("picture-" + name, kPictureColumns, cell, kCream).first->second;
      sheet.AddTexture(TitleOf(rig), gallery.Texture(fmt::format("Texture_{}_{}", name, rig.number)));
    }
    if (rig.name.empty()) continue;
    for (const auto& [name, pose] : rig.poses) {
      auto& sheet = sheets.try_emplace("pose-" + name, kPoseColumns).first->second;
      sheet.AddFrame(gallery, TitleOf(rig), rig.name + "_" + name, name == "ensou" ? kPlaying : 0, 0);
    }
    WriteCharacter(rig, gallery, folder / fmt::format("bird-{}.png", rig.files.front().stem().string()));
  }
  for (const auto& [name, sheet] : sheets) sheet.Write(folder / fmt::format("birds-{}.png", name));
}

}  // namespace bake
