// The base of the song and place screens: a list of things that are bought once with
// rainbow feathers, and of which the café uses one. A tapped row leads through the
// purchase, if one is needed, to the question whether to change to it.
#pragma once

#include <functional>

#include "game/save/KivoOtherSaveData.h"
#include "screens/base/CanvasBase.h"
#include "screens/base/RowTaps.h"

namespace Qb::Kivo {

class CanvasUnlockList : public CanvasBase {
 public:
  int m_init_page = 0;
  CanvasPanelList canvasPanelWindow;

 protected:
  using Action = std::function<void()>;

  // What a row stands for.
  struct Offer {
    eGetFlagList list;
    int id;
    int price;
    Node* row;
    size_t ownedValue;  // which of the row's values says that it is owned
  };

  // What was pressed in this frame. A press leaves those after it empty.
  struct Presses {
    bool back = false;
    int sample = kNoButton;  // the id on a row's preview or trial button
    int row = kNoRow;
  };

  void InitOriginal() override { m_init_page = 0; }

  virtual void AskToBuy(int id, Action no, Action yes) = 0;
  virtual void AnnouncePurchase(int id, Action close) = 0;
  virtual void AskToChange(int id, Action no, Action yes) = 0;
  // Writes the choice into the café's record.
  virtual void ChangeTo(int id) = 0;
  virtual void ChangeLock(Node& row, bool enable) const;

  // The price tag, or the mark of what is owned.
  static void ChangePrice(Node& row, bool enable);
  void FillRow(Node& row, const std::string& name, int price, bool owned) const;
  // Also takes the waiting row tap out of `tappedRow`.
  Presses PollPresses(int& tappedRow) const;
  // The dialogs end with the list taking input again, or with the screen off and the café being rebuilt.
  void OpenOffer(const Offer& offer);

 private:
  Action BackToList();
  void Buy(const Offer& offer);
  void OfferChange(int id);
};

}  // namespace Qb::Kivo
