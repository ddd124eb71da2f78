// The named lists and the sprite dictionary that data assets and components hold,
// and a few operations on any list.
#pragma once

#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"
#include "framework/util/Arrays.h"

namespace Qb::Kivo {

template <class T>
struct StoredList {
  std::vector<T> storage;

  // A bad index throws std::out_of_range.
  T& Item(int index) { return storage.at(index); }
  const T& Item(int index) const { return storage.at(index); }
  int Count() const { return static_cast<int>(storage.size()); }
  void Add(T item) { storage.push_back(std::move(item)); }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  // -1 when it is absent.
  int IndexOf(const T& item) const {
    const auto found = std::ranges::find(storage, item);
    return found == storage.end() ? -1 : static_cast<int>(found - storage.begin());
  }
};

using ListInt = StoredList<int>;
using ListSprite = StoredList<Sprite>;
using ListSceneObject = StoredList<Template>;
using ListRect = StoredList<Rect>;
using ListString = StoredList<std::string>;

struct DictionarySprite {
  std::map<std::string, Sprite, std::less<>> storage;

  // No sprite for a name that was never added.
  Sprite Item(std::string_view name) const {
    const auto found = storage.find(name);
    return found == storage.end() ? Sprite{} : found->second;
  }
  void SetItem(std::string name, Sprite sprite) { storage.insert_or_assign(std::move(name), std::move(sprite)); }
  int Count() const { return static_cast<int>(storage.size()); }
  // A name that is there already throws std::invalid_argument.
  void Add(const std::string& name, Sprite sprite) {
    if (!storage.emplace(name, std::move(sprite)).second) throw std::invalid_argument("two sprites are named " + name);
  }
};

class ComponentSpriteList : public Component {
 public:
  std::vector<Sprite> spriteList;
};

// The front of a list is its top. Reading or removing what is not there throws std::out_of_range.
namespace ListExtensions {

void AddFirst(auto& list, const auto& item) { list.insert(list.begin(), item); }
void AddLast(auto& list, const auto& item) { list.push_back(item); }
void Push(auto& list, const auto& item) { AddFirst(list, item); }
auto Peek(const auto& list) { return list.at(0); }

auto TakeAt(auto& list, int index) {
  auto item = std::move(list.at(index));
  list.erase(list.begin() + index);
  return item;
}
auto Pop(auto& list) { return TakeAt(list, 0); }
void RemoveFirst(auto& list) { TakeAt(list, 0); }
void RemoveLast(auto& list) { TakeAt(list, static_cast<int>(list.size()) - 1); }

void ReplaceAt(auto& list, int index, const auto& item) { list.at(index) = item; }
void ReplaceAtRange(auto& list, int index, const auto& items) {
  TakeAt(list, index);
  list.insert(list.begin() + index, std::begin(items), std::end(items));
}

}  // namespace ListExtensions

// Reads that tolerate a bad index, and a missing list when they are given a pointer.
namespace ListExtensionsLocal {

template <std::ranges::random_access_range List>
std::optional<std::ranges::range_value_t<List>> TryGet(const List* list, int index) {
  if (!list || !Util::IsValidIndex(*list, index)) return std::nullopt;
  return (*list)[index];
}

auto TryGet(const std::ranges::random_access_range auto& list, int index) { return TryGet(&list, index); }
auto Get(const auto& list, int index, const auto& fallback) { return TryGet(list, index).value_or(fallback); }

}  // namespace ListExtensionsLocal

}  // namespace Qb::Kivo
