// Small operations on lists of any element type.
#pragma once

#include <algorithm>
#include <concepts>
#include <ranges>
#include <vector>

namespace Qb::Kivo::Util {

constexpr bool IsValidIndex(const std::ranges::sized_range auto& list, int i) { return i >= 0 && i < std::ssize(list); }

constexpr bool IsValidIndex(const std::ranges::sized_range auto& rows, int i, int j) {
  return IsValidIndex(rows, i) && IsValidIndex(rows[i], j);
}

// For texts as for lists.
constexpr bool IsNullOrEmpty(const std::ranges::sized_range auto& a) { return std::ranges::empty(a); }

template <std::ranges::sized_range List>
constexpr bool IsNullOrEmpty(const List* a) {
  return !a || IsNullOrEmpty(*a);
}

template <class T>
[[nodiscard]] std::vector<T> ArrayAdd(std::vector<T> array) {
  array.emplace_back();
  return array;
}

template <class T>
[[nodiscard]] std::vector<T> ArrayRemoveAtIndex(std::vector<T> array, int index) {
  array.erase(array.begin() + index);
  return array;
}

void ClearArrayVal(std::ranges::range auto& data, const auto& val) { std::ranges::fill(data, val); }

// The game's records own their parts by value, so their copies are deep.
template <std::copy_constructible T>
T DeepClone(const T& src) {
  return src;
}

template <std::copy_constructible T>
T DeepCopy(const T& target) {
  return target;
}

}  // namespace Qb::Kivo::Util
