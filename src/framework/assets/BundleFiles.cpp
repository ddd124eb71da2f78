/*
 * Maps asset names to bundle indices and indices to file names, and XORs bundle bytes with two
 * repeating keys. The key byte follows from the position in the file, not in the buffer, so a file
 * can be processed in pieces of any size and order.
 */
#include "framework/assets/BundleFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace Qb::Kivo {
namespace {

constexpr size_t kKeyLength = 7;
constexpr size_t kHeadLength = 32;
// kKeyA serves from position 32 on, kKeyB before it.
constexpr std::array<uint8_t, kKeyLength> kKeyA = {0x5b, 0xc2, 0x17, 0x8e, 0x6d, 0xf4, 0x39};
constexpr std::array<uint8_t, kKeyLength> kKeyB = {0xa7, 0x2c, 0xd1, 0x48, 0x93, 0x7a, 0xe5};

// The order must match the LABEL constants, which index this table.
constexpr std::array<std::string_view, ASSET_AUDIO_BGM_START> kFixedBundles = {
    "bgm_sample_assets_all",     "audio_se_assets_all", "texture_assets_all",
    "xmlanim_kivora_assets_all", "bgm_amb_assets_all",  "bgm_jingle_assets_all"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSmallLetter(char c) { return c >= 'a' && c <= 'z'; }

// "bgm", three digits, "_", a small letter and at least one more name character.
bool IsSongTrack(std::string_view name) {
  // The length is tested first, because the later tests read up to name[8].
  return name.size() >= 9 && name.starts_with("bgm") && std::ranges::all_of(name.substr(3, 3), IsDigit) &&
         name[6] == '_' && IsSmallLetter(name[7]) && (IsSmallLetter(name[8]) || IsDigit(name[8]) || name[8] == '_');
}

}  // namespace

int GetAssetBundleIndex(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The suffix goes before the prefixes, so "bgm012_ab_sample" belongs to the sample bundle and
  // not to song 12.
  if (lower.ends_with("_sample")) return LABEL_AUDIO_BGM_SAMPLE;
  if (lower.starts_with("jingle")) return LABEL_AUDIO_JINGLE;
  if (lower.starts_with("amb")) return LABEL_AUDIO_BGM_AMB;
  if (lower.starts_with("se") || lower.starts_with("gsound") || lower.starts_with("ssound")) return LABEL_AUDIO_SE;
  if (lower.starts_with("texture")) return LABEL_TEXTURE;
  if (lower.starts_with("xmlanim")) return LABEL_XMLANM;
  // "bgm012_ab" gives 6 + 12 = 18, whose file is "bgm_012_assets_all". This test sees the name as
  // given, so a song name in capitals ends at -1.
  if (IsSongTrack(name)) return ASSET_AUDIO_BGM_START + std::stoi(lower.substr(3, 3));
  return -1;
}

std::string GetAssetBundleFileName(int index) {
  if (index < 0) return {};
  if (index < ASSET_AUDIO_BGM_START) return std::string(kFixedBundles[index]);
  return fmt::format("bgm_{:03}_assets_all", index - ASSET_AUDIO_BGM_START);
}

void DescrambleBundleBytes(std::span<uint8_t> bytes) { DescrambleBundleBytes(bytes, 0, bytes.size()); }

void DescrambleBundleBytes(std::span<uint8_t> bytes, uint64_t offset, uint64_t fileSize) {
  if (fileSize == 0 || offset >= fileSize) return;
  // In positions of the file; the last byte of the file stays as it is.
  const uint64_t end = std::min(fileSize - 1, offset + bytes.size());
  // For 10 bytes at offset 30 of a 100-byte file, end is 40: positions 30 and 31 take kKeyB, 32 to
  // 39 take kKeyA.
  uint64_t i = offset;
  for (; i < std::min<uint64_t>(end, kHeadLength); ++i) bytes[i - offset] ^= kKeyB[i % kKeyLength];
  // The stretch below begins with key byte 0, so this goes on to a multiple of seven, such as from
  // 32 to 35.
  for (; i < end && i % kKeyLength != 0; ++i) bytes[i - offset] ^= kKeyA[i % kKeyLength];

  // Bundles are tens of megabytes: a whole number of keys at a time lets the compiler use vector instructions.
  std::array<uint8_t, kKeyLength * 16> stretch;
  for (size_t k = 0; k < stretch.size(); ++k) stretch[k] = kKeyA[k % kKeyLength];
  for (; i + stretch.size() <= end; i += stretch.size()) {
    uint8_t* block = bytes.data() + (i - offset);
    for (size_t k = 0; k < stretch.size(); ++k) block[k] ^= stretch[k];
  }
  for (; i < end; ++i) bytes[i - offset] ^= kKeyA[i % kKeyLength];
}

}  // namespace Qb::Kivo
