/*
 * Draws small worlds through the renderer and reads pixels back to check order, blending,
 * clipping, targets, effects and text, along with which textures stay in memory and how much of a
 * frame is drawn again. Seen turns a point of the view into a pixel of a fresh screenshot, so each
 * call to it draws once more; Step moves the frame loop on, which draws camera targets and ages
 * unused textures. Painter and Effect let a test put in its own screen geometry and post effects.
 * Builders, painters and change lists capture locals by reference, so tests alter those between
 * draws.
 */
#include <fstream>
#include <sstream>

#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/render/TextureStore.h"
#include "engine/text/TextLayout.h"
#include "platform/Memory.h"
#include "support/RenderTest.h"

namespace engine {
namespace {

using namespace support;

struct Painter : Drawable {
  explicit Painter(std::function<void(Batch&)> paint) : Drawable(Space::Screen), paint(std::move(paint)) {}
  void Draw(Batch& batch) override { paint(batch); }
  std::function<void(Batch&)> paint;
};

// Post effect around one material that tests alter between frames. It asks for depth as soon as
// the material has a keyword on, which is how USE_BG_LUT brings depth in for the second table.
struct Effect : PostEffect {
  explicit Effect(const Shader& shader) : material(shader) {}
  const Material* PrepareMaterial() override { return &material; }
  bool WantsDepth() const override { return !material.GetKeywords().empty(); }
  Material material;
};

// A world unit is ten pixels of a shot.
class RendererTest : public RenderTest {
 protected:
  // Half the view's height: 2 * 9.6 = 19.2 units over 192 rows gives ten pixels a unit, and 100 on
  // the 1920 rows of the full screen.
  RendererTest() { camera.orthographicSize = 9.6f; }

  Pixels Shot() { return renderer.Screenshot(world, {108, 192}); }
  // Row 0 is the top, so y is subtracted. The point is relative to the view's centre, not the
  // world's origin: (2, 2.5) reads pixel (74, 71) wherever the camera stands.
  Color32 Seen(Vec2 point) { return Shot().At(54 + point.x * 10, 96 - point.y * 10); }

  // Must stay declared before camera, whose initialiser uses it; members are initialised in order
  // of declaration.
  Node& top = world.Top();
  Camera& camera = top.AddChild("Camera").Add<Camera>();
};

TEST_F(RendererTest, OrdersByDepthThenTreeAndHonoursLayers) {
  auto& near = AddPatch(top, kRed, {0, 0, -1});
  AddPatch(top, kGreen, {0, 0, 0});
  auto& later = AddPatch(top, kBlue, {0, 0, 0});
  EXPECT_EQ(Seen({0, 0}), kRed);
  near.GetNode().SetLayer(3);
  camera.cullingMask = ~MaskOf(3);
  EXPECT_EQ(Seen({0, 0}), kBlue);
  later.SetEnabled(false);
  EXPECT_EQ(Seen({0, 0}), kGreen);
  camera.SetEnabled(false);
  EXPECT_EQ(Seen({0, 0}), kDark);
}

TEST_F(RendererTest, AStaleMeshIsBuiltOnceWhenItIsNextDrawnAsItIsThen) {
  auto& mesh = top.AddChild("Mesh").Add<MeshView>();
  mesh.texture = Texture::FromPixels({4, 4, kRed});
  int builds = 0;
  float left = -3;
  mesh.SetBuilder([&](std::vector<Vertex>& vertices) {
    ++builds;
    AppendQuad(vertices, {left, -1, 2, 2});
  });
  EXPECT_EQ(Seen({-2, 0}), kDark);
  mesh.MarkStale();
  // The builder reads left when it runs, so the quad spans x from 1 to 3 and nothing is left at
  // -2, although the mesh was already stale while left was -3.
  left = 1;
  mesh.MarkStale();
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(Seen({2, 0}), kRed);
  EXPECT_EQ(Seen({-2, 0}), kDark);
  EXPECT_EQ(builds, 1);
}

TEST_F(RendererTest, DrawsUprightWhereTheCameraSaysAndBlends) {
  Pixels picture(200, 200, {0, 0, 255, 128});
  std::fill_n(picture.colors.begin(), 200 * 100, kRed);
  AddPatch(top, kRed, {3, 2, 0}).sprite = Sprite::Of(Texture::FromPng(EncodePng(picture)));
  camera.background = Color{0, 1, 0};
  camera.GetNode().SetLocalPosition({1, 0, -10});

  EXPECT_EQ(Seen({2, 2.5f}), kRed);
  // Blue at alpha 128 over the green background: blue 128, green 255 - 128 = 127. The camera
  // stands at x = 1, so view x 2 is world x 3, the middle of the patch.
  EXPECT_THAT(Seen({2, 1.5f}), IsColor(Color32{0, 127, 128}));
  const Vec3 onScreen = camera.WorldToScreen({3, 2, 0});
  // Full-screen pixels with y upward: 540 + (3 - 1) * 100 = 740 and 960 + 2 * 100 = 1160; z is the
  // distance from the camera at -10.
  EXPECT_LT(glm::distance(onScreen, Vec3(740, 1160, 10)), 0.01f);
  EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), Vec3(3, 2, 0)), 0.001f);
}

