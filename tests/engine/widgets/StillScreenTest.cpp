#include "engine/Time.h"
#include "engine/render/SpriteView.h"
#include "engine/render/TextureStore.h"
#include "engine/widgets/Tween.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

using support::IsRgb;

std::shared_ptr<Texture> Plain(Color32 color) { return Texture::FromPixels(Pixels(8, 8, color)); }

// Moves a little in every step, as a bird or a balloon does.
struct Flier : Component {
  void OnUpdate() override { GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(0.01f, 0, 0)); }
};

// Says that it would draw as before, whatever it draws.
struct Boaster : Drawable {
  Boaster() : Drawable(Space::Screen) {}
  void Draw(Batch& batch) override { batch.AddQuad({x, 100, 50, 50}, kWholeTexture, {}); }
  bool DrawsAsBefore() const override { return true; }
  float x = 100;
};

// A page of the screen over a world and another page that never stop moving, as the shop lies over the café.
class StillScreenTest : public support::WidgetTest {
 protected:
  StillScreenTest() {
    bird.Add<SpriteView>().sprite = Sprite::Of(Plain({200, 0, 0, 255}));
    bird.Add<Flier>();
    // The café's own buttons, under the page, and one of them moving.
    Node& below = Canvas::Create(Top(), "Below", -1, &camera).GetNode();
    AddImage(below, "Balloon", place::Center({50, 50})).GetNode().Add<Flier>();
    group.GetNode().SetActive(false);
  }

  // Steps and draws as the live game does, and counts the frames drawn.
  int DrawnIn(int steps) {
    int drawn = 0;
    for (int i = 0; i < steps; ++i) {
      Step();
      drawn += runner->DrawIfDue(Time::Unscaled());
    }
    return drawn;
  }
  int64_t Collected() { return runner->GetRenderer().CollectedFrames(); }

  // Opens the page and lets it come to rest.
  void OpenPage() {
    group.GetNode().SetActive(true);
    DrawnIn(2);
  }

  Node& bird = Top().AddChild("Bird").SetLocalPosition({30, 0, 0});
  GroupAlpha& group = *AddGroup(canvas, "Page").Get<GroupAlpha>();
  Image& cover = AddImage(group.GetNode(), "Cover", place::Fill(), Sprite::Of(Plain({250, 240, 220, 255})));
  Label& counter = AddLabel(group.GetNode(), "Counter", place::Center({400, 100}), "1/11", {.size = 60});
  Image& icon =
      AddImage(group.GetNode(), "Icon", place::Center({100, 100}, {0, 300}), Sprite::Of(Plain({0, 0, 255, 255})));
};

TEST_F(StillScreenTest, AMovingWorldIsDrawnInEveryStepAndAStillPageOverItIsNotEvenCollected) {
  EXPECT_EQ(DrawnIn(kFramesPerSecond), kFramesPerSecond);
  OpenPage();
  const int64_t collected = Collected();
  EXPECT_EQ(DrawnIn(kFramesPerSecond), 0);
  EXPECT_EQ(Collected(), collected);

  // Once the page lets the world show through, it is drawn again in every step.
  cover.SetColor(kWhite.WithAlpha(0.5f));
  EXPECT_EQ(DrawnIn(10), 10);
}

