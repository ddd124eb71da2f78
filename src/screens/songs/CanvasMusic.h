// The song screen. Each song can be heard in a preview, bought, and made the one that
// the café plays.
#pragma once

#include "screens/base/CanvasUnlockList.h"

namespace Qb::Kivo {

class CanvasMusic : public CanvasUnlockList {
 public:
  enum class State { Top = 0, TopIdle = 1, Dialog = 100, DialogWaiting = 101 };

  ScrollRectPlus* scScrollListMusicData = nullptr;  // set by the layout

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;

  void AskToBuy(int song, Action no, Action yes) override;
  void AnnouncePurchase(int song, Action close) override;
  void AskToChange(int song, Action no, Action yes) override;
  void ChangeTo(int song) override;

 private:
  enum RowValue { kRowNumber = 0, kOwned = 1, kCurrent = 2 };

  void MusicDataInit();
  static void ChangePlay(Node& row, bool enable);
  void TopProc();
  void OpenRow(int row);

  int MusicListCallbackIndex = kNoRow;
};

}  // namespace Qb::Kivo