TEST_F(RendererTest, ClipsAndStretchesScreenDrawablesOverTheWorld) {
  AddPatch(top, kGreen, {0, 0, -50}, {2000, 2000});
  Pixels frame(30, 30, kRed);
  for (int y = 10; y < 20; ++y) std::fill_n(&frame.At(10, y), 10, kBlue);
  const Sprite sprite = Sprite::Of(Texture::FromPixels(frame), {}, {10, 10, 10, 10});
  top.AddChild("Canvas").Add<Painter>([&](Batch& batch) {
    std::vector<Vertex> vertices;
    AppendNineSlice(vertices, sprite, {0, 0, 1080, 1920}, {}, 10);
    batch.Add(vertices, {.texture = sprite.texture.get(), .clip = Rect{0, 0, 1080, 960}});
  });
  const Pixels shot = Shot();
  // The clip keeps screen y below 960, which is shot rows 96 to 191, so row 95 still shows the
  // world. Row 185 is about 65 above the bottom, inside the border that the factor of 10 widens
  // from 10 to 100; row 150 is at about 415, in the stretched blue middle.
  EXPECT_EQ(shot.At(54, 95), kGreen);
  EXPECT_THAT(shot.At(54, 185), IsColor(kRed));
  EXPECT_THAT(shot.At(30, 150), IsColor(kBlue));
}

// Each triangle keeps its own corners where it meets the one before it at the same place.
TEST_F(RendererTest, TrianglesThatShareAPlaceKeepTheirOwnColoursAndPictures) {
  Pixels halves(20, 10, kRed);
  for (int y = 0; y < 10; ++y) std::fill_n(&halves.At(10, y), 10, kBlue);
  const auto halvesTexture = Texture::FromPixels(halves);
  top.AddChild("Canvas").Add<Painter>([&](Batch& batch) {
    std::vector<Vertex> colours;  // the upper right half red, the lower left blue
    AppendQuad(colours, {100, 100, 400, 400}, kWholeTexture, kRed);
    for (size_t i = 3; i < 6; ++i) colours[i].color = kBlue;
    batch.Add(colours, {});
    std::vector<Vertex> mirrored;  // the picture as it is in the upper right half, mirrored in the lower left
    AppendQuad(mirrored, {600, 100, 400, 400});
    mirrored[3].uv = {0, 0}, mirrored[4].uv = {1, 0}, mirrored[5].uv = {1, 1};
    batch.Add(mirrored, {.texture = halvesTexture.get()});
  });
  const Pixels shot = Shot();
  EXPECT_EQ(shot.At(40, 192 - 40), kRed);
  EXPECT_EQ(shot.At(20, 192 - 20), kBlue);
  EXPECT_THAT(shot.At(90, 192 - 40), IsColor(kBlue));
  // Screen point (645, 375) is 0.11 across and 0.69 up the quad; the sum is under 1, so it lies in
  // the lower left triangle, where u = 1 - 0.11 falls in the blue half.
  EXPECT_THAT(shot.At(64, 192 - 38), IsColor(kBlue));
  EXPECT_THAT(shot.At(70, 192 - 45), IsColor(kRed));
}

