/*
 * Both the colour and its code come from one table row, chosen by using the enum value as an
 * index.
 */
#include "framework/util/ColorList.h"

#include "data/Table.h"

namespace Qb::Kivo {
namespace {

struct NamedColor {
  const char* code;
  engine::Color color;
};

// Row order must match eColorList: value 5 picks the sixth row, orange.
constexpr NamedColor kColors[] = {
    {"000000", {0, 0, 0}},
    {"FFFFFF", {1, 1, 1}},
    {"FF0000", {1, 0, 0}},
    {"0000FF", {0, 0, 1}},
    {"FFFF00", {1, 1, 0}},
    {"FFA500", {1, 0.6471f, 0}},
    {"800080", {0.5f, 0, 0.5f}},
    {"008000", {0, 0.5f, 0}},
    {"FFC0CB", {1, 0.7529f, 0.7961f}},
    {"87CEEB", {0.5294f, 0.8078f, 0.9216f}},
    {"ADFF2F", {0.6784f, 1, 0.1843f}},
    {"808080", {0.5f, 0.5f, 0.5f}},
    {"A52A2A", {0.6471f, 0.1647f, 0.1647f}},
    {"F8FBD3", {0.972549f, 0.9843137f, 0.827451f}},
};

// Returns a copy because the fallback is a temporary. Its code is an empty text, not null, since
// GetString builds a std::string from it.
NamedColor Lookup(Util::eColorList color) {
  const NamedColor* entry = FindAt(kColors, static_cast<int>(color));
  return entry ? *entry : NamedColor{"", engine::kWhite};
}

}  // namespace

engine::Color eColorListExtension::GetColor(Util::eColorList color) { return Lookup(color).color; }

std::string eColorListExtension::GetString(Util::eColorList color) { return Lookup(color).code; }

}  // namespace Qb::Kivo
