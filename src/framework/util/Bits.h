// Sets of flags kept in an integer or in an array of integers. Bit n is bit
// n mod width of the value, or of element n / width of the array; a bit outside
// an array is never set.
#pragma once

#include <climits>
#include <concepts>
#include <cstdint>
#include <ranges>
#include <span>

namespace Qb::Kivo::Util {
namespace detail {

template <std::integral T>
inline constexpr int kBitsIn = sizeof(T) * CHAR_BIT;

template <std::integral T>
constexpr T BitMask(int number) {
  return static_cast<T>(uint64_t{1} << (number & (kBitsIn<T> - 1)));
}

template <std::ranges::contiguous_range Words>
constexpr auto* WordOfBit(Words& words, int number) {
  const int index = number / kBitsIn<std::ranges::range_value_t<Words>>;
  return number >= 0 && index < std::ssize(words) ? &words[index] : nullptr;
}

}  // namespace detail

template <std::integral T>
[[nodiscard]] constexpr T BitOn(T _bit, int _num) {
  return _bit | detail::BitMask<T>(_num);
}

template <std::integral T>
[[nodiscard]] constexpr T BitOff(T _bit, int _num) {
  return _bit & ~detail::BitMask<T>(_num);
}

template <std::integral T>
[[nodiscard]] constexpr T BitSwitch(T _bit, int _num) {
  return _bit ^ detail::BitMask<T>(_num);
}

template <std::integral T>
constexpr bool BitCheck(T _bit, int _num) {
  return (_bit & detail::BitMask<T>(_num)) != 0;
}

constexpr void BitOn(std::ranges::contiguous_range auto& _bit, int _num) {
  if (auto* word = detail::WordOfBit(_bit, _num)) *word = BitOn(*word, _num);
}

constexpr void BitOff(std::ranges::contiguous_range auto& _bit, int _num) {
  if (auto* word = detail::WordOfBit(_bit, _num)) *word = BitOff(*word, _num);
}

constexpr void BitSwitch(std::ranges::contiguous_range auto& _bit, int _num) {
  if (auto* word = detail::WordOfBit(_bit, _num)) *word = BitSwitch(*word, _num);
}

constexpr bool BitCheck(const std::ranges::contiguous_range auto& _bit, int _num) {
  const auto* word = detail::WordOfBit(_bit, _num);
  return word && BitCheck(*word, _num);
}

// A condition on flags: 0 always holds, n asks that bit n is set, -n that it is clear.
constexpr bool CheckFlag(int _num, std::span<const int32_t> _flags) {
  if (_num == 0) return true;
  return _num > 0 ? BitCheck(_flags, _num) : !BitCheck(_flags, -_num);
}

constexpr bool CheckFlag_PlusOnly(int _num, std::span<const int32_t> _flags) { return BitCheck(_flags, _num); }

}  // namespace Qb::Kivo::Util
