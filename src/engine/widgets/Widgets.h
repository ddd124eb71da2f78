// All the widgets, and short ways to build them. Each function adds a child node,
// places it and returns the part that the caller most often goes on with:
//
//   Node& window = AddColumn(panel, "Window", place::Center({900, 0}), {.spacing = 30, .padding = 50}, Axes::Height);
//   window.Add<Image>(frameSprite);
//   AddLabel(window, "Title", place::Size(800, 0), "Shop", heading, Axes::Height);
//   AddButton(window, "ButtonOK", place::Size(360, 120), pillSprite).onClick.Add([] { ... });
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Copyable.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Tween.h"

namespace engine {

// Where a node hangs in its parent. Offsets are in layout units, x rightwards and y upwards.
struct Place {
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  Vec2 offset{0}, sizeDelta{0};

  Node& ApplyTo(Node& node) const;
  // The same rectangle, turning and growing about another point.
  Place WithPivot(Vec2 value) const;
};

namespace place {

// The node's own corner or edge lies on the parent's: TopRight({140, 140}, {-30, -30}) keeps 30 units from both edges.
inline Place At(Vec2 point, Vec2 size, Vec2 offset = Vec2(0)) { return {point, point, point, offset, size}; }
inline Place Center(Vec2 size, Vec2 offset = Vec2(0)) { return At({0.5f, 0.5f}, size, offset); }
inline Place Top(Vec2 size, Vec2 offset = Vec2(0)) { return At({0.5f, 1}, size, offset); }
inline Place Bottom(Vec2 size, Vec2 offset = Vec2(0)) { return At({0.5f, 0}, size, offset); }
inline Place Left(Vec2 size, Vec2 offset = Vec2(0)) { return At({0, 0.5f}, size, offset); }
inline Place Right(Vec2 size, Vec2 offset = Vec2(0)) { return At({1, 0.5f}, size, offset); }
inline Place TopLeft(Vec2 size, Vec2 offset = Vec2(0)) { return At({0, 1}, size, offset); }
inline Place TopRight(Vec2 size, Vec2 offset = Vec2(0)) { return At({1, 1}, size, offset); }
inline Place BottomLeft(Vec2 size, Vec2 offset = Vec2(0)) { return At({0, 0}, size, offset); }
inline Place BottomRight(Vec2 size, Vec2 offset = Vec2(0)) { return At({1, 0}, size, offset); }

// For a child of a row, column or grid, which does the placing.
inline Place Size(float width, float height) { return Center({width, height}); }

// The whole parent, less margins.
Place Fill(Padding margins = {});
// A band across the parent, `distance` from that edge and `inset` short of both ends.
Place TopBand(float height, float distance = 0, float inset = 0);
Place BottomBand(float height, float distance = 0, float inset = 0);
Place LeftBand(float width, float distance = 0, float inset = 0);
Place RightBand(float width, float distance = 0, float inset = 0);

}  // namespace place

// An empty rectangle.
Node& AddBox(Node& parent, std::string name, const Place& where = place::Fill());
// One with a GroupAlpha.
Node& AddGroup(Node& parent, std::string name, const Place& where = place::Fill());

Image& AddImage(Node& parent, std::string name, const Place& where, Sprite sprite = {}, Color color = kWhite);
// An undistorted image that lets taps through: an icon, a badge, a decoration.
Image& AddPicture(Node& parent, std::string name, const Place& where, Sprite sprite = {}, Color color = kWhite);
// On the axes in `fit` the size follows the content, here and below.
Label& AddLabel(Node& parent, std::string name, const Place& where, std::string text = {}, const TextStyle& style = {},
                Axes fit = Axes::None);
// An image with a button on it.
Button& AddButton(Node& parent, std::string name, const Place& where, Sprite sprite = {}, Color color = kWhite);

Node& AddRow(Node& parent, std::string name, const Place& where, const StackStyle& style = {}, Axes fit = Axes::None);
Node& AddColumn(Node& parent, std::string name, const Place& where, const StackStyle& style = {},
                Axes fit = Axes::None);
Node& AddGrid(Node& parent, std::string name, const Place& where, const GridStyle& style, Axes fit = Axes::None);
// Tell the parent's layout to leave a node alone, or to give it a share of the spare length.
Node& IgnoreLayout(Node& node);
Node& Grow(Node& node, float share = 1);

// A sprite with its colour; without a sprite, a plain rectangle.
struct Paint {
  Sprite sprite;
  Color color = kWhite;
};

struct SliderLook {
  Paint track, fill, handle;
  float trackHeight = 24;
  Vec2 handleSize{72};
};
// Children: "Background", "Fill Area/Fill", "Handle Area/Handle". The whole rectangle takes taps.
Slider& AddSlider(Node& parent, std::string name, const Place& where, const SliderLook& look = {});

// Children: "Sliding Area/Handle".
ScrollBar& AddScrollBar(Node& parent, std::string name, const Place& where, const Paint& handle = {},
                        const Paint& track = {.color = kClear}, Direction direction = Direction::Vertical);

struct InputFieldLook {
  Paint background;
  TextStyle text{.color = kBlack, .vAlign = VAlign::Middle};
  Padding padding{30, 0};
};
// Children: "TextArea/Placeholder", "TextArea/Text".
InputField& AddInputField(Node& parent, std::string name, const Place& where, const InputFieldLook& look = {});

}  // namespace engine
