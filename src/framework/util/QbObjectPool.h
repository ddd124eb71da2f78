// Pools that let per-frame code reuse objects and lists instead of allocating.
// Get hands an element over and Release takes it back.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Qb::Kivo {

template <class T>
class QbObjectPool {
 public:
  using Action = std::function<void(T&)>;

  explicit QbObjectPool(Action onGet = {}, Action onRelease = {})
      : m_ActionOnGet(std::move(onGet)), m_ActionOnRelease(std::move(onRelease)) {}

  std::unique_ptr<T> Get() {
    if (m_Stack.empty()) {
      m_Stack.push_back(std::make_unique<T>());
      ++created;
    }
    auto element = std::move(m_Stack.back());
    m_Stack.pop_back();
    if (m_ActionOnGet) m_ActionOnGet(*element);
    return element;
  }

  void Release(std::unique_ptr<T> element) {
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    m_Stack.push_back(std::move(element));
  }

  int countAll() const { return created; }
  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll() - countInactive(); }

 private:
  std::vector<std::unique_ptr<T>> m_Stack;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
  int created = 0;
};

// Lists come out empty and keep their capacity.
template <class T>
class QbListPool {
 public:
  using List = std::vector<T>;

  static std::unique_ptr<List> Get() { return s_ListPool.Get(); }
  static void Release(std::unique_ptr<List> list) { s_ListPool.Release(std::move(list)); }

 private:
  static inline QbObjectPool<List> s_ListPool{nullptr, [](List& list) { list.clear(); }};
};

}  // namespace Qb::Kivo
