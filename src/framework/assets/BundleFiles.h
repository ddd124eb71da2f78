// Which bundle file holds which asset, and how those files are scrambled. The
// baker and the asset loader both go by this, so they cannot disagree.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Archive.h"

namespace Qb::Kivo {

inline constexpr int LABEL_AUDIO_BGM_SAMPLE = 0;
inline constexpr int LABEL_AUDIO_SE = 1;
inline constexpr int LABEL_TEXTURE = 2;
inline constexpr int LABEL_XMLANM = 3;
inline constexpr int LABEL_AUDIO_BGM_AMB = 4;
inline constexpr int LABEL_AUDIO_JINGLE = 5;
inline constexpr int ASSET_AUDIO_BGM_START = 6;

using engine::kInterfaceBundle;  // the one bundle that is not scrambled

// The bundle that an asset name belongs to, or -1. A song's number is not checked against the song list.
int GetAssetBundleIndex(std::string_view name);
std::string GetAssetBundleFileName(int index);

// Its own inverse: the baker scrambles with it.
void DescrambleBundleBytes(std::span<uint8_t> bytes);
// The same for the stretch of a bundle file of `fileSize` bytes that starts at `offset`.
void DescrambleBundleBytes(std::span<uint8_t> bytes, uint64_t offset, uint64_t fileSize);

}  // namespace Qb::Kivo
