// An overlay with a progress gauge that stays up while loading routines run. Buttons ignore presses meanwhile.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/managers/SettingsAssetList.h"

namespace engine {
class GroupAlpha;
class Label;
}  // namespace engine

namespace Qb::Kivo {

// In real seconds.
struct LoadingManagerObject : DataAsset {
  float FadeInTime = 0.1f;
  float FadeOutTime = 0.1f;
  float LoadTextAnimetionSpeed = 0.25f;
  Template Overlay;
};

class LoadingCanvas : public Component {
 public:
  GroupAlpha* SelfCanvasGroup = nullptr;
  Label* LoadText = nullptr;
  Node* GaugeSpace = nullptr;
  Node* GaugeMask = nullptr;  // as wide as the full gauge
  Node* GaugeFront = nullptr;
  Label* GaugeText = nullptr;
};

class LoadingManager : public Component {
 public:
  // Gives a routine that yields its progress within one step, from 0 to 1.
  using LoadAction = std::function<Routine()>;

  static constexpr int LOAD_TEXT_MAX_COUNT = 2;
  static constexpr int LOAD_TEXT_LENGTH = 32;
  static constexpr int kNoCount = -1;

  std::shared_ptr<const LoadingManagerObject> SelfData = std::make_shared<LoadingManagerObject>();
  Template CanvasBlueprint;  // its root carries a LoadingCanvas
  Handle<Node> SelfCanvas;
  Handle<LoadingCanvas> CanvasData;

  void Initialize();
  bool IsNowLoadingProc() const { return m_now_loading; }

  // With `keepOverlay` the overlay stays up after the load, and the next load does not fade it in.
  void InitAction(bool showGauge, bool keepOverlay);
  void SetAction(LoadAction action, int steps);
  // All actions are called, but only the last one's routine is run.
  void AddAction(LoadAction action, int steps);
  void LoadStart(int nowCount = kNoCount, int maxCount = kNoCount);

  void AddProgress() { m_procCount = std::min(m_procCount + 1, m_max_proc_count); }
  void BackupProgress() { m_procCountBackup = m_procCount; }
  void RestoreProgress() { m_procCount = m_procCountBackup; }

  void CanvasInit(bool hide);
  // Also writes the percentage.
  float GetGaugeSize(float rate);
  void LoadTextCreateToCount(int nowCount, int maxCount);
  void Release();

  void OnCreate() override { Initialize(); }
  void OnDestroy() override { m_load_action.clear(); }

 private:
  Routine LoadProc();
  Routine RunActions();
  Routine FadeOverlay(float from, float to, float seconds);
  Routine LoadTextProc();
  void FillGauge(float rate);

  bool m_now_loading = false;
  bool m_hide_cansel = false;  // the overlay is still up from the last load
  bool m_after_hide_cancel = false;
  std::string m_load_text_base;
  std::string m_load_text_string;
  int m_load_text_count = 0;
  bool m_load_text_proc = false;
  bool m_gauge_show = true;
  std::vector<LoadAction> m_load_action;
  int m_procCount = 0;
  int m_max_proc_count = 0;
  int m_procCountBackup = 0;
  RoutineHandle LoadProcRoutine;
  RoutineHandle LoadTextProcRoutine;
};

}  // namespace Qb::Kivo
