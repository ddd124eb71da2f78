/*
 * Scores candidates by a weighted sum of their x and y distances and returns the index of the
 * best. Pass holds the settings of one search, and its Run asks a callback for each candidate's
 * point, so layout points and buttons share the same scoring. ButtonNearPoint strings button
 * passes together, in a narrow strip first and then in a wider one. SettingDataNearPoint makes a
 * single pass over the lists that CreateListData sizes, which start with every point hidden.
 */
#include "ui/tools/NearPointSearchScript.h"

#include <optional>

namespace Qb::Kivo {
namespace {

using Script = NearPointSearchScript;
using Point = glm::vec<2, int64_t>;

constexpr int kSidewaysWeight = static_cast<int>(Script::pushDicScale);
constexpr int kWrapWeight = kSidewaysWeight * 100;
constexpr int kWrapArea = 200, kWideArea = 300;
constexpr Point kBeyondAnyButton{214748364 / (kSidewaysWeight + 1)};
constexpr Point kBeyondAnyPoint{65535};

struct Pass {
  Point from;
  int direction;
  bool farthest;
  int area;
  Point toBeat;

  bool Admits(Point offset) const {
    // This must come first: dicX and dicY have four entries, so at(kAny) would throw.
    if (direction == Script::kAny) return true;
    // For up and down the x distance is the sideways one, for left and right the y distance. The
    // other becomes 0 here, so `area` does not limit it.
    const Point sideways = glm::abs(offset) * Point(Script::dicHWY.at(direction), Script::dicHWX.at(direction));
    const bool thatWay = offset.x * Script::dicX.at(direction) < 0 || offset.y * Script::dicY.at(direction) < 0;
    return thatWay && (area < 1 || std::max(sideways.x, sideways.y) <= area);
  }

  int64_t Score(Point offset) const {
    const Point sideways(Script::dicHWY.at(direction), Script::dicHWX.at(direction));
    const Point extra =
        farthest ? Point(sideways.y, sideways.x) * Point(kWrapWeight) : sideways * Point(kSidewaysWeight);
    // Going up, an offset of (120, 100) scores 120 * 3 + 100 = 460 and loses to (0, 300) with 300.
    // In a wrapping pass the weight is on the distance along the direction, 201 to 1, so that
    // distance nearly decides alone. With kAny both axes count the same.
    return std::abs(offset.x) * (extra.x + 1) + std::abs(offset.y) * (extra.y + 1);
  }

  // `pointOf` gives no point for a candidate that cannot be chosen. A later candidate wins a tie.
  int Run(int count, int current, const auto& pointOf) const {
    int best = current;
    // The score to beat is very large when the nearest is wanted. When the farthest is wanted it
    // is 0, as toBeat is then `from` itself.
    int64_t bestScore = Score(toBeat - from);
    for (int i = 0; i < count; ++i) {
      const std::optional<Point> point = pointOf(i);
      if (!point || (i == current && direction != Script::kAny) || !Admits(*point - from)) continue;
      const int64_t score = Score(*point - from);
      if (farthest ? score < bestScore : score > bestScore) continue;
      best = i;
      bestScore = score;
    }
    return best;
  }
};

}  // namespace

void NearPointSearchScript::CreateListData(int max) {
  layoutPosMax = max;
  posXList.assign(max, 0);
  posYList.assign(max, 0);
  dispList.assign(max, false);
}

int NearPointSearchScript::SettingDataNearPoint(int current, int x, int y, int d) const {
  return Pass{{x, y}, d, false, 0, kBeyondAnyPoint}.Run(layoutPosMax, current, [this](int i) {
    return dispList[i] ? std::optional(Point(posXList[i], posYList[i])) : std::nullopt;
  });
}

int NearPointSearchScript::ButtonNearPoint(Buttons buttons, int current, const Button& selected, int d, bool loop) {
  const glm::ivec2 from(selected.GetNode().WorldPosition());
  return ButtonNearPoint(buttons, current, from.x, from.y, d, loop);
}

int NearPointSearchScript::ButtonNearPoint(Buttons buttons, int current, int x, int y, int d, bool loop) {
  // With `loop`, wrapping round inside the 200 strip is tried before a forward move inside the 300
  // one. Without it the first pass has no sideways limit.
  for (int area : {loop ? kWrapArea : 0, kWideArea}) {
    int found = ButtonNearPointCalc(buttons, current, x, y, d, false, area);
    if (found == current && loop) found = ButtonNearPointCalc(buttons, current, x, y, d, true, area);
    if (found != current) return found;
  }
  return current;
}

int NearPointSearchScript::ButtonNearPointCalc(Buttons buttons, int current, int x, int y, int d, bool reverse,
                                               int area) {
  const Point from(x, y);
  const Pass pass{from, reverse ? dicTurn.at(d) : d, reverse, area, reverse ? from : kBeyondAnyButton};
  return pass.Run(static_cast<int>(buttons.size()), current, [buttons](int i) -> std::optional<Point> {
    const Button* button = buttons[i];
    if (!button || !button->IsInteractable() || !button->GetNode().IsActive()) return std::nullopt;
    return Point(button->GetNode().WorldPosition());
  });
}

int NearPointSearchScript::SerachLastPoint(Buttons buttons, bool highest) {
  int best = -1;
  const auto reach = [&](int i) { return buttons[i]->GetNode().WorldPosition().y * (highest ? 1 : -1); };
  for (int i = 0; i < std::ssize(buttons); ++i) {
    if (!buttons[i] || !buttons[i]->IsInteractable() || !buttons[i]->GetNode().IsActiveInTree()) continue;
    // The strict comparison keeps the first of equally high buttons, where Run would keep the
    // last.
    if (best < 0 || reach(i) > reach(best)) best = i;
  }
  return best;
}

}  // namespace Qb::Kivo
