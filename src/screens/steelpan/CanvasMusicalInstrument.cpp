/*
 * Runs the steel-pan screen. MyUpdateProc picks TopProc or SubProc by the state's group; while the
 * info window is open TopProc rests, so the pan gets no update and the lights stand still. TopProc
 * turns a button into flags on the pan's player or the café's music, then lets the player name the
 * struck keys, whose lights flare and fade. Both players are shared singletons, so Leave sets
 * their flags back.
 */
#include "screens/steelpan/CanvasMusicalInstrument.h"

#include <fmt/format.h>

#include "framework/audio/AudioManager.h"
#include "game/music/CafeMusicPlayer.h"
#include "game/music/MusicalInstrumentPlayer.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {
namespace {

constexpr Color kUpperOctaveTint{0.5f, 0.5f, 0.5f, 1};

MusicalInstrumentPlayer& Pan() { return *MusicalInstrumentPlayer::Instance(); }
CafeMusicPlayer& CafeMusic() { return *CafeMusicPlayer::Instance(); }

}  // namespace

void CanvasMusicalInstrument::ResetCanvasOrginal(bool isInitialize) {
  BindPanels({&canvasPanelWindow, &canvasPanelWindowInfo, &canvasPanelMusicInsList});
  canvasPanelWindowInfo.fadeTime = 0;
  // The initializing call stops at binding the panels; lights and player are set up when the
  // screen is reset without it.
  if (isInitialize) return;
  PanelInit();
  Pan().SetMusicalInstrumentPlayerData();
  Pan().isPlaying = true;
  RefreshBGMButton();
}

void CanvasMusicalInstrument::PanelInit() {
  // Counting on from the lights already held adds none at a later opening, and keeps the list
  // index equal to the number in the node's name.
  while (buttonSetList.size() < kSteelPanKeys) {
    auto& light =
        canvasPanelWindow.goCanvas->At<Image>(fmt::format("PanelSteelPan/List/Image ({})", buttonSetList.size()));
    buttonSetList.push_back({&light, light.GetColor()});
  }
  for (ButtonSet& light : buttonSetList) light.SubColor(1);
}

void CanvasMusicalInstrument::RefreshBGMButton() { imageBGM->SetSprite(spriteBGMArray[CafeMusic().musicEnable]); }

void CanvasMusicalInstrument::UpdateColor() {
  for (ButtonSet& light : buttonSetList) light.SubColor(static_cast<float>(Time::Delta()) / colorSubTime);
}

void CanvasMusicalInstrument::MyUpdateProc(int state) {
  // Painted before TopProc reads the buttons, so the tint follows the octave flag of the frame
  // before.
  steelPanImage->SetColor(Pan().octaveUpEnable ? kUpperOctaveTint : kBlack);
  if (StateGroup(state) == StateGroup(static_cast<int>(State::Top))) TopProc();
  if (StateGroup(state) == StateGroup(static_cast<int>(State::Info))) SubProc();
}

void CanvasMusicalInstrument::TopProc() {
  NextCanvasState(State::TopIdle);
  Advice().ShowTipOnce(AdviceID::Instrument);
  const bool back = PollBack();
  const int button = Poll(eButtonUniqueType::Etc_L1);
  // Cleared first: a held octave button sets it again in OnButton, a released one leaves it off
  // for MyUpdate.
  Pan().octaveUpEnable = false;
  back ? Leave() : OnButton(button);
  Pan().MyUpdate([this](int key) { buttonSetList[key].SubColor(-1); });
  UpdateColor();
}

void CanvasMusicalInstrument::Leave() {
  ReturnToOpener();
  Pan().isPlaying = false;
  Pan().CloseSteelPan();
  Pan().ReleaseNotes();
  CafeMusic().musicEnable = true;
  steelPanImage->SetColor(kBlack);
}

void CanvasMusicalInstrument::OnButton(int button) {
  // The octave button, 3, lies outside this range; held down, it would sound in every frame.
  if (button >= kInfo && button <= kInstruments) PlaySe(SeNames::se02_kettei);
  if (button == kInfo) {
    canvasPanelWindowInfo.CanvasOn();
    NextCanvasState(State::Info);
  } else if (button == kMusic) {
    CafeMusic().musicEnable = !CafeMusic().musicEnable;
    RefreshBGMButton();
  } else if (button == kOctave) {
    Pan().octaveUpEnable = true;
  }
}

void CanvasMusicalInstrument::SubProc() {
  NextCanvasState(State::InfoIdle);
  if (!PollBack()) return;
  PlaySe(SeNames::se03_modori);
  canvasPanelWindowInfo.CanvasOff();
  NextCanvasState(State::TopIdle);
}

}  // namespace Qb::Kivo
