// Owns a file descriptor and closes it.
#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number(number) {}
  Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
  // The swap leaves the old descriptor with the source, whose destructor closes it: for a
  // temporary, at the end of the statement. Assigning an object to itself changes nothing.
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number, other.number);
    return *this;
  }
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  int Get() const { return number; }
  explicit operator bool() const { return number >= 0; }

 private:
  int number;
};

}  // namespace platform
