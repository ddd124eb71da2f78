// Asking the player for a review in the store.
#pragma once

#include "game/save/SaveDataManager.h"
#include "platform/Platform.h"

namespace Qb::Kivo {

class Review {
 public:
  // Opens the store's review page.
  static void RequestReview(bool /*noPopup*/ = false, bool /*flagOn*/ = false) {
    platform::Platform& device = platform::Platform::Get();
    device.OpenUrl(device.GetSettings().pages.review);
  }

  static bool CheckCanReviewEvent() { return !SaveDataManager::Instance()->Sys_GetReviewUsed(); }
};

}  // namespace Qb::Kivo
