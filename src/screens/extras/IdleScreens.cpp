/*
 * Adds small steps to the shared template screen: one drops the fades when it closes, the other
 * opens the menu.
 */
#include "screens/extras/IdleScreens.h"

#include "framework/audio/AudioManager.h"
#include "screens/controller/CanvasController.h"
#include "screens/menu/CanvasMenu.h"

namespace Qb::Kivo {

void CanvasHati::ResetCanvasOrginal(bool) {
  BindPanels({&canvasPanelWindow});
  canvasPanelWindow.fadeTime = 0;
}

void CanvasHati::TopProc() {
  CanvasTemplate::TopProc();
  // Read after the base step, which may have closed the screen in this very update.
  if (!canvasEnable) scCCon->GetCanvasMenu()->m_fadeTime = m_fadeTime = 0;
}

void CanvasAds::TopProc() {
  CanvasTemplate::TopProc();
  if (Poll(eButtonUniqueType::Etc_Menu) != 0) return;
  PlaySe(SeNames::se02_kettei);
  CanvasController::ChangeCanvasEnableOne(scCCon->GetCanvasMenu(), true);
  scCCon->GetCanvasMenu()->m_backCanvas = eCanvasType::Zukan;
}

}  // namespace Qb::Kivo
