// The place screen lists the squares on which the café can stand. One that is not
// owned yet can be tried out: the café is shown there while its record stays as it is.
#pragma once

#include <memory>
#include <vector>

#include "screens/base/CanvasUnlockList.h"

namespace engine {
class Image;
}

namespace Qb::Kivo {

class CafeData;
struct PlaceData;

class CanvasPlace : public CanvasUnlockList {
 public:
  enum class State { Top = 0, TopIdle = 1, Dialog = 99, Trial = 100, TrialIdle = 101 };

  ScrollRectPlus* scScrollListPlaceData = nullptr;  // set by the layout
  CanvasPanelList canvasTrialPanel;

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;

  void AskToBuy(int place, Action no, Action yes) override;
  void AnnouncePurchase(int place, Action close) override;
  void AskToChange(int place, Action no, Action yes) override;
  void ChangeTo(int place) override;
  void ChangeLock(Node& row, bool enable) const override;

 private:
  enum RowValue { kRowNumber = 0, kPlace = 1, kOwned = 2 };

  void PlaceDataInit();
  void AddRow(const PlaceData& place);
  void SetSoundIcon(const std::vector<Image*>& icons, const PlaceData& place) const;
  void TopProc();
  void OpenRow(int row);

  void AskToTry(int place);
  void StartTrial(int place);
  void TrialProc();
  void EndTrial();
  Routine ChangeBackgroundAsync(std::shared_ptr<CafeData> cafeData, bool openTrial);
  void ShowTrialView(bool openTrial);

  int PlaceListCallbackIndex = kNoRow;
  RoutineHandle backgroundChange;
};

}  // namespace Qb::Kivo
