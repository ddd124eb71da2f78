// Lays out the two save files around the game's save blocks, and owns the
// settings slots that they begin with. Nothing is saved by itself: whoever
// changes saved state calls SaveShared or SavePrivate.
#pragma once

#include <array>
#include <string>

#include "framework/save/SaveDataManagerInterface.h"

namespace Qb::Kivo {

class AudioManager;

class SaveDataManager : public SaveDataManagerInterface<SaveDataManager> {
 public:
  static constexpr int NOW_SHARE_SAVE_DATA_VERSION = 0;
  static constexpr int NOW_USER_SAVE_DATA_VERSION = 1;

  enum SystemSlot {
    SYS_FIRST_PLAY = 0,
    SYS_INPUT_TYPE = 1,
    SYS_PAD_FIXED = 2,
    SYS_TOUCH_HOLD = 3,
    SYS_LOCALE = 4,
    SYS_POINT = 5,
    SYS_BGM_MUTE = 6,
    SYS_SE_MUTE = 7,
    SYS_BGM_VOLUME = 8,
    SYS_SE_VOLUME = 9,
    SYS_BATTLE_SPEED = 10,
    SYS_TALK_SPEED = 11,
    SYS_MINIMAP_SIZE = 12,
    SYS_MINIMAP_ALPHA = 13,
    SYS_PAD_ALPHA = 14,
    SYS_LAST_SAVE_SLOT = 15,
    SYS_TAP_ALPHA = 16,
    SYS_BATTLE_AUTO_TYPE = 17,
    SYS_REVIEW_USED = 18,
    SYS_SAVEDATA_VER = 19,
    SYS_LOCALE_INIT = 20,
    SYS_TUTORIAL_STATE = 21,
    SYS_TUTORIAL_END = 22,
    SYS_UPDATE_DISPLAY = 23,
    SYS_ADS_POPUP = 30,
    SYS_DATA_SIZE = 100,
  };
  enum SystemString { SYS_STRING_NAME = 0, SYS_STRING_DATA_SIZE = 3 };
  enum UserSlot { USER_FIRST_PLAY = 0, USER_SAVE_SAVE_DATA_VERSION = 1, USER_DATA_SIZE = 30 };
  enum UserString { USER_STRING_NAME = 0, USER_STRING_DATA_SIZE = 3 };
  static constexpr int USER_LONG_DATA_SIZE = 5;

  using SystemSlots = std::array<int32_t, SYS_DATA_SIZE>;

  std::array<int32_t, 1> m_share_ver{};
  SystemSlots m_sys_i{};  // the settings screens compare it with a copy to see whether anything changed
  std::array<std::string, SYS_STRING_DATA_SIZE> m_sys_string;
  bool m_sys_minimap_set_changed = false;
  std::array<int32_t, 1> m_private_ver{};
  std::array<int32_t, USER_DATA_SIZE> m_user_i{};
  std::array<int64_t, USER_LONG_DATA_SIZE> m_user_long{};
  std::array<std::string, USER_STRING_DATA_SIZE> m_user_string;

  // --- The files

  int GetSaveDataSize(bool save, int fileNumber) override;
  // Every version so far has written the present layouts. One that grows a file lists here the lengths it had.
  std::span<const int> GetEarlierSaveDataSizes(int /*fileNumber*/) override { return {}; }
  void DataReadWrite(bool save, int fileNumber, ByteSpan buffer) override;

  bool SaveShared() { return SaveLoadProc(true, kSharedFile); }
  bool LoadShared() { return SaveLoadProc(false, kSharedFile); }
  bool SavePrivate() { return SaveLoadProc(true, kFirstPrivateFile); }
  bool LoadPrivate() { return SaveLoadProc(false, kFirstPrivateFile); }
  // Loads the shared file over the defaults and applies its sound settings.
  void SystemSaveDataLoading();

  // --- Resets. None of them writes a file or touches the game's blocks.

  void AllReset();
  void Share_AllReset() { Sys_Initialize(); }
  void Share_AllInitialize() { Sys_Initialize(); }
  void Sys_Reset() { Sys_Initialize(); }
  void Sys_Initialize();
  // True, after restoring the defaults, when the shared data has never been played.
  bool Share_FirstPlayCheck();

  void Private_AllReset();
  void Private_AllInitialize(bool _newGamePlus) { User_Initialize(_newGamePlus); }
  void User_Reset() { User_Initialize(false); }
  void User_Initialize(bool _newGamePlus);
  bool Private_FirstPlayCheck();
  void Private_FirstPlaySetting() { m_user_i[USER_SAVE_SAVE_DATA_VERSION] = NOW_USER_SAVE_DATA_VERSION; }
  void Private_InitFlagRestore() {}

  // --- Sound. Volumes run from 0 to 100, and a change reaches the sound manager at once.