TEST_F(RendererTest, TargetsAreDrawnBesideTheScreen) {
  AddPatch(top, kRed, {20, 0.5f, 0});
  auto& other = top.AddChild("Other").SetLocalPosition({20, 0, 0}).Add<Camera>();
  other.target = std::make_shared<RenderTarget>(40, 20);
  // Two units over 20 rows, so ten pixels a unit: row 5 looks at about y = 0.45, on the patch, and
  // row 15 at about -0.55, below it. The screen's camera sees x only from -5.4 to 5.4 and misses
  // the patch at 20.
  other.orthographicSize = 1;
  other.background = Color{0, 0, 1};
  Step();
  const Pixels picture = other.target->ReadPixels();
  EXPECT_EQ(picture.At(20, 5), kRed);
  EXPECT_EQ(picture.At(20, 15), kBlue);
  EXPECT_EQ(Seen({0, 0.5f}), kDark);
}

TEST_F(RendererTest, TexturesAreResidentOnlyWhileInUse) {
  auto& patch = AddPatch(top, kRed, {0, 0, 0});
  Step();
  EXPECT_FALSE(patch.sprite.texture->IsResident());
  Shot();
  EXPECT_TRUE(patch.sprite.texture->IsResident());
  Step(TextureStore::kIdleSteps + 1);
  EXPECT_FALSE(patch.sprite.texture->IsResident());
  EXPECT_EQ(Seen({0, 0}), kRed);
}

// Kilobytes of the shader compiler's code that are in the process's memory, if the graphics driver uses one.
std::optional<int> ShaderCompilerCodeKilobytes() {
  std::ifstream smaps("/proc/self/smaps");
  // Sums Rss over the executable mappings. No value means that no such mapping was found, as
  // opposed to 0 for one that is mapped with nothing in memory. Without the smaps file the loop
  // body does not run and there is no value either.
  std::optional<int> kilobytes;
  bool inCompilerCode = false;
  for (std::string line; std::getline(smaps, line);) {
    std::istringstream fields(line);
    std::string first, second;
    fields >> first >> second;
    // A mapping starts with a line such as "1000-2000 r-xp ..."; the lines after it are fields
    // whose names end in a colon. The flag therefore holds until the next address line.
    if (first.find('-') != std::string::npos && first.back() != ':') {
      std::string offset, device, inode, path;
      fields >> offset >> device >> inode >> path;
      inCompilerCode = second == "r-xp" && path.substr(path.rfind('/') + 1).starts_with("libLLVM");
    } else if (inCompilerCode && first == "Rss:") {
      kilobytes = kilobytes.value_or(0) + std::stoi(second);
    }
  }
  return kilobytes;
}

TEST_F(RendererTest, FreeMemoryGoesBackWithTheShaderCompilersCodeAndDrawingGoesOn) {
  AddPatch(top, kRed, {0, 0, 0});
  EXPECT_EQ(Seen({0, 0}), kRed);
  const std::optional<int> before = ShaderCompilerCodeKilobytes();
  if (!before) GTEST_SKIP() << "the graphics driver builds its shaders without the library looked for";
  EXPECT_GT(*before, 1024);

  platform::ReturnFreeMemory();
  EXPECT_LT(ShaderCompilerCodeKilobytes(), *before / 10);
  // A kind of drawing not seen before has the driver compile again: a table that turns red into green.
  Pixels redToGreen(4, 2, kGreen);
  Material& grade = camera.GetNode().Add<Effect>(shaders::kColorTable).material;
  grade.Set("_UserLut", Texture::FromPixels(redToGreen));
  grade.Set("_UserLut_Params", Vec4(0.25f, 0.5f, 1, 1));
  EXPECT_THAT(Seen({0, 0}), IsColor(kGreen));
  EXPECT_GT(ShaderCompilerCodeKilobytes(), 0);
}

