/*
 * Paints contact sheets from the baked results, reading them back through the gallery. One pass
 * over the cast adds each character to the shared sheets, which are keyed by picture or pose and
 * written after the last character has been added. Each named character's own sheet is complete at
 * once and is written within the loop.
 */
#include <fmt/format.h>

#include "bake/Sheet.h"
#include "bake/birds/Birds.h"

namespace bake {
namespace {

constexpr int kPlaying = 1;
constexpr glm::ivec2 kCell = {320, 360};

bool IsPerformance(const std::string& pose) { return pose == "ensou" || pose == "anime"; }

const std::string& TitleOf(const Rig& rig) { return Named(rig.words, "species", "word"); }

// Every pose, then each action of the performance as a strip of moments.
void WriteCharacter(const Rig& rig, Gallery& gallery, const fs::path& file) {
  constexpr int kColumns = 8, kStripTicks = 20;
  Sheet sheet(kColumns, kCell);
  for (const auto& [name, pose] : rig.poses) {
    for (int action = 0; IsPerformance(name) && action < std::ssize(pose.actions); ++action) {
      for (int column = 0; column < kColumns; ++column) {
        // Spreads the columns evenly over at most the first 20 ticks. A longer action is shown at
        // 0, 2, 5, 7, 10, 12, 15 and 17; one of 4 ticks shows each tick twice.
        const int tick = column * std::min(rig.TicksOf(pose.actions[action]), kStripTicks) / kColumns;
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
  Sheet cast(kPictureColumns, kCell, Sheet::kCream);
  for (const auto& rig : LoadCast(plan)) {
    for (const auto& [name, picture] : rig.pictures) {
      const glm::ivec2 cell = name == "collection" ? glm::ivec2(800, 540) : glm::ivec2(400, 400);
      // The first character with such a picture creates the sheet, and later ones get the same
      // sheet back. The prefix keeps a picture and a pose of the same name apart.
      auto& sheet = sheets.try_emplace("picture-" + name, kPictureColumns, cell, Sheet::kCream).first->second;
      sheet.AddTexture(TitleOf(rig), gallery.Texture(fmt::format("Texture_{}_{}", name, rig.number)));
    }
    // A rig without a name bakes no animations, so it has only pictures to show.
    if (rig.name.empty()) continue;
    for (const auto& [name, pose] : rig.poses) {
      auto& sheet = sheets.try_emplace("pose-" + name, kPoseColumns, kCell).first->second;
      sheet.AddFrame(gallery, TitleOf(rig), rig.name + "_" + name, name == "ensou" ? kPlaying : 0, 0);
    }
    // Characters without the "anime" pose appear in the cast by an action of their "ensou" pose
    // instead.
    const bool isGuest = !rig.poses.contains("anime");
    cast.AddFrame(gallery, TitleOf(rig), rig.name + (isGuest ? "_ensou" : "_anime"), isGuest ? kPlaying : 0, 0);
    WriteCharacter(rig, gallery, folder / fmt::format("bird-{}.png", rig.files.front().stem().string()));
  }
  cast.Write(folder / "cast.png");
  for (const auto& [name, sheet] : sheets) sheet.Write(folder / fmt::format("birds-{}.png", name));
}

}  // namespace bake
