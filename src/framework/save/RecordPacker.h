// Walks through a record's fields and writes, reads or only measures them, so
// that a record states its layout once for all three. A field's width is that
// of its type. Running past the buffer throws Util::PackingError.
#pragma once

#include <concepts>
#include <ranges>

#include "framework/save/BytePacking.h"

namespace Qb::Kivo {

class RecordPacker {
 public:
  // The arguments of a record's GetSetDataBuffer.
  RecordPacker(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl = false)
      : buffer_(buffer), start_(pos), pos_(pos), save_(save_fl), measure_(getsize_fl) {}

  bool IsWriting() const { return save_ && !measure_; }
  bool IsReading() const { return !save_ && !measure_; }
  bool IsMeasuring() const { return measure_; }
  ByteSpan Buffer() const { return buffer_; }
  int Position() const { return pos_; }
  // The bytes covered so far.
  int Size() const { return pos_ - start_; }

  template <std::integral T>
  void Field(T& value) {
    if (IsWriting()) Util::ConnectWriteL(value, buffer_, pos_, sizeof(T));
    if (IsReading()) value = static_cast<T>(Util::ConnectReadL(buffer_, pos_, sizeof(T)));
    pos_ += sizeof(T);
  }

  // One byte; only 1 reads as true.
  void Field(bool& value);
  // The IEEE-754 image, least significant byte first.
  void Field(float& value);
  // A counted string. Measuring counts its present length.
  void Field(std::string& value);

  // A nested record.
  template <class Record>
  requires requires(Record record) { record.GetSetDataBuffer(false, ByteSpan{}, 0, false); }
  void Field(Record& record) { pos_ += record.GetSetDataBuffer(save_, buffer_, pos_, measure_); }

  // Every element in order; arrays of arrays go row by row.
  template <std::ranges::range Range>
  void Field(Range& elements) {
    for (auto& element : elements) Field(element);
  }

  template <class... T>
  void Fields(T&... values) {
    (Field(values), ...);
  }

  // Like Field, but a read that fails leaves the value as it was. Gives Size().
  template <class T>
  int AllOrNothing(T& value) {
    T read{};
    Field(IsReading() ? read : value);
    if (IsReading()) value = std::move(read);
    return Size();
  }

  // A value kept in a field of another width. Reading extends the sign if `Stored` has one.
  template <std::integral Stored, std::integral T>
  void FieldAs(T& value) {
    auto stored = static_cast<Stored>(value);
    Field(stored);
    if (IsReading()) value = stored;
  }

  // The 4-byte length of a list: `count` when writing, the stored one when reading, `max` when measuring.
  // A length outside 0 to `max` throws.
  int Count(size_t count, int max);

  // The `count` elements of a list, each through `pack`. Reading replaces the list; measuring leaves it alone.
  template <class T>
  void List(std::vector<T>& list, int count, const std::invocable<T&> auto& pack) {
    if (IsReading()) list.assign(count, T{});
    T blank{};
    for (int i = 0; i < count; ++i) pack(measure_ ? blank : list.at(i));
  }

  // A counted string in a slot of `slotSize` bytes. Text that does not fit is cut after a whole character.
  void StringSlot(std::string& value, int slotSize);

  // Reserved bytes: neither written nor read, but they must be there.
  void Skip(int count) { Take(count); }
  // The next bytes, for the caller to fill or read. Empty when measuring.
  ByteSpan Take(int count);

 private:
  ByteSpan buffer_;
  int start_;
  int pos_;
  bool save_;
  bool measure_;
};

}  // namespace Qb::Kivo