TEST_F(RendererTest, APhotoTakesOnlyTheDetailItNeedsAndLooksTheSame) {
  Pixels stripes(200, 100, kRed);
  for (size_t i = 0; i < stripes.colors.size(); i += 2) stripes.colors[i] = kBlue;
  const auto texture = std::static_pointer_cast<PictureTexture>(Texture::FromPng(EncodePng(stripes)));
  AddPatch(top, kRed, {0, 0, 0}).sprite = Sprite::Of(texture);
  Camera& rig = top.AddChild("Rig").Add<Camera>();
  rig.target = std::make_shared<RenderTarget>(100, 100);
  rig.orthographicSize = 1;
  Step();
  const Pixels photo = rig.target->ReadPixels();
  // The 200 texels fall on about 100 pixels of the target, so level 1, where each red and blue
  // pair is mixed, is enough.
  EXPECT_THAT(photo.At(50, 50), IsColor(Color32{128, 0, 128}));
  EXPECT_TRUE(texture->Holds(1) && !texture->Holds(0));

  const Pixels screen = renderer.Screenshot(world);
  // One texel a pixel now: the patch starts at 540 - 100 = 440, so pixel 540 is column 100, an
  // even one and blue. This needs level 0, and the photo below must not change for it.
  EXPECT_THAT(screen.At(540, 960), IsColor(kBlue));
  EXPECT_THAT(screen.At(541, 960), IsColor(kRed));
  Step();
  EXPECT_TRUE(rig.target->ReadPixels() == photo);
}

TEST_F(RendererTest, MakesRoomBeforeANewPictureButKeepsWhatTheScreenShows) {
  // Width 4096 and this height make level 0 about half of kBudgetBytes, so two such pictures with
  // their coarser levels do not fit.
  constexpr PixelSize kOverHalfTheBudget{4096, TextureStore::kBudgetBytes / sizeof(Color32) / 4096 / 2};
  auto& first = AddPatch(top, kRed, {0, 0, 0}, kOverHalfTheBudget);
  auto& second = AddPatch(top, kGreen, {0, 0, 1}, kOverHalfTheBudget);
  second.GetNode().SetLayer(3);
  camera.cullingMask = ~MaskOf(3);
  Shot();
  Camera& rig = top.AddChild("Rig").Add<Camera>();
  rig.target = std::make_shared<RenderTarget>(100, 100);
  rig.orthographicSize = 0.5f;
  rig.cullingMask = MaskOf(3);
  Step();
  EXPECT_TRUE(first.sprite.texture->IsResident() && second.sprite.texture->IsResident());

  first.sprite = Sprite::Of(Texture::FromPixels({1, 1, kBlue}));
  AddPatch(top, kRed, {0, 0, 0}, kOverHalfTheBudget);
  AddPatch(top, kRed, {0, 0, 0}, {4096, 64});
  Shot();
  // Layer 3 is masked from the screen's camera, so the second picture is the one that can make way
  // for the new ones.
  EXPECT_FALSE(second.sprite.texture->IsResident());
}

TEST_F(RendererTest, WhatAPageHidesIsKeptAndShowsThroughOnceThePageFades) {
  const auto patch = AddPatch(top, kRed, {0, 0, 0}).sprite.texture;
  Shot();
  const auto page = Texture::FromPixels({4, 4, kBlue});
  Color tint{1, 1, 1, 1};
  top.AddChild("Page").Add<Painter>([&](Batch& batch) {
    batch.AddQuad({0, 0, kScreenSize.x, kScreenSize.y}, kWholeTexture, {.texture = page.get(), .tint = tint});
  });
  // Each round stays one step short of the idle limit, but the three add up to more than it, so
  // the hidden patch stays only because each draw counts it as used.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Seen({0, 0}), kBlue);
    Step(TextureStore::kIdleSteps - 1);
  }
  EXPECT_TRUE(patch->IsResident());
  tint.a = 0.5f;
  EXPECT_THAT(Seen({0, 0}), IsColor(Color32{127, 0, 128}));
}

// A game turns off the camera of a world that a page covers, to spare its drawing; the world's pictures stay for when
// the page goes, so that they need not all be decoded again in one frame. A camera turned off in the open lets them go.
TEST_F(RendererTest, ACameraTurnedOffBehindAPageKeepsItsPicturesUntilThePageGoes) {
  const auto patch = AddPatch(top, kRed, {0, 0, 0}).sprite.texture;
  Shot();
  const auto page = Texture::FromPixels({4, 4, kBlue});
  Node& pageNode = top.AddChild("Page");
  pageNode.Add<Painter>([&](Batch& batch) {
    batch.AddQuad({0, 0, kScreenSize.x, kScreenSize.y}, kWholeTexture, {.texture = page.get()});
  });
  EXPECT_EQ(Seen({0, 0}), kBlue);
  camera.SetEnabled(false);
  for (int i = 0; i < 3; ++i) {
    Step(TextureStore::kIdleSteps - 1);
    EXPECT_EQ(Seen({0, 0}), kBlue);
  }
  EXPECT_TRUE(patch->IsResident());

  pageNode.SetActive(false);
  EXPECT_EQ(Seen({0, 0}), kDark);
  Step(TextureStore::kIdleSteps + 1);
  EXPECT_FALSE(patch->IsResident());
  camera.SetEnabled(true);
  EXPECT_EQ(Seen({0, 0}), kRed);
}

