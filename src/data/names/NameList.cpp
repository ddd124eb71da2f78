/*
 * Looks up asset names by id. The four arrays are expanded from the shared name lists, and
 * NameAt() reads them for the GetFileName() and GetDataName() methods. Textures and animations get
 * a prefix on the file name, while for music and sound effects the two names are equal.
 */
#include "data/names/NameList.h"

#include "data/Define.h"
#include "data/Table.h"
#include "data/names/BgmNames.h"
#include "data/names/SeNames.h"
#include "data/names/Texture_Names.h"
#include "data/names/XmlAnim_Kivora_Names.h"

namespace Qb::Kivo {
namespace {

constexpr std::string_view kBgm[] = {KIVORA_BGM_NAMES(KIVORA_NAME_TEXT)};
constexpr std::string_view kSe[] = {KIVORA_SE_NAMES(KIVORA_NAME_TEXT)};
constexpr std::string_view kTextures[] = {KIVORA_TEXTURE_NAMES(KIVORA_NAME_TEXT)};
constexpr std::string_view kAnimations[] = {KIVORA_XMLANIM_NAMES(KIVORA_NAME_TEXT)};

std::vector<std::string> BuildPhotoFileList() {
  std::vector<std::string> names(std::begin(kAnimations), std::end(kAnimations));
  // Added last, so that the animations keep their index from kAnimations.
  names.emplace_back("kivo_027_donut");
  return names;
}

}  // namespace

std::string NameAt(std::span<const std::string_view> names, int index, std::string_view prefix) {
  const std::string_view* name = FindAt(names, index);
  // The prefix is left off too when nothing is found, so the result is then truly empty.
  return name ? std::string(prefix).append(*name) : std::string();
}

std::string BgmNames::GetFileName(int index) { return GetDataName(index); }
// The jingle's id, 1000, lies outside kBgm and has to be caught before the lookup.
std::string BgmNames::GetDataName(int index) { return index == JINGLE00_DUMMY ? jingle00_dummy : NameAt(kBgm, index); }

std::string SeNames::GetFileName(int index) { return GetDataName(index); }
std::string SeNames::GetDataName(int index) { return NameAt(kSe, index); }

std::string Texture_Names::GetFileName(int index) { return NameAt(kTextures, index, Define::KivoraAAPrefixTexture); }
std::string Texture_Names::GetDataName(int index) { return NameAt(kTextures, index); }

std::string XmlAnim_Kivora_Names::GetFileName(int index) {
  return NameAt(kAnimations, index, Define::KivoraAAPrefixXML);
}
std::string XmlAnim_Kivora_Names::GetDataName(int index) { return NameAt(kAnimations, index); }

constinit const Table<std::string> XmlAnim_Kivora_Names::PhotoFileList{BuiltOnce<BuildPhotoFileList>};

}  // namespace Qb::Kivo
