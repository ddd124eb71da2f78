// Components that fit their node to the effective language, before their first frame and after every change of
// language. A language beyond the end of a component's list leaves the node as it is.
#pragma once

#include <vector>

#include "data/eLocaleLanguage.h"
#include "engine/render/Sprite.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class LocaleEasyAutoChange : public Component {
 public:
  virtual void Refresh() {}

  void OnStart() override { Refresh(); }
};

// Sets the picture of the node's image or sprite view.
class LocaleEasyAutoChangeImage : public LocaleEasyAutoChange {
 public:
  std::vector<Sprite> sprite;  // by language; an empty one stands for the first
  bool isImageSetNativeSize = false;

  void Refresh() override;
};

// Sets the font size of the node's label.
class LocaleEasyAutoChangeTextSize : public LocaleEasyAutoChange {
 public:
  std::vector<int> sizeList;  // by language

  void Refresh() override;
};

// Marks a rectangle that could differ by language. None does, so refreshing it changes nothing.
class LocaleRectTransform : public Component {
 public:
  int m_rectID = -1;
  int m_posID = -1;

  void UpdateLocale() {}
  void UpdateLocale(eLocaleLanguage /*language*/) {}
};

}  // namespace Qb::Kivo