// A frame that comes out as the one the window shows is left undrawn, so every input of a picture must count: each
// change below draws the window again, and the same frame once more draws nothing.
TEST_F(RendererTest, AFrameIsDrawnIntoTheWindowAfterEachChangeOfWhatItShowsAndOnlyThen) {
  SpriteView& patch = AddPatch(top, kRed, {0, 0, 0});
  Material& effect = camera.GetNode().Add<Effect>(shaders::kAddColor).material;
  PixelSize window{108, 192};
  PixelRect viewport{0, 0, 108, 192};
  // True if the frame had to be drawn, false if the window already shows it. The changes pile up
  // over the loop, so each is judged against the frame just before it.
  const auto draws = [&] { return renderer.DrawScreen(world, window, viewport); };
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"the camera pans over the world",
       [&] {
         camera.GetNode().SetLocalPosition({1, 0, 0});
       }},
      {"the camera zooms", [&] { camera.orthographicSize = 5; }},
      {"the camera's background",
       [&] {
         camera.background = Color{0, 0, 0.5f, 1};
       }},
      {"the camera's overlay",
       [&] {
         camera.overlay = Texture::FromPixels({4, 4, Color32{0, 0, 255, 100}});
       }},
      {"an effect's value", [&] { effect.Set("_WhiteStrength", 0.5f); }},
      {"a patch moves",
       [&] {
         patch.GetNode().SetLocalPosition({0, 1, 0});
       }},
      {"a patch's picture",
       [&] {
         patch.sprite = Sprite::Of(Texture::FromPixels({100, 100, kGreen}));
       }},
      {"the window",
       [&] {
         window = {200, 192};
       }},
      {"the viewport",
       [&] {
         viewport = {50, 0, 108, 192};
       }},
  };
  EXPECT_TRUE(draws());
  EXPECT_FALSE(draws());
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
  }
}

// Over the picture that the window keeps, a frame is drawn only where it differs, and comes out as the whole frame
// would; a change that cannot be bounded so, or that covers most of the screen, draws the whole frame.
TEST_F(RendererTest, AFrameIsDrawnOnlyWhereItDiffersUnlessItsChangeCannotBeBounded) {
  renderer.CheckStillFrames(true);
  SpriteView& patch = AddPatch(top, kRed, {0, 0, 0});
  AddPatch(top, kGreen, {0.5f, 0.5f, 1});  // under the patch, so that what was under it shows again
  const auto page = Texture::FromPixels({4, 4, kBlue});
  Color tint{1, 1, 1, 0};
  top.AddChild("Page").Add<Painter>([&](Batch& batch) {
    batch.AddQuad({0, 0, kScreenSize.x, kScreenSize.y}, kWholeTexture, {.texture = page.get(), .tint = tint});
  });
  PixelSize window{108, 192};
  PixelRect viewport{0, 0, 108, 192};
  const std::tuple<std::string_view, std::function<void()>, bool> changes[] = {
      {"the patch goes under the other", [&] { patch.SetSortOrder(-1); }, true},
      {"a patch moves",
       [&] {
         patch.GetNode().SetLocalPosition({2, 1, 0});
       },
       true},
      {"a patch's picture",
       [&] {
         patch.sprite = Sprite::Of(Texture::FromPixels({100, 100, kBlue}));
       },
       true},
      {"a patch goes", [&] { patch.SetEnabled(false); }, true},
      {"a patch comes back", [&] { patch.SetEnabled(true); }, true},
      {"the camera pans",
       [&] {
         camera.GetNode().SetLocalPosition({1, 0, 0});
       },
       false},
      {"the window",
       [&] {
         window = {120, 192};
       },
       false},
      {"the viewport",
       [&] {
         viewport = {6, 0, 108, 192};
       },
       false},
      {"a fade over the screen", [&] { tint.a = 0.5f; }, false},
      {"a patch moves again",
       [&] {
         patch.GetNode().SetLocalPosition({-2, -1, 0});
       },
       true},
  };
  EXPECT_TRUE(renderer.DrawScreen(world, window, viewport));
  EXPECT_TRUE(renderer.DrawnParts().empty());
  for (const auto& [what, change, inParts] : changes) {
    SCOPED_TRACE(what);
    change();
    ASSERT_TRUE(renderer.DrawScreen(world, window, viewport));
    const auto parts = renderer.DrawnParts();
    // DrawScreen has just returned true, so no parts means that the whole frame was drawn; the
    // area is then 0 and passes the limit below.
    EXPECT_EQ(parts.empty(), !inParts);
    int64_t area = 0;
    for (const PixelRect& part : parts) {
      area += int64_t{part.width} * part.height;
      EXPECT_TRUE(part.x >= viewport.x && part.x + part.width <= viewport.x + viewport.width) << part.x;
    }
    EXPECT_LT(area, window.width * window.height / 4);
    EXPECT_THAT(renderer.TakeStaleFrames(), testing::IsEmpty());
  }
}

