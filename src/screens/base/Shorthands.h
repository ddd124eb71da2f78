// Short names for what nearly every screen reaches for. The managers exist from
// the first scene on, so these never fail inside a screen.
#pragma once

#include "data/DataSet.h"
#include "framework/audio/AudioManager.h"
#include "framework/fade/FadeManager.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/locale/Numbers.h"
#include "game/model/KivoDataManager.h"
#include "game/save/SaveDataManager.h"

namespace Qb::Kivo {

inline KivoDataManager& GameData() { return *KivoDataManager::Instance(); }
inline KivoCafeSaveData& CafeSave() { return GameData().Cafe(); }
inline KivoOtherSaveData& OtherSave() { return GameData().kivoOtherSave; }
inline KivoAutoSaveData& AutoSave() { return GameData().kivoAutoSave; }
inline SaveDataManager& Saves() { return *SaveDataManager::Instance(); }
inline FadeManager& ScreenFade() { return *FadeManager::Instance(); }  // from the main scene's start-up on

inline std::string SystemText(int id) { return LocaleTextNames::GetLocaleText(id); }

}  // namespace Qb::Kivo
