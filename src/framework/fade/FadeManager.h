// Covers and uncovers the whole screen, one fade at a time. A call that is ignored (that fade is already running, or
// the screen is already there) loses its action, and a fade against a running one holds the range until its own
// curve catches up.
#pragma once

#include <functional>
#include <optional>

#include "framework/managers/SettingsAssetList.h"

namespace Qb::Kivo {

class FadeSetting;

struct FadeManagerObject : DataAsset {
  Template FadeCanvas;  // a canvas that holds a FadeSetting
};

class FadeManager : public SingletonComponent<FadeManager> {
 public:
  using Action = std::function<void()>;

  // `time` is in scaled seconds. With 0 the end state shows at once and the action runs a frame later.
  void FadeOut(float time, Action action = {}, std::optional<Color> color = {}, float min = 0, float max = 1);
  void FadeIn(float time, Action action = {}, std::optional<Color> color = {}, float min = 0, float max = 1);

  // They stop a fade where it stands, without its action.
  void FadeOutStop() { m_fade_out_routine.Stop(); }
  void FadeInStop() { m_fade_in_routine.Stop(); }

  bool isFadeOut() const;  // fully covered
  bool isFadeIn() const;   // fully clear
  bool isNowFadeProc() const { return m_fade_out_routine.IsRunning() || m_fade_in_routine.IsRunning(); }
  float getFadeRange() const { return m_fade_range; }  // 0 clear to 1 covered

  void SetFadeColor(Color color);
  void ResetFadeColor() { SetFadeColor(m_default_color); }

  void OnCreate() override;
  void OnStart() override { SetRange(m_fade_range); }

 private:
  // Runs from one range to another, never moving the range backwards.
  struct Fade {
    bool covers;
    float time;
    Action action;
    std::optional<Color> color;
    float from, to;
  };

  Routine Run(Fade fade);
  void SetRange(float range);

  const FadeManagerObject* m_selfData = nullptr;
  Handle<FadeSetting> m_fade_ctrl;
  float m_fade_range = 0;
  RoutineHandle m_fade_out_routine;
  RoutineHandle m_fade_in_routine;
  Color m_default_color = kBlack;
};

}  // namespace Qb::Kivo
