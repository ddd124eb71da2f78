// The sound effects by name and by id: `SeNames::se02_kettei` is that clip's name, `SeNames::SE02_KETTEI` its id.
#pragma once

#include <string>

#include "data/names/NameList.h"

// clang-format off
#define KIVORA_PAN_NOTE(X, n, NOTE, note) X(SSOUND000_##n##_##NOTE##_STEREO, ssound000_##n##_##note##_stereo)
// The order here sets the ids, so a new entry shifts those after it. The 25 pan notes have to stay
// together and rise by a semitone each, because BuildNote() adds a pitch from 0 to 24 to
// SSOUND000_01_C3_STEREO. That id is 21, so pitch 12 gives 33, SSOUND000_13_C4_STEREO. A note is
// passed twice because the preprocessor cannot change case: CS3 for the id, Cs3 for the name.
#define KIVORA_SE_NAMES(X) \
  X(GSOUND_TRIANGLE, gsound_triangle) X(GSOUND_WINDCHIME, gsound_windchime) X(GSOUND_WOODCHIME, gsound_woodchime) \
  X(SE00_DUMMY, se00_dummy) X(SE01_SENTAKU, se01_sentaku) X(SE02_KETTEI, se02_kettei) X(SE03_MODORI, se03_modori) \
  X(SE04_POPUP, se04_popup) X(SE05_SHUTTER, se05_shutter) X(SE06_YAJIRUSHI, se06_yajirushi) X(SE07_BUY, se07_buy) \
  X(SE08_MOVE, se08_move) X(SE09_COLLECTION, se09_collection) X(SE10_TITLE, se10_title) X(SE11_SETTI, se11_setti) \
  X(SE12_KIVOFUE, se12_kivofue) X(SE13_PEN, se13_pen) X(SE14_BRIMBLE, se14_brimble) X(SE15_VOSK, se15_vosk) \
  X(SE16_TARNEL, se16_tarnel) X(SE99_COLLECTION_OLD, se99_collection_old) \
  KIVORA_PAN_NOTE(X, 01, C3, C3) KIVORA_PAN_NOTE(X, 02, CS3, Cs3) KIVORA_PAN_NOTE(X, 03, D3, D3) \
  KIVORA_PAN_NOTE(X, 04, DS3, Ds3) KIVORA_PAN_NOTE(X, 05, E3, E3) KIVORA_PAN_NOTE(X, 06, F3, F3) \
  KIVORA_PAN_NOTE(X, 07, FS3, Fs3) KIVORA_PAN_NOTE(X, 08, G3, G3) KIVORA_PAN_NOTE(X, 09, GS3, Gs3) \
  KIVORA_PAN_NOTE(X, 10, A3, A3) KIVORA_PAN_NOTE(X, 11, AS3, As3) KIVORA_PAN_NOTE(X, 12, B3, B3) \
  KIVORA_PAN_NOTE(X, 13, C4, C4) KIVORA_PAN_NOTE(X, 14, CS4, Cs4) KIVORA_PAN_NOTE(X, 15, D4, D4) \
  KIVORA_PAN_NOTE(X, 16, DS4, Ds4) KIVORA_PAN_NOTE(X, 17, E4, E4) KIVORA_PAN_NOTE(X, 18, F4, F4) \
  KIVORA_PAN_NOTE(X, 19, FS4, Fs4) KIVORA_PAN_NOTE(X, 20, G4, G4) KIVORA_PAN_NOTE(X, 21, GS4, Gs4) \
  KIVORA_PAN_NOTE(X, 22, A4, A4) KIVORA_PAN_NOTE(X, 23, AS4, As4) KIVORA_PAN_NOTE(X, 24, B4, B4) \
  KIVORA_PAN_NOTE(X, 25, C5, C5)
// clang-format on

namespace Qb::Kivo {

struct SeNames {
  // The digits in a name are not its id: three GSOUND entries come first, so SE04_POPUP is 7. The
  // ids have no gaps, so AUDIO_SE_ENUM_MAX is the count of names, 46.
  enum eSeNames : int { None = -1, KIVORA_SE_NAMES(KIVORA_NAME_ID) AUDIO_SE_ENUM_MAX };

  KIVORA_SE_NAMES(KIVORA_NAME_CONSTANT)

  // Empty for an index without a name.
  static std::string GetFileName(int index);
  static std::string GetDataName(int index);
};

}  // namespace Qb::Kivo
