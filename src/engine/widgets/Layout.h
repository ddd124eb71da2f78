// Components that arrange a node's children in a row, a column or a grid, and one
// that sizes a node to its content. Children that are switched off take no room.
// Results can be read straight after a change.
#pragma once

#include <limits>

#include "engine/text/TextLayout.h"
#include "engine/widgets/Graphic.h"

namespace engine {

enum class Axes { None = 0, Width = 1, Height = 2, Both = 3 };

// One number for all sides, two for (left and right, top and bottom), or all four.
struct Padding {
  float left = 0, bottom = 0, right = 0, top = 0;

  constexpr Padding() = default;
  constexpr Padding(float all) : Padding(all, all) {}
  constexpr Padding(float sides, float ends) : Padding(sides, ends, sides, ends) {}
  constexpr Padding(float left, float bottom, float right, float top)
      : left(left), bottom(bottom), right(right), top(top) {}
  Vec2 Total() const { return {left + right, bottom + top}; }
};

// Tells the layout of the parent how to treat this node.
class LayoutHint : public Component {
 public:
  struct Options {
    bool ignore = false;  // left where it is, like a badge or a background
    float grow = 0;       // its length along a row or column is this share of the room the others leave
  };

  explicit LayoutHint(Options options) : options(options) {}
  void OnCreate() override;

  const Options options;
};

// Sizes its node to the layout on it, or else to its label or image.
class FitContent : public Component {
 public:
  explicit FitContent(Axes axes = Axes::Both, Vec2 margin = Vec2(0)) : axes(axes), margin(margin) {}

  // Has the FitContent on `node`, if there is one, measure again.
  static void Invalidate(const Node& node);
  bool Fits(int axis) const { return IsEnabled() && (static_cast<int>(axes) & (1 << axis)); }

  Axes axes;
  Vec2 margin;  // added to the content's size
  Vec2 minSize{0};
  Vec2 maxSize{std::numeric_limits<float>::infinity()};

  void OnEnable() override { RequestLayout(); }
  void OnRectChanged() override { RequestLayout(); }
  void OnChildrenChanged() override { RequestLayout(); }
  void OnLayout() override;
};

// The base of the arranging components. It anchors the children it places at the top left.
class Arrangement : public Component, public Measurable {
 public:
  void OnEnable() override { Invalidate(); }
  void OnRectChanged() override { RequestLayout(); }
  void OnChildrenChanged() override { RequestLayout(); }
  void OnLayout() final;
  void Invalidate();

 protected:
  virtual void Arrange() = 0;

  static bool TakesRoom(const Node& child);
  // `corner` is measured rightwards and downwards from the top left.
  static void Put(Node& child, Vec2 corner, Vec2 size);
};

struct StackStyle {
  float spacing = 0;
  Padding padding;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Top;
  bool stretch = false;  // children are made as wide as a column, or as high as a row
};

enum class Direction { Horizontal = 0, Vertical = 1 };

// A row from the left or a column from the top. Children keep their own size unless they are stretched or grow; give
// a child a FitContent to make its size follow its text.
class StackLayout : public Arrangement {
 public:
  explicit StackLayout(Direction direction, const StackStyle& style = {})
      : along(static_cast<int>(direction)), style(style) {}

  const StackStyle& Style() const { return style; }
  void SetStyle(const StackStyle& value);

  float PreferredWidth() const override { return ContentSize().x + style.padding.Total().x; }
  float PreferredHeight() const override { return ContentSize().y + style.padding.Total().y; }

 protected:
  void Arrange() override;

 private:
  Vec2 ContentSize() const;
  float GrowthOf(const Node& child) const;

  int along;
  StackStyle style;
};

struct GridStyle {
  Vec2 cell{100};
  Vec2 spacing{0};
  Padding padding;
  int columns = 0;  // 0: as many as fit the width
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Top;
};

// Cells of one size, line by line from the top left.
class GridLayout : public Arrangement {
 public:
  explicit GridLayout(const GridStyle& style) : style(style) {}

  const GridStyle& Style() const { return style; }
  void SetStyle(const GridStyle& value);
  int Columns() const;

  float PreferredWidth() const override { return BlockSize().x + style.padding.Total().x; }
  float PreferredHeight() const override { return BlockSize().y + style.padding.Total().y; }

 protected:
  void Arrange() override;

 private:
  Vec2 BlockSize() const;

  GridStyle style;
};

}  // namespace engine
