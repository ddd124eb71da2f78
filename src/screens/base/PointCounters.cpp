#include "screens/base/PointCounters.h"

#include <unicode/numberformatter.h>
#include <unicode/numsys.h>

#include "game/model/KivoDataManager.h"
#include "platform/Platform.h"

namespace Qb::Kivo {

std::string GroupDigits(int value) {
  const icu::Locale culture(platform::Platform::Get().GetLocale().Name().c_str());
  UErrorCode status = U_ZERO_ERROR;
  // The fonts hold only the Latin digits.
  const auto formatter = icu::number::NumberFormatter::withLocale(culture).adoptSymbols(
      icu::NumberingSystem::createInstanceByName("latn", status));
  std::string text;
  formatter.formatInt(value, status).toString(status).toUTF8String(text);
  return U_SUCCESS(status) ? text : std::to_string(value);
}

int PointCounters::Ease(int shown, int actual) {
  constexpr int kSteps = 6;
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
