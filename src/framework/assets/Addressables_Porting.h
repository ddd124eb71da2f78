// Asset loading as a completion handle, the form that the caches use. Completion
// always comes in a later frame, so a handler attached right after the request is
// never too late.
#pragma once

#include "framework/assets/Add_PortingDev_Asset.h"

namespace Qb::Kivo {

template <class T>
class IAsyncOperationDummy {
 public:
  std::vector<std::function<void(const IAsyncOperationDummy&)>> Completed;

  void SetResult(std::shared_ptr<T> result) {
    m_result = std::move(result);
    m_isDone = true;
  }
  const std::shared_ptr<T>& Result() const { return m_result; }
  bool IsDone() const { return m_isDone; }

 private:
  std::shared_ptr<T> m_result;
  bool m_isDone = false;
};

struct Addressables_Porting {
  template <class T>
  static std::shared_ptr<IAsyncOperationDummy<T>> LoadAsset(std::string key) {
    auto handle = std::make_shared<IAsyncOperationDummy<T>>();
    const AssetCallback<T> complete = [handle](std::shared_ptr<T> asset) {
      handle->SetResult(std::move(asset));
      for (const auto& handler : std::exchange(handle->Completed, {})) handler(*handle);
    };
    if (auto* loader = Add_PortingDev_Asset::Instance()) {
      loader->LoadAssetAsync<T>(std::move(key), complete);
    } else {
      Add_PortingDev_Asset::LoadAssetAsync<T>(nullptr, std::move(key), complete);
    }
    return handle;
  }
};

}  // namespace Qb::Kivo
