// The base of every manager: one instance, reachable from anywhere. The first one
// created wins, and a later copy removes itself.
#pragma once

#include <string_view>

#include "framework/Prelude.h"

namespace Qb::Kivo {

// The tag of the persistent node that carries the managers.
inline constexpr std::string_view kSingletonObjectTag = "SingletonObject";

template <class T>
class SingletonComponent : public Component {
 public:
  // Null when there is no such manager.
  static T* Instance() {
    if (!instance && World::Exists()) {
      T* found = World::Current().FindComponent<T>();
      if (found && !found->IsDestroyed()) instance = found;
    }
    return instance;
  }

  // A manager with set-up of its own overrides this and calls CheckInstance first.
  void OnCreate() override { CheckInstance(); }

 protected:
  // True for the one instance; any other is destroyed.
  bool CheckInstance() {
    if (!instance) instance = static_cast<T*>(this);
    if (instance.Get() == this) return true;
    Destroy();
    return false;
  }

 private:
  static inline Handle<T> instance;
};

// Keeps its node alive across scene changes.
class DontDestroyObject : public Component {
 public:
  void OnCreate() override { GetNode().Persist(); }
};

}  // namespace Qb::Kivo
