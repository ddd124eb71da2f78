// The collection: every bird's face with the keepsake it has brought. A bird that
// has brought one can be tapped to see its card.
#pragma once

#include "screens/book/CanvasBirdGrid.h"

namespace engine {
class Image;
}

namespace Qb::Kivo {

class CanvasCollection : public CanvasBirdGrid {
 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;
  void FillTile(Node& item, int itemIndex) override;
  void FillInfo(int itemIndex) override { SetCollectionInfo(itemIndex); }

 private:
  void SubProc();
  void SetCollectionInfo(int itemIndex);
  void SetCollectionImage(Node& item, int itemIndex, Image& imageCollection);
};

}  // namespace Qb::Kivo
