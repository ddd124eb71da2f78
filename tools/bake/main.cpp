/*
 * Runs the baker from the command line. The birds, the music and the scenery each add their work
 * to one plan, which is then baked into the output folder by way of the cache. Icons and contact
 * sheets follow only if a folder was given for them. An exception in any of these steps is printed
 * to stderr and makes the exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/Plan.h"
#include "bake/art/AppIcons.h"
#include "bake/art/Gallery.h"
#include "bake/birds/Birds.h"
#include "bake/music/MusicJobs.h"
#include "bake/scenery/Scenery.h"
#include "bake/scenery/ScenerySheets.h"

namespace {

// Each source file with its digest at the time of the build.
constexpr std::pair<const char*, const char*> kBuiltFrom[] = {
#include "BakerSources.inc"
};

// Old code would file its pieces under the digest of the new, where no later bake would ever replace them.
void RefuseIfOutOfDate(const bake::fs::path& project) {
  for (const auto& [file, digest] : kBuiltFrom) {
    if (bake::Digest().Path(project / file).Hex() != digest) {
      throw std::runtime_error(fmt::format("{} has changed since this baker was built; build it again", file));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Bakes Kivora's pictures and music into bundles.", "kivora-bake");
  bake::fs::path project = ".";
  bake::fs::path cache = "build/bake-cache";
  bake::fs::path out = "build/share/kivora";
  app.add_option("--project", project, "The folder that holds content/")->capture_default_str();
  app.add_option("--cache", cache, "Where finished pieces are kept between runs")->capture_default_str();
  app.add_option("--out", out, "Where the bundles go")->capture_default_str();
  bake::fs::path sheets;
  app.add_option("--sheets", sheets, "Also write contact sheets of the pictures into this folder");
  bake::fs::path icons;
  app.add_option("--icons", icons, "Also draw the desktop's icons into this icon theme folder");
  // On a bad option or --help this macro returns from main, before anything is planned.
  CLI11_PARSE(app, argc, argv);

  try {
    bake::Plan plan(project);
    bake::PlanBirds(plan);
    bake::music::PlanMusic(plan);
    bake::PlanScenery(plan);
    // Must stay ahead of Bake, which is the step that gets the cache folder.
    RefuseIfOutOfDate(project);
    plan.Bake(cache, out);
    if (!icons.empty()) bake::WriteAppIcons(plan.Content() / "art" / "ui" / "app_icon.svg", icons);
    // The gallery is opened on the output folder, so the sheets have to wait until the bundles are
    // baked.
    if (!sheets.empty()) {
      bake::Gallery gallery(out);
      bake::WriteBirdSheets(plan, gallery, sheets);
      bake::WriteScenerySheets(gallery, sheets);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "kivora-bake: {}\n", error.what());
    return 1;
  }
  return 0;
}
