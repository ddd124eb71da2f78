// The steel-pan screen, played over the café's music. It runs the pan's player,
// lights the keys that are struck and handles the octave, music and info buttons.
#pragma once

#include "engine/widgets/Image.h"
#include "screens/base/CanvasBase.h"

namespace Qb::Kivo {

class CanvasMusicalInstrument : public CanvasBase {
 public:
  // The values of the buttons in Etc_L1. The octave button reports in every frame while it is held.
  enum PanButton { kInfo = 0, kMusic = 1, kInstruments = 2, kOctave = 3 };

  // --- Set by the layout
  Image* steelPanImage = nullptr;
  Image* imageBGM = nullptr;
  std::array<Sprite, 2> spriteBGMArray;  // off, on

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;

 private:
  enum class State { Top = 0, TopIdle = 1, Info = 100, InfoIdle = 101 };
  static constexpr float colorSubTime = 1;  // seconds for a key's light to fade

  // A key's light.
  struct ButtonSet {
    Image* image;
    Color color;

    // Dims it; a negative amount brightens.
    void SubColor(float amount) { image->SetColor(color = color.WithAlpha(Clamp01(color.a - amount))); }
  };

  void PanelInit();
  void RefreshBGMButton();
  void UpdateColor();
  void TopProc();
  void Leave();
  void OnButton(int button);
  void SubProc();

  CanvasPanelList canvasPanelWindow;
  CanvasPanelList canvasPanelWindowInfo;
  CanvasPanelList canvasPanelMusicInsList;
  std::vector<ButtonSet> buttonSetList;  // by key
};

}  // namespace Qb::Kivo
