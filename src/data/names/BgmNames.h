// The music clips by name and by id: the ambient loops, then each song's stems in alphabetical order, then the jingle.
#pragma once

#include <string>

#include "data/names/NameList.h"

// clang-format off
#define KIVORA_STEMS_A_TO_M(X, n) \
  X(BGM##n##_A_BASS, bgm##n##_a_bass) X(BGM##n##_A_GUITAR, bgm##n##_a_guitar) X(BGM##n##_BASE, bgm##n##_base) \
  X(BGM##n##_CELLO, bgm##n##_cello) X(BGM##n##_CLARINET, bgm##n##_clarinet) X(BGM##n##_CONGA, bgm##n##_conga) \
  X(BGM##n##_FLUTE, bgm##n##_flute) X(BGM##n##_HANDBELL, bgm##n##_handbell) \
  X(BGM##n##_HARMONICA, bgm##n##_harmonica) X(BGM##n##_HARP, bgm##n##_harp) X(BGM##n##_KUSABUE, bgm##n##_kusabue) \
  X(BGM##n##_MARACAS, bgm##n##_maracas)
// The second half of a song's stems. The list is split here so that BGM000_NONE can stand between
// the halves for song 000, the one song that has it. n is pasted as written, so it needs its
// leading zeros.
#define KIVORA_STEMS_O_TO_X(X, n) \
  X(BGM##n##_OBOE, bgm##n##_oboe) X(BGM##n##_OCARINA, bgm##n##_ocarina) X(BGM##n##_PICCOLO, bgm##n##_piccolo) \
  X(BGM##n##_SAMPLE, bgm##n##_sample) X(BGM##n##_SAX, bgm##n##_sax) X(BGM##n##_SHAMISEN, bgm##n##_shamisen) \
  X(BGM##n##_SNARE, bgm##n##_snare) X(BGM##n##_SUZU, bgm##n##_suzu) X(BGM##n##_TAMBOURINE, bgm##n##_tambourine) \
  X(BGM##n##_TAPDANCE, bgm##n##_tapdance) X(BGM##n##_TOYPIANO, bgm##n##_toypiano) \
  X(BGM##n##_TRUMPET, bgm##n##_trumpet) X(BGM##n##_UKLELE, bgm##n##_uklele) \
  X(BGM##n##_VIBRAPHONE, bgm##n##_vibraphone) X(BGM##n##_VIOLIN, bgm##n##_violin) X(BGM##n##_VOCAL, bgm##n##_vocal) \
  X(BGM##n##_WHISTLE, bgm##n##_whistle) X(BGM##n##_XYLOPHONE, bgm##n##_xylophone)
#define KIVORA_STEMS(X, n) KIVORA_STEMS_A_TO_M(X, n) KIVORA_STEMS_O_TO_X(X, n)

// The order here sets the ids. Song 000 has 31 entries, from id 2 to 32, and each later song has
// 30, so BGM001_A_BASS is 33 and BGM002_A_BASS is 63.
#define KIVORA_BGM_NAMES(X) \
  X(AMB000_REVER, amb000_rever) X(AMB001_FOREST, amb001_forest) \
  KIVORA_STEMS_A_TO_M(X, 000) X(BGM000_NONE, bgm000_none) KIVORA_STEMS_O_TO_X(X, 000) \
  KIVORA_STEMS(X, 001) KIVORA_STEMS(X, 002) KIVORA_STEMS(X, 003) KIVORA_STEMS(X, 004) KIVORA_STEMS(X, 005) \
  KIVORA_STEMS(X, 006) KIVORA_STEMS(X, 007) KIVORA_STEMS(X, 008)
// clang-format on

namespace Qb::Kivo {

struct BgmNames {
  // Starting None at -1 gives the first name id 0, so an id from the list is also an index into
  // it. The jingle stands apart at 1000, which makes AUDIO_BGM_ENUM_MAX 1001 and not the count of
  // names.
  enum eBgmNames : int { None = -1, KIVORA_BGM_NAMES(KIVORA_NAME_ID) JINGLE00_DUMMY = 1000, AUDIO_BGM_ENUM_MAX };

  KIVORA_BGM_NAMES(KIVORA_NAME_CONSTANT)
  KIVORA_NAME_CONSTANT(JINGLE00_DUMMY, jingle00_dummy)

  // Empty for an index without a name.
  static std::string GetFileName(int index);
  static std::string GetDataName(int index);
};

}  // namespace Qb::Kivo