TEST_F(StillScreenTest, EachKindOfChangeOnTheStillPageIsDrawnAndThenItRestsAgain) {
  auto& tween = counter.GetNode().Add<TweenPlayer>().Define(
      "nudge", {.tracks = {{TweenTrack::Property::OffsetX, Eased({{0, 0}, {0.2f, 40}})}}});
  auto mask = std::make_shared<Material>(shaders::kAddColor);
  auto& photo = AddImage(group.GetNode(), "Photo", place::Center({200, 200}, {0, -400}));
  auto& target = Top().AddChild("PhotoCamera").Add<Camera>();
  target.target = std::make_shared<RenderTarget>(64, 64);
  target.suspended = true;
  photo.SetTexture(target.target);
  Canvas* notice = nullptr;
  // Two pages of one order that overlap, a locked button that dims what lies on it and a page under a group.
  Canvas& left = Canvas::Create(Top(), "Left", 3, &camera);
  AddImage(left.GetNode(), "Dot", place::Center({100, 100}, {300, 600}), {}, Color{1, 0, 0});
  AddImage(Canvas::Create(Top(), "Right", 3, &camera).GetNode(), "Dot", place::Center({100, 100}, {300, 600}), {},
           Color{0, 1, 0});
  Button& button = AddButton(group.GetNode(), "Button", place::Center({200, 100}, {-300, 600}));
  AddImage(button.GetNode(), "Caption", place::Fill(), {}, Color{0, 0, 1});
  button.SetInteractable(false);
  Node& faded = Top().AddChild("Faded");
  faded.Add<GroupAlpha>(0.5f);
  AddImage(Canvas::Create(faded, "Page", 4, &camera).GetNode(), "Dot", place::Center({100, 100}, {0, 600}), {},
           Color{1, 0, 0});
  struct Change {
    std::string_view what;
    std::function<void()> make;
    int steps;  // in which the picture changes
  };
  const Change changes[] = {
      {"a text", [&] { counter.SetText("2/11"); }, 1},
      {"a sprite",
       [&] {
         icon.SetSprite(Sprite::Of(Plain({0, 255, 0, 255})));
       },
       1},
      {"a colour",
       [&] {
         icon.SetColor({1, 1, 1, 0.5f});
       },
       1},
      {"a scroll",
       [&] {
         icon.GetNode().SetAnchoredPosition({0, 320});
       },
       1},
      {"a group's alpha", [&] { icon.GetNode().Add<GroupAlpha>().SetAlpha(0.6f); }, 1},
      {"a group's alpha again", [&] { icon.GetNode().Get<GroupAlpha>()->SetAlpha(0.8f); }, 1},
      {"a material", [&] { icon.SetMaterial(mask); }, 1},
      {"a material's value", [&] { mask->Set("_AddColorOn", 1.f); }, 1},
      {"a tween", [&] { tween.Play("nudge"); }, 12},
      {"a fade", [&] { icon.FadeTintAlpha(0.2f, 0.25f); }, 15},
      {"a picture drawn into a target", [&] { target.suspended = false; }, 1},
      {"a switch", [&] { icon.GetNode().SetActive(false); }, 1},
      {"another page",
       [&] {
         notice = &Canvas::Create(Top(), "Notice", 5, &camera);
         AddImage(notice->GetNode(), "Dot", place::Center({9, 9}));
       },
       1},
      {"the order of the pages", [&] { notice->SetSortOrder(-1); }, 1},
      {"two pages of one order changing places", [&] { left.GetNode().SetSiblingIndex(Top().ChildCount()); }, 1},
      {"a button's tint of what lies on it", [&] { button.SetTintsChildren(false); }, 1},
      {"a group above a page switched off", [&] { faded.Get<GroupAlpha>()->SetEnabled(false); }, 1},
      {"a group above a page switched on", [&] { faded.Get<GroupAlpha>()->SetEnabled(true); }, 1},
  };
  OpenPage();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    EXPECT_EQ(DrawnIn(change.steps), change.steps);
    target.suspended = true;
    DrawnIn(2);
    const int64_t collected = Collected();
    EXPECT_EQ(DrawnIn(10), 0);
    EXPECT_EQ(Collected(), collected);
  }
  EXPECT_THAT(PixelAt(Screenshot(), {540, 100}), IsRgb(250, 240, 220));
}

// What the tests check every frame by: a frame left undrawn as still must come out as the picture in the window.
TEST_F(StillScreenTest, CheckedStillFramesShowADrawableThatDrawsOtherwiseThanItSays) {
  Boaster& boaster = Top().AddChild("Boaster").Add<Boaster>();
  OpenPage();
  Renderer& renderer = runner->GetRenderer();
  renderer.CheckStillFrames(true);
  EXPECT_EQ(DrawnIn(10), 0);
  EXPECT_THAT(renderer.TakeStaleFrames(), testing::IsEmpty());
  boaster.x = 200;
  EXPECT_EQ(DrawnIn(10), 1);
  EXPECT_THAT(renderer.TakeStaleFrames(), testing::ElementsAre(testing::EndsWith(" /Boaster")));

  // Unchecked, the window keeps the old picture.
  renderer.CheckStillFrames(false);
  boaster.x = 300;
  EXPECT_EQ(DrawnIn(10), 0);
  EXPECT_THAT(renderer.TakeStaleFrames(), testing::IsEmpty());
}

// Also what the page hides, which is looked for now and then while the page changes.
TEST_F(StillScreenTest, APageAtRestKeepsItsPicturesAndThoseOfTheWorldBehindIt) {
  OpenPage();
  const int64_t collected = Collected();
  EXPECT_EQ(DrawnIn(TextureStore::kIdleSteps + kFramesPerSecond), 0);
  EXPECT_EQ(Collected(), collected);
  EXPECT_TRUE(cover.GetSprite().texture->IsResident());
  EXPECT_TRUE(bird.Get<SpriteView>()->sprite.texture->IsResident());
  device->Push(platform::AppEvent::Exposed);
  EXPECT_EQ(DrawnIn(1), 1);
  EXPECT_EQ(Collected(), collected + 1);
}

}  // namespace
}  // namespace engine