TEST_F(RendererTest, GradesByTableAndTakesTheOtherTableFarAway) {
  // The smallest table there is, and one that turns everything blue.
  Pixels swapRedAndGreen(4, 2);
  // x % 2 stands for red, y for green and x / 2 for blue of the colour looked up, with green 0 in
  // the bottom row. Pure red finds x = 1, y = 0, the texel {0, 255, 0}.
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 2; ++y)
      swapRedAndGreen.At(x, 1 - y) = {uint8_t(y * 255), uint8_t(x % 2 * 255), uint8_t(x / 2 * 255)};
  }
  AddPatch(top, kRed, {0, 0, 5});
  AddPatch(top, kRed, {2, 0, 70});
  Material& grade = camera.GetNode().Add<Effect>(shaders::kColorTable).material;
  grade.Set("_UserLut", Texture::FromPixels(swapRedAndGreen));
  grade.Set("_UserLut_Params", Vec4(0.25f, 0.5f, 1, 1));
  EXPECT_THAT(Seen({2, 0}), IsColor(kGreen));

  grade.EnableKeyword("USE_BG_LUT");
  grade.Set("_BGLut", Texture::FromPixels({4, 2, kBlue}));
  grade.Set("_BGLut_Params", Vec4(0.25f, 0.5f, 1, 0));
  grade.Set("_BGLut_Blend", Vec4(50, 10, 0, 0));
  camera.GetNode().Add<Effect>(shaders::kAddColor).material.Set("_WhiteStrength", 0.5f);
  // Effects run in the order added: the table first, then _WhiteStrength halves the result, 255 to
  // 128. The patch at depth 5 keeps the first table, the one at 70 takes the blue one.
  EXPECT_THAT(Seen({0, 0}), IsColor(Color32{0, 128, 0}));
  EXPECT_THAT(Seen({2, 0}), IsColor(Color32{0, 0, 128}));
}

TEST_F(RendererTest, TextKeepsAHardEdgeAtAnySize) {
  TextLayout layout;
  top.AddChild("Canvas").Add<Painter>([&](Batch& batch) { batch.Add(layout.vertices, {.texture = &GlyphTexture()}); });
  for (const auto& [text, size] : {std::pair{"I", 100.f}, {"丨", 100.f}, {"I", 900.f}}) {
    LayOutText(text, {.size = size, .color = {1, 0, 0}, .hAlign = HAlign::Center, .vAlign = VAlign::Middle},
               {0, 0, 1080, 1920}, layout);
    const Pixels row = renderer.Screenshot(world).Cropped({0, 960, 1080, 1});
    EXPECT_EQ(row.At(540, 0), kRed) << text << size;
    // Counts pixels that are neither background nor full red; a stroke has two edges, so two
    // blurred pixels a side are allowed, at size 100 and at 900 alike.
    EXPECT_LE(std::ranges::count_if(row.colors, [](Color32 c) { return c.r > 5 && c.r < 250; }), 4) << text << size;
  }
}

}  // namespace
}  // namespace engine
