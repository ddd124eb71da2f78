/*
 * Moves the shown balances toward the saved ones by one step per call and sets a label's text only
 * when it needs it.
 */
#include "screens/base/PointCounters.h"

#include "framework/locale/Numbers.h"
#include "game/model/KivoDataManager.h"

namespace Qb::Kivo {

int PointCounters::Ease(int shown, int actual) {
  constexpr int kSteps = 6;
  // From 0 to 600 the steps give 100, then 183. Rounding down would stall a rising count 5 short,
  // hence the jump at the end.
  const int next = (actual + (kSteps - 1) * shown) / kSteps;
  return std::abs(actual - next) <= kSteps ? actual : next;
}

void PointCounters::RefreshPoint(const Node& panel, bool fastFlag) {
  for (size_t type = 0; type < pointPath.size(); ++type) {
    const bool isNewLabel = !textPoint[type];
    if (isNewLabel) textPoint[type] = panel.Find<Label>(pointPath[type]);

    const int actual = KivoDataManager::Instance()->kivoOtherSave.GetPoint(type);
    const int shown = fastFlag ? actual : Ease(lastRefreshPoint[type], actual);
    const bool changed = std::exchange(lastRefreshPoint[type], shown) != shown;
    if (textPoint[type] && (changed || fastFlag || isNewLabel)) textPoint[type]->SetText(GroupDigits(shown));
  }
}

}  // namespace Qb::Kivo
