/*
 * Copies material once and colour continuously. Init finds the source above the node and then
 * takes its material, in that order because the material comes from the source just found. The
 * late update afterwards passes on only the colour, so a material swapped on the source needs
 * another Init.
 */
#include "ui/effects/QbColorSync.h"

namespace Qb::Kivo {
namespace {

void TakeColor(Graphic* own, Color color) {
  constexpr float kSameSquared = 1e-10f;
  if (!own || !own->IsEnabled()) return;
  const Color now = own->GetColor();
  const Vec4 difference(now.r - color.r, now.g - color.g, now.b - color.b, now.a - color.a);
  // The distance is compared squared, which spares a root: 1e-10 stands for a difference of
  // 0.00001. Smaller changes are not written.
  if (glm::dot(difference, difference) >= kSameSquared) own->SetColor(color);
}

template <class T>
void BindToButton(const ButtonColorSync& sync, T*& own) {
  // AutoReload takes effect whenever Init runs, not in every frame.
  if (!own || sync.AutoReload) own = sync.GetNode().Get<T>();
  const T* source = sync.targetButton ? sync.targetButton->GetNode().Get<T>() : nullptr;
  if (own && source) own->SetMaterial(source->GetMaterial());
}

template <class T>
void BindToParent(const Node& node, Handle<T>& target, T*& own) {
  if (!target && node.Parent()) target = node.Parent()->Get<T>();
  own = node.Get<T>();
  if (own && target) own->SetMaterial(target->GetMaterial());
}

}  // namespace

void ButtonColorSync::FindButton(bool orGrandparent) {
  if (targetButton && !AutoReload) return;
  const Node* holder = GetNode().Parent();
  // Looks one level further up when the parent has no button, so an image may sit inside one
  // wrapper node. It goes no higher than the grandparent.
  if (orGrandparent && holder && !holder->Get<Button>()) holder = holder->Parent();
  if (!holder) return;
  targetButton = holder->Get<Button>();
  targetCanvasRenderer = holder->Get<Graphic>();
  // Otherwise the button's own tinting of its children would compete with the colour written here.
  if (targetButton) targetButton->SetTintsChildren(false);
}

void ButtonColorSync::Follow(Graphic* own) const {
  // Takes the tint the button's graphic is drawn with, whereas the graphic and image versions
  // below take the source's own colour.
  if (targetCanvasRenderer) TakeColor(own, targetCanvasRenderer->Tint());
}

void QbColorSyncButton::Init() {
  FindButton(true);
  BindToButton(*this, myImage);
}

void QbColorSyncButtonToText::Init() {
  FindButton(false);
  BindToButton(*this, myText);
}

void QbColorSyncGraphic::Init() { BindToParent(GetNode(), targetGraphic, myGraphic); }

void QbColorSyncGraphic::OnLateUpdate() {
  if (targetGraphic) TakeColor(myGraphic, targetGraphic->GetColor());
}

void QbColorSyncImage::Init() { BindToParent(GetNode(), targetImage, myImage); }

void QbColorSyncImage::OnLateUpdate() {
  if (targetImage) TakeColor(myImage, targetImage->GetColor());
}

}  // namespace Qb::Kivo
