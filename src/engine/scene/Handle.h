// Weak references to nodes and components. Use a plain pointer for something
// that lives as long as its holder (a child, a sibling of the same layout) and a
// Handle for anything that may be destroyed first.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // Wraps a callback so that it does nothing once this object is gone.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [life = Life(), callback = std::move(callback)](auto&&... arguments) mutable {
      if (!life.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  std::weak_ptr<const void> Life() const { return life; }

 protected:
  ~Tracked() = default;
  void EndLife() { life.reset(); }

 private:
  std::shared_ptr<const char> life = std::make_shared<char>();
};

// Reads as a null pointer once its object is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object(object) {
    if (object) life = object->Life();
  }

  T* Get() const { return life.expired() ? nullptr : object; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* object = nullptr;
  std::weak_ptr<const void> life;
};

}  // namespace engine
