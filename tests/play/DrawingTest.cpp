#include "engine/render/TextureStore.h"
#include "support/CafeTest.h"

namespace Qb::Kivo {
namespace {

// These draw for themselves.
class DrawingTest : public fixture::CafeTest {
 protected:
  DrawingTest() { drawsFrames = false; }
};

// A frame that is left undrawn must look exactly as the one that the window shows already.
TEST_F(DrawingTest, TheCafeIsDrawnWheneverItsPictureChangesAndTheShopAtRestIsNotEvenCollected) {
  constexpr int kSteps = 90;
  fixture::SavedGame().MakeRich().SeatBand().Write();
  EnterCafe();
  const auto countDrawn = [&] {
    int drawn = 0;
    Send(platform::AppEvent::Exposed);
    EXPECT_TRUE(runner->DrawIfDue(Time::Unscaled()));
    Pixels shown = Screenshot();
    for (int step = 0; step < kSteps; ++step) {
      Step();
      const bool drew = runner->DrawIfDue(Time::Unscaled());
      Pixels now = Screenshot();
      if (drew) {
        ++drawn;
      } else {
        EXPECT_TRUE(now == shown) << "step " << step;
      }
      shown = std::move(now);
    }
    return drawn;
  };
  EXPECT_GT(countDrawn(), kSteps / 4);

  OpenFromMenu("/CanvasMenu/PanelWindow/ImageWindow/PanelButtons/ButtonShop");
  ASSERT_TRUE(Sees("1/11"));
  Wait(2);
  countDrawn();
  EXPECT_EQ(countDrawn(), 0);
  // Nor is it collected, when no screenshot comes between.
  const int64_t collected = runner->GetRenderer().CollectedFrames();
  for (int step = 0; step < kSteps; ++step) {
    Step();
    EXPECT_FALSE(runner->DrawIfDue(Time::Unscaled()));
  }
  EXPECT_EQ(runner->GetRenderer().CollectedFrames(),
            collected + 1);  // after a screenshot, the window is looked at once

  // A swipe to the next page moves the list under the finger and after it.
  Press({900, 1000});
  for (float x = 900; x > 300; x -= 60) Move({x, 1000});
  Release({300, 1000});
  EXPECT_GT(countDrawn(), 5);
  ASSERT_TRUE(Sees("2/11"));
  countDrawn();
  EXPECT_EQ(countDrawn(), 0);
}

// The café's camera is off while the shop covers it; its pictures must still be there when the shop closes, or they
// are all decoded again on the first frame after.
TEST_F(DrawingTest, TheCafesPicturesOutlastALongStayInTheShop) {
  fixture::SavedGame().MakeRich().SeatBand().Write();
  EnterCafe();
  ASSERT_TRUE(runner->DrawIfDue(Time::Unscaled()));
  // What the café draws, its world and its buttons.
  engine::Batch batch;
  std::function<void(const engine::Node&)> draw = [&](const engine::Node& node) {
    for (const auto& component : node.Components()) {
      engine::Drawable* drawable = component->IsRunning() ? component->AsDrawable() : nullptr;
      if (drawable) drawable->Draw(batch);
    }
    for (const auto& child : node.Children()) {
      if (child->IsActive()) draw(*child);
    }
  };
  draw(GetWorld().Top());
  std::set<const engine::Texture*> pictures;
  for (const engine::Batch::Run& run : batch.Runs()) {
    if (run.texture && run.texture->IsResident()) pictures.insert(run.texture);
  }
  ASSERT_GT(pictures.size(), 5u);

  OpenFromMenu("/CanvasMenu/PanelWindow/ImageWindow/PanelButtons/ButtonShop");
  ASSERT_TRUE(Sees("1/11"));
  for (uint64_t step = 0; step < engine::TextureStore::kIdleSteps * 5 / 4; ++step) {
    Step();
    runner->DrawIfDue(Time::Unscaled());
  }
  EXPECT_FALSE(Cafe().cameraCafeMain->IsEnabled());
  const auto evicted = std::ranges::count_if(pictures, [](const auto* texture) { return !texture->IsResident(); });
  EXPECT_EQ(evicted, 0) << "of " << pictures.size();
}

}  // namespace
}  // namespace Qb::Kivo
