/*
 * Plans the baking of places, goods, dishes, icons and interface pictures. Each planning function
 * adds jobs made of a name, a digest and a function that does the work. The digest has to take in
 * whatever shapes the result: the code, the drawing, and the ids or table rows. The work functions
 * hold copies of what they need, because they may run after the planning function has returned.
 */
#include "bake/scenery/Scenery.h"

#include "bake/art/AnimationSet.h"
#include "bake/art/Svg.h"
#include "bake/scenery/InterfacePicture.h"
#include "bake/scenery/Prop.h"
#include "data/Define.h"
#include "data/goods/GoodsData.h"
#include "data/places/PlaceData.h"
#include "framework/assets/ParticleAtlas.h"

namespace bake {
namespace {

using namespace Qb::Kivo;

// The part of a background that holds the seats and what stands behind them.
constexpr Box kThumbnailArea{0, 440, 2048, 1365};
// 600 by 400 has the same 3:2 shape as the area, so the thumbnail is not distorted.
constexpr int kThumbnailWidth = 600;
constexpr int kThumbnailHeight = 400;

// The scenery code is part of each digest here, so an edit to it changes them all.
Digest CodeDigest(const Plan& plan) { return ArtCodeDigest(plan).Path(plan.Project() / "tools/bake/scenery"); }

// The ids below `count` by the drawing that shows them: PREFIX_NNN.svg in the folder, else `standIn`.
std::map<fs::path, std::vector<int>> IdsByDrawing(const fs::path& folder, std::string_view prefix, int count,
                                                  const fs::path& standIn) {
  std::map<fs::path, std::vector<int>> ids;
  for (int id = 0; id < count; ++id) {
    const auto own = folder / (NumberedName(prefix, id) + ".svg");
    ids[fs::exists(own) ? own : standIn].push_back(id);
  }
  return ids;
}

// The archive stores the equal copies once.
void AddTextures(std::vector<Baked>& baked, std::string_view prefix, const std::vector<int>& ids, const Image& image) {
  // Converted once; the copies differ in name alone.
  Baked texture = BakeTexture({}, image);
  for (const int id : ids) {
    texture.item.name = TextureAssetName(NumberedName(prefix, id));
    baked.push_back(texture);
  }
}

// One drawing under the names of several ids; `bake` turns its picture into their textures.
void PlanShared(Plan& plan, const std::string& kind, const fs::path& drawing, const std::vector<int>& ids,
                std::function<std::vector<Baked>(const Image&)> bake) {
  Digest inputs = CodeDigest(plan).Path(drawing);
  for (const int id : ids) inputs.Text(std::to_string(id));
  plan.Add({kind + drawing.stem().string(), inputs, [=] { return bake(Svg::FromFile(drawing).Render()); }});
}

void PlanPlaces(Plan& plan, const fs::path& folder) {
  for (const auto& [drawing, ids] : IdsByDrawing(folder, "bg_", kPlaceCount, folder / "plain.svg")) {
    // `ids` refers into a map that is gone after the loop, so the job takes a copy.
    PlanShared(plan, "place ", drawing, ids, [ids = ids](const Image& picture) {
      std::vector<Baked> baked;
      AddTextures(baked, "bg_", ids, picture);
      AddTextures(baked, "place_", ids, picture.Cropped(kThumbnailArea).Resized(kThumbnailWidth, kThumbnailHeight));
      return baked;
    });
  }
}

void PlanIcon(Plan& plan, const std::string& prefix, const fs::path& drawing, const std::vector<int>& ids) {
  PlanShared(plan, "icon " + prefix, drawing, ids, [=](const Image& picture) {
    std::vector<Baked> baked;
    AddTextures(baked, prefix, ids, picture);
    return baked;
  });
}

// The goods and the dishes that exist get their icons from their own drawings.
void PlanIcons(Plan& plan, const fs::path& art) {
  const auto unused = art / "items/unused.svg";
  for (const auto& [drawing, ids] : IdsByDrawing(art / "items", "item_", kItemCount, unused)) {
    PlanIcon(plan, "item_", drawing, ids);
  }
  // Only dishes without a drawing are planned here; BakeProp paints the others' icons. If none
  // lack one, the list is empty and the job yields no textures.
  PlanIcon(plan, "gohan_", unused, IdsByDrawing(art / "foods", "gohan_", kGohanCount, unused)[unused]);
}

void PlanProps(Plan& plan, const fs::path& folder) {
  const Digest code = CodeDigest(plan);
  for (const Prop& prop : ReadProps(folder / "parts.toml")) {
    const auto drawing = folder / (prop.name + ".svg");
    // Copying the code's digest starts each prop afresh. With its own rows alone added, editing
    // one prop in the table leaves the digests of the others as they were.
    plan.Add({prop.name, Digest(code).Text(prop.source).Path(drawing),
              [=] { return BakeProp(prop, Svg::FromFile(drawing)); }});
  }
}

// One atlas of all the particles, in a row of cells.
void PlanParticles(Plan& plan, const fs::path& folder) {
  Digest digest = CodeDigest(plan);
  std::vector<std::string> texts;
  // The order of the shapes sets the order of the cells, so reordering them moves the pictures in
  // the atlas.
  for (const std::string_view shape : kParticleShapes) {
    texts.push_back(ReadText(folder / fmt::format("particle_{}.svg", shape)));
    digest.Text(texts.back());
  }
  plan.Add({"ui particles", digest, [=] {
              Image atlas(kParticleCellPixels * static_cast<int>(texts.size()), kParticleCellPixels);
              for (size_t i = 0; i < texts.size(); ++i) {
                // No bundle folder is given, so a particle has to be drawn without baked art.
                const Image picture = RenderInterfacePicture(texts[i], {});
                if (picture.Width() != kParticlePixels || picture.Height() != kParticlePixels) {
                  throw std::runtime_error(
                      fmt::format("particle_{} is not {} pixels square", kParticleShapes[i], kParticlePixels));
                }
                // Shape 2 starts two cells and one margin from the left.
                const int corner = static_cast<int>(i) * kParticleCellPixels + kParticleMargin;
                atlas.Draw(picture, {.x = 1.0 * corner, .y = 1.0 * kParticleMargin});
              }
              return std::vector{BakeTexture(std::string(kParticleAtlas), atlas, /*forInterface=*/true)};
            }});
}

void PlanInterface(Plan& plan, const fs::path& folder) {
  const Digest code = CodeDigest(plan);
  PlanParticles(plan, folder / "particles");
  for (const auto& drawing : FilesUnder(folder, ".svg")) {
    // The atlas already holds these.
    if (drawing.parent_path() == folder / "particles") continue;
    const auto name = drawing.stem().string();
    const auto text = ReadText(drawing);
    // The default argument lets one function serve both kinds of job, with a bundle folder or
    // without.
    const auto bake = [=](const fs::path& bundleFolder = {}) {
      return std::vector{BakeTexture(name, RenderInterfacePicture(text, bundleFolder), /*forInterface=*/true)};
    };
    // The digest of the text does not cover the art that it borrows, so such a picture is planned
    // as derived.
    if (BorrowsBakedArt(text)) {
      plan.AddDerived({"ui " + name, Digest(code).Text(text), bake});
    } else {
      plan.Add({"ui " + name, Digest(code).Text(text), bake});
    }
  }
}

}  // namespace

// Goods and foods go through the same steps, each folder with its own parts.toml.
void PlanScenery(Plan& plan) {
  const auto art = plan.Content() / "art";
  PlanPlaces(plan, art / "places");
  PlanProps(plan, art / "goods");
  PlanProps(plan, art / "foods");
  PlanIcons(plan, art);
  PlanInterface(plan, art / "ui");
}

}  // namespace bake
