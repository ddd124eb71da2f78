// The menu's three promotion buttons, whose pictures and links come from the remote configuration.
#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "online/config/AdConfigManager.h"
#include "screens/base/Shorthands.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/menu/CanvasMenu.h"

namespace Qb::Kivo {

// Runs at each reset of the menu and when the app resumes. Without a configuration manager the
// buttons stay as they are.
void CanvasMenu::UpdateAdButtonIcon() {
  auto* promotions = AdConfigManager::Instance();
  if (!promotions) return;
  std::vector<Button*> buttons;
  for (int i = 0; i < kPromotionCount; ++i) {
    // The place in this list is the button's number from 0 to 2.
    buttons.push_back(&goPanelList.at(0)->At<Button>(fmt::format("ImageWindow/ImageWindowPR/Button ({})", i)));
  }
  promotions->SetButtonIcon(buttons);
  promotions->UpdateIcon();
}

void CanvasMenu::ClickAdButton(int index) {
  Dialog().SetMessageSelect(SystemText(TextId::kExternalSiteQuestion), {}, [index] {
    // The manager is looked up again, as the answer may come long after the question.
    if (auto* promotions = AdConfigManager::Instance()) promotions->ClickButton(index);
  });
}

}  // namespace Qb::Kivo