  // Hands all four settings to the sound manager.
  void Sys_Update();
  void Share_AllUpdate() { Sys_Update(); }
  void Sys_SetBgmVolume(int value);
  void Sys_SetSeVolume(int value);
  void Sys_SetBgmMute(bool mute);
  void Sys_SetSeMute(bool mute);
  int Sys_GetBgmVolume() const { return m_sys_i[SYS_BGM_VOLUME]; }
  int Sys_GetSeVolume() const { return m_sys_i[SYS_SE_VOLUME]; }
  bool Sys_GetBgmMute() const { return m_sys_i[SYS_BGM_MUTE] != 0; }
  bool Sys_GetSeMute() const { return m_sys_i[SYS_SE_MUTE] != 0; }

  // --- The tutorial

  void Sys_SetTutorialState(int step) { m_sys_i[SYS_TUTORIAL_STATE] = step; }
  int Sys_GetTutorialState() const { return m_sys_i[SYS_TUTORIAL_STATE]; }
  void Sys_SetTutorialEnd(bool ended) { m_sys_i[SYS_TUTORIAL_END] = ended; }
  bool Sys_GetTutorialEnd() const { return m_sys_i[SYS_TUTORIAL_END] == 1; }

  // --- The update notice

  // major x 1,000,000 + minor x 1,000 + build, where a missing build counts as -1. False and -1 for other texts.
  static bool ParseVersion(std::string_view text, int& number);
  // Of this program.
  static bool GetVersion(int& number);
  bool IsNeedUpdateDisplay() const;
  void SetUpdateDisplayed();

  // --- Slots that only keep their place in the file

  void Sys_SetInputKind(int kind) { m_sys_i[SYS_INPUT_TYPE] = kind; }
  int Sys_GetInputKind() const { return m_sys_i[SYS_INPUT_TYPE]; }
  bool Sys_CheckInputKind(int kind) const { return Sys_GetInputKind() == kind; }
  void Sys_SetPadKind(int kind) { m_sys_i[SYS_PAD_FIXED] = kind; }
  int Sys_GetPadKind() const { return m_sys_i[SYS_PAD_FIXED]; }
  bool Sys_CheckPadKind(int kind) const { return Sys_GetPadKind() == kind; }
  void Sys_SetTouchKind(int kind) { m_sys_i[SYS_TOUCH_HOLD] = kind; }
  int Sys_GetTouchKind() const { return m_sys_i[SYS_TOUCH_HOLD]; }
  bool Sys_CheckTouchKind(int kind) const { return Sys_GetTouchKind() == kind; }
  int Sys_GetGem() const { return m_sys_i[SYS_POINT]; }
  void Sys_SetBattleSpeed(int value) { m_sys_i[SYS_BATTLE_SPEED] = value; }
  int Sys_GetBattleSpeed() const { return m_sys_i[SYS_BATTLE_SPEED]; }
  void Sys_SetTalkSpeed(int value) { m_sys_i[SYS_TALK_SPEED] = value; }
  int Sys_GetTalkSpeed() const { return m_sys_i[SYS_TALK_SPEED]; }
  void Sys_SetMinimapSize(int value);
  int Sys_GetMinimapSize() const { return m_sys_i[SYS_MINIMAP_SIZE]; }
  void Sys_SetMinimapAlpha(int value);
  int Sys_GetMinimapAlpha() const { return m_sys_i[SYS_MINIMAP_ALPHA]; }
  // Whether a minimap setting was set since this was last asked.
  bool Sys_CheckMinimapSettingChanged() { return std::exchange(m_sys_minimap_set_changed, false); }
  void Sys_SetPadAlpha(int value) { m_sys_i[SYS_PAD_ALPHA] = value; }
  int Sys_GetPadAlpha() const { return m_sys_i[SYS_PAD_ALPHA]; }
  void Sys_SetLastSaveSlot(int slot) { m_sys_i[SYS_LAST_SAVE_SLOT] = slot; }
  int Sys_GetLastSaveSlot() const { return m_sys_i[SYS_LAST_SAVE_SLOT]; }
  void Sys_SetTapAlpha(int value) { m_sys_i[SYS_TAP_ALPHA] = value; }
  int Sys_GetTapAlpha() const { return m_sys_i[SYS_TAP_ALPHA]; }
  void Sys_SetBattleAutoType(int value) { m_sys_i[SYS_BATTLE_AUTO_TYPE] = value; }
  int Sys_GetBattleAutoType() const { return m_sys_i[SYS_BATTLE_AUTO_TYPE]; }
  void Sys_SetReviewUsed(bool used) { m_sys_i[SYS_REVIEW_USED] = used; }
  bool Sys_GetReviewUsed() const { return m_sys_i[SYS_REVIEW_USED] == 1; }
  void Sys_SetAdsPopup(bool shown) { m_sys_i[SYS_ADS_POPUP] = shown; }
  bool Sys_GetAdsPopup() const { return m_sys_i[SYS_ADS_POPUP] == 1; }
  void Sys_SetPlayerName(std::string name) { m_sys_string[SYS_STRING_NAME] = std::move(name); }
  const std::string& Sys_GetPlayerName() const { return m_sys_string[SYS_STRING_NAME]; }

 private:
  void LayOutShared(RecordPacker& file);
  void LayOutPrivate(RecordPacker& file);
  // Gives the sound manager when it has to be told: when there is one and the value is new.
  AudioManager* StoreSoundSetting(SystemSlot slot, int value);
};

}  // namespace Qb::Kivo
