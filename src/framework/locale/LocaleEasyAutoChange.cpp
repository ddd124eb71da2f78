/*
 * Fits a node to the effective language by using that language's number as an index into a
 * component's list. Without a manager or an entry the lookup gives null, and the refresh changes
 * nothing.
 */
#include "framework/locale/LocaleEasyAutoChange.h"

#include "data/Table.h"
#include "engine/render/SpriteView.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/locale/LocaleManager.h"

namespace Qb::Kivo {
namespace {

template <class T>
const T* ForEffectiveLanguage(const std::vector<T>& byLanguage) {
  const LocaleManager* manager = LocaleManager::Instance();
  return manager ? FindAt(byLanguage, static_cast<int>(manager->m_now_language)) : nullptr;
}

}  // namespace

void LocaleEasyAutoChangeImage::Refresh() {
  const Sprite* own = ForEffectiveLanguage(sprite);
  if (!own) return;
  // Finding an entry proves that the list is not empty, so front() exists even when the entry has
  // no texture.
  const Sprite& shown = own->texture ? *own : sprite.front();
  if (auto* view = GetNode().Get<SpriteView>()) view->sprite = shown;
  if (auto* image = GetNode().Get<Image>())
    image->SetSprite(shown, isImageSetNativeSize ? Fit::NativeSize : Fit::KeepSize);
}

void LocaleEasyAutoChangeTextSize::Refresh() {
  const int* size = ForEffectiveLanguage(sizeList);
  auto* label = GetNode().Get<Label>();
  if (size && label) label->SetFontSize(static_cast<float>(*size));
}

}  // namespace Qb::Kivo
