// A read-only list of master records, built on first use. Ids reach the tables from links, photos and transferred
// saves, so every lookup is checked and none clamps or wraps.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace Qb::Kivo {

// The element at `index`, or null when the list has none there.
template <class List>
constexpr auto FindAt(const List& list, int index) -> decltype(&list[0]) {
  const auto position = static_cast<std::size_t>(index);
  return index >= 0 && position < std::size(list) ? &list[position] : nullptr;
}

template <class Record>
class Table {
 public:
  using Rows = std::vector<Record>;
  using value_type = Record;
  using const_iterator = typename Rows::const_iterator;

  constexpr explicit Table(const Rows& (*rows)()) : rows_(rows) {}
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // For an id from outside: null when there is no such record.
  const Record* Find(int id) const { return FindAt(rows_(), id); }
  bool Contains(int id) const { return Find(id) != nullptr; }
  // For an id known to be good; any other throws std::out_of_range.
  const Record& operator[](int id) const { return rows_().at(static_cast<std::size_t>(id)); }

  int Count() const { return static_cast<int>(size()); }
  std::size_t size() const { return rows_().size(); }
  const_iterator begin() const { return rows_().begin(); }
  const_iterator end() const { return rows_().end(); }

 private:
  const Rows& (*rows_)();
};

// Gives a Table its rows: `constinit const Table<Row> list{BuiltOnce<BuildRows>};`. Safe on any thread and before main.
template <auto Build>
const decltype(Build())& BuiltOnce() {
  static const auto rows = Build();
  return rows;
}

// The rows BuildRow(0) to BuildRow(Count - 1).
template <int Count, auto BuildRow>
std::vector<decltype(BuildRow(0))> RowsByID() {
  std::vector<decltype(BuildRow(0))> rows;
  rows.reserve(Count);
  for (int id = 0; id < Count; ++id) rows.push_back(BuildRow(id));
  return rows;
}

template <class Record>
std::vector<Record> NoRows() {
  return {};
}

}  // namespace Qb::Kivo
