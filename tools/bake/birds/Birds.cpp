/*
 * Loads the rigs and plans one job for each, whose digest covers the art code, the bird code and
 * the rig's own files and drawings, so that a change to one of them changes the digest.
 */
#include "bake/birds/Birds.h"

#include "bake/birds/Figure.h"

namespace bake {

std::vector<Rig> LoadCast(const Plan& plan) {
  const auto folder = plan.Content() / "art/birds";
  std::vector<Rig> cast;
  for (const auto& file : FilesUnder(folder / "cast", ".toml")) cast.push_back(Rig::Load(folder, file));
  return cast;
}

void PlanBirds(Plan& plan) {
  const Digest code = ArtCodeDigest(plan).Path(plan.Project() / "tools/bake/birds");
  for (const auto& rig : LoadCast(plan)) {
    Digest inputs = code;
    for (const auto& file : rig.files) inputs.Path(file);
    for (const auto& file : rig.drawings) inputs.Path(file);
    // The job holds its own copy of the rig and does not depend on the loop's list.
    plan.Add({rig.files.front().stem().string(), inputs, [rig] {
                const Figure figure(rig);
                auto baked = figure.BakeAnimations();
                std::ranges::move(figure.BakePictures(), std::back_inserter(baked));
                return baked;
              }});
  }
}

}  // namespace bake
