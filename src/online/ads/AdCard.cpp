/*
 * Plays a rewarded ad without any outside service. The source posts a fresh card to each load
 * request; showing it builds a canvas on top of the world, whose view counts the time and reports
 * once whether it was sat out. The card turns that report into the reward, if earned, and then the
 * close.
 */
#include "online/ads/AdCard.h"

#include "engine/Input.h"
#include "engine/assets/Assets.h"
#include "engine/render/RoundedSprite.h"
#include "engine/widgets/Widgets.h"
#include "framework/Prelude.h"
#include "framework/locale/LocaleTextNames.h"

namespace Qb::Kivo {
namespace {

constexpr int kSortOrder = 1500;
constexpr Color kSky = Color::Hex(0xCDEBF0);
constexpr Color kCream = Color::Hex(0xFFF8E7);
constexpr Color kTeal = Color::Hex(0x278193);
constexpr Color kOrange = Color::Hex(0xFF9A3C);
constexpr Vec2 kBarSize{680, 36};
constexpr float kSwayDegrees = 4;
constexpr float kSwaySpeed = 4;  // radians a second

TextStyle Text(float size, Color color) {
  return {.size = size, .color = color, .hAlign = HAlign::Center, .vAlign = VAlign::Middle};
}

// Runs the time down, and keeps the back key from the screens underneath.
class AdCardView : public Component {
 public:
  // Called at most once, through End. The caller of BuildAdCard sets it after the view is built.
  std::function<void(bool watched)> onEnd;
  Node* picture = nullptr;
  Node* bar = nullptr;
  Label* countdown = nullptr;

  Phase UpdatePhase() const override { return Phase::Devices; }

  // Unscaled time keeps the ad running while game time is slowed or stopped. At 2.5 s progress is
  // 0.5, the bar is 36 + 644 x 0.5 = 358 wide and the countdown shows 3.
  void OnUpdate() override {
    seconds += Time::UnscaledDelta();
    const float progress = static_cast<float>(seconds / AdCardSource::kSeconds);
    // The width starts at the bar's height rather than at 0, so the rounded ends keep their shape.
    bar->SetSize({Lerp(kBarSize.y, kBarSize.x, progress), kBarSize.y});
    picture->SetLocalRotation({0, 0, kSwayDegrees * std::sin(kSwaySpeed * seconds)});
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(AdCardSource::kSeconds - seconds))));
    // A back key pressed in the very frame the time runs out still counts as watched.
    if (Input::Get().TakeBackKey() || progress >= 1) End(progress >= 1);
  }

  void End(bool watched) {
    GetNode().Destroy();
    // Emptying onEnd before the call keeps a second End, from the button and the clock in one
    // frame, from reporting twice.
    if (onEnd) std::exchange(onEnd, {})(watched);
  }

 private:
  double seconds = 0;
};

// The view lives on the canvas it fills, so the returned reference is good only until End destroys
// that node.
AdCardView& BuildAdCard(Node& parent) {
  const BuildScope scope;
  Assets& assets = Assets::Current();
  // The pill's radius is half the bar's height, 18 of 36, which makes its ends half circles.
  const Sprite panel = RoundedSprite(56), pill = RoundedSprite(static_cast<int>(kBarSize.y) / 2);

  Node& canvas = Canvas::Create(parent, "AdCard", kSortOrder).GetNode();
  auto& view = canvas.Add<AdCardView>();
  AddImage(canvas, "Back", place::Fill(), {}, kSky);
  Node& card = AddImage(canvas, "Card", place::Center({920, 1400}, {0, -20}), panel, kTeal).GetNode();
  AddImage(card, "Paper", place::Fill(10), panel, kCream).SetBorderScale(0.85f);
  AddPicture(card, "Logo", place::Top({675, 300}, {0, -50}), assets.InterfaceSprite("logo"));
  view.picture =
      &AddPicture(card, "Picture", place::Center({460, 460}, {0, 90}), assets.InterfaceSprite("app_icon")).GetNode();
  AddLabel(card, "Slogan", place::Bottom({840, 170}, {0, 340}), LocaleTextNames::GetLocaleText(TextId::kAdSlogan),
           Text(56, kTeal));

  Node& track = AddImage(card, "Track", place::Bottom(kBarSize, {-40, 210}), pill, kTeal.WithAlpha(0.2f)).GetNode();
  view.bar = &AddImage(track, "Bar", place::Left(Vec2(kBarSize.y)), pill, kOrange).GetNode();
  AddPicture(track, "Gift", place::Right({110, 110}, {120, 0}), assets.InterfaceSprite("feather_rainbow"));
  AddLabel(card, "Promise", place::Bottom({840, 70}, {0, 90}), LocaleTextNames::GetLocaleText(TextId::kAdPromise),
           Text(40, kTeal));

  Node& clock = AddImage(canvas, "Clock", place::TopLeft({112, 112}, {80, -90}), panel, kCream).GetNode();
  view.countdown = &AddLabel(clock, "Text", place::Fill(), "", Text(60, kTeal));
  Button& leave = AddButton(canvas, "ButtonSkip", place::TopRight({280, 112}, {-80, -90}), panel, kTeal);
  AddLabel(leave.GetNode(), "Text", place::Fill(), LocaleTextNames::GetLocaleText(TextId::kAdSkip), Text(48, kCream));
  // Holding the view by reference works because the button sits on the view's own canvas and goes
  // with it.
  leave.onClick.Add([&view] { view.End(false); });
  return view;
}

// Good for one showing. It must be owned by a shared_ptr, since Show calls shared_from_this, and
// onOpened and onClosed must be set before Show, which calls them untested.
class AdCard : public RewardedAd, public std::enable_shared_from_this<AdCard> {
 public:
  bool CanShow() const override { return !shown; }

  void Show(std::function<void(const Reward&)> onReward) override {
    shown = true;
    // The callback shares ownership of the card, because whoever handles onClosed may drop the
    // last other pointer while that handler is still running.
    BuildAdCard(World::Current().Top()).onEnd = [self = shared_from_this(), onReward](bool watched) {
      // The reward goes out before the close, so a listener may finish up on closing.
      if (watched) onReward({.type = "gift", .amount = 1});
      self->onClosed();
    };
    onOpened();
  }

 private:
  bool shown = false;
};

}  // namespace

void AdCardSource::Initialize(std::function<void()> done) { World::Current().Post(std::move(done)); }

void AdCardSource::Load(const std::string& adUnitId, LoadCallback done) {
  // Whether the unit is set is worked out now, because adUnitId is a reference that may be gone
  // when the posted call runs.
  World::Current().Post([isSet = !adUnitId.empty(), done = std::move(done)] {
    isSet ? done(std::make_shared<AdCard>(), "") : done(nullptr, "No ad unit is set.");
  });
}

}  // namespace Qb::Kivo
