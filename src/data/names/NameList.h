// What the four asset-name tables share. Each table is one list of X(ID, name) entries, from which its enumeration, its
// string constants and its lookup are all expanded, so the three cannot drift apart.
#pragma once

#include <span>
#include <string>
#include <string_view>

#define KIVORA_NAME_ID(ID, name) ID,
#define KIVORA_NAME_TEXT(ID, name) #name,
#define KIVORA_NAME_CONSTANT(ID, name) static constexpr char name[] = #name;

// Runs of numbered names. Each macro appends one more digit to ID and name; the number in its own name is how many.
// clang-format off
#define KIVORA_NAMES_5(X, ID, name) \
  X(ID##0, name##0) X(ID##1, name##1) X(ID##2, name##2) X(ID##3, name##3) X(ID##4, name##4)
#define KIVORA_NAMES_8(X, ID, name) KIVORA_NAMES_5(X, ID, name) X(ID##5, name##5) X(ID##6, name##6) X(ID##7, name##7)
#define KIVORA_NAMES_10(X, ID, name) KIVORA_NAMES_8(X, ID, name) X(ID##8, name##8) X(ID##9, name##9)

// These append three digits, counting from 000.
#define KIVORA_NAMES_15(X, ID, name) KIVORA_NAMES_10(X, ID##00, name##00) KIVORA_NAMES_5(X, ID##01, name##01)
#define KIVORA_NAMES_20(X, ID, name) KIVORA_NAMES_10(X, ID##00, name##00) KIVORA_NAMES_10(X, ID##01, name##01)
#define KIVORA_NAMES_28(X, ID, name) KIVORA_NAMES_20(X, ID, name) KIVORA_NAMES_8(X, ID##02, name##02)
#define KIVORA_NAMES_30(X, ID, name) KIVORA_NAMES_20(X, ID, name) KIVORA_NAMES_10(X, ID##02, name##02)
#define KIVORA_NAMES_35(X, ID, name) KIVORA_NAMES_30(X, ID, name) KIVORA_NAMES_5(X, ID##03, name##03)
#define KIVORA_NAMES_51(X, ID, name) \
  KIVORA_NAMES_30(X, ID, name) KIVORA_NAMES_10(X, ID##03, name##03) KIVORA_NAMES_10(X, ID##04, name##04) \
  X(ID##050, name##050)
// clang-format on

namespace Qb::Kivo {

// `prefix` and the name at `index`; empty for an index outside the list.
std::string NameAt(std::span<const std::string_view> names, int index, std::string_view prefix = {});

}  // namespace Qb::Kivo
