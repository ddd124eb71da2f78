// Components that give a child of a button or a picture its colour and material,
// so that the two dim and fade as one. They follow in the late update.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

// Follows the tint that a button is drawn with. The button stops tinting its children itself.
class ButtonColorSync : public Component {
 public:
  Handle<Button> targetButton;           // found above unless set; a set one lends only its material
  Handle<Graphic> targetCanvasRenderer;  // the button's graphic
  bool AutoReload = false;               // looks everything up even if it is set

 protected:
  void FindButton(bool orGrandparent);
  void Follow(Graphic* own) const;
};

class QbColorSyncButton : public ButtonColorSync {
 public:
  void Init();
  void OnStart() override { Init(); }
  void OnLateUpdate() override { Follow(myImage); }

  Image* myImage = nullptr;
};

class QbColorSyncButtonToText : public ButtonColorSync {
 public:
  void Init();
  void OnStart() override { Init(); }
  void OnLateUpdate() override { Follow(myText); }

  Label* myText = nullptr;
};

// Follows the own colour of another graphic, the parent's unless set.
class QbColorSyncGraphic : public Component {
 public:
  void Init();
  void OnStart() override { Init(); }
  void OnLateUpdate() override;

  Handle<Graphic> targetGraphic;
  Graphic* myGraphic = nullptr;
};

class QbColorSyncImage : public Component {
 public:
  void Init();
  void OnStart() override { Init(); }
  void OnLateUpdate() override;

  Handle<Image> targetImage;
  Image* myImage = nullptr;
};

}  // namespace Qb::Kivo
