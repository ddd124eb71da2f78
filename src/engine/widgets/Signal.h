// A list of listeners that a widget calls when something happens. Listeners may
// be added and removed from inside a call.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

template <class... Arguments>
class Signal {
 public:
  using Listener = std::function<void(Arguments...)>;

  void Add(Listener listener) { entries.push_back(std::make_shared<Entry>(Entry{std::move(listener)})); }
  // The listener is dropped when its owner is gone.
  void Add(const Tracked& owner, Listener listener) {
    std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
    entries.push_back(std::make_shared<Entry>(Entry{std::move(listener), &owner, owner.Life()}));
  }
  void Remove(const Tracked& owner) {
    std::erase_if(entries, [&](const auto& entry) { return entry->owner == &owner; });
  }
  void Clear() { entries.clear(); }
  bool IsEmpty() const { return std::ranges::none_of(entries, &Entry::IsLive); }

  void Emit(Arguments... arguments) const {
    const auto current = entries;
    for (const auto& entry : current) {
      if (entry->IsLive()) entry->listener(arguments...);
    }
  }

 private:
  struct Entry {
    Listener listener;
    const Tracked* owner = nullptr;
    std::weak_ptr<const void> ownerLife;

    bool IsLive() const { return !owner || !ownerLife.expired(); }
  };

  std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace engine
