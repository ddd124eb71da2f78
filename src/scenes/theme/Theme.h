// The one look of the interface: cream panels with teal borders and text, orange
// highlights and round buttons. Layouts are built from these pieces, in units of a
// 1080 x 1920 screen. Pictures are named by their files under content/art/ui.
#pragma once

#include <optional>

#include "engine/widgets/Widgets.h"
#include "scenes/theme/Caption.h"
#include "ui/buttons/ButtonEtcAnimation.h"

namespace Qb::Kivo::theme {

inline constexpr Color kCream = Color::Hex(0xFFFAF0);
inline constexpr Color kTeal = Color::Hex(0x278193);
inline constexpr Color kSoftTeal = Color::Hex(0x7FB5BD);  // hints, rules and things that are switched off
inline constexpr Color kMint = Color::Hex(0xE3F2EE);      // wells behind pictures, lists and fields
inline constexpr Color kSand = Color::Hex(0xFBEBCB);      // the chosen or current one
inline constexpr Color kOrange = Color::Hex(0xFF6704);
inline constexpr Color kRed = Color::Hex(0xE8564F);
inline constexpr Color kBrown = Color::Hex(0x5B4636);
inline constexpr Color kShade = Color::Hex(0x12343B, 0.5f);  // behind a window

// Centred teal text that shrinks rather than overflows its box. Vary it with Left, Right, Tinted and Sized.
constexpr TextStyle Style(float size) {
  return {.size = size, .color = kTeal, .hAlign = HAlign::Center, .vAlign = VAlign::Middle, .shrinkToFit = true};
}
inline constexpr TextStyle kHeading = Style(56);
inline constexpr TextStyle kBody = Style(44);
inline constexpr TextStyle kSmall = Style(34);

TextStyle Left(TextStyle style);
TextStyle Right(TextStyle style);
TextStyle Tinted(TextStyle style, Color color);
TextStyle Sized(TextStyle style, float size);
TextStyle OneLine(TextStyle style);   // shrinks instead of wrapping
TextStyle Verbatim(TextStyle style);  // for what players wrote: one line, and tags are not read

// A picture of the interface bundle. A name that it lacks throws std::logic_error.
Sprite Art(std::string_view name, Border border = {});
Sprite PointArt(int pointType);  // the feather or the rainbow feather

// --- Surfaces. Each stops taps unless it says otherwise.

// Fills its parent with a group that a CanvasPanelList can fade. It takes no taps of its own, nor any while clear.
Node& Panel(Node& parent, std::string name);
// Takes a group one frame further towards shown or clear.
void Ease(GroupAlpha& group, bool shown);
// The cream window with the teal border, with nothing to arrange its children.
Node& Frame(Node& parent, std::string name, const Place& where);
// A white cell or row that lies on a frame or a page.
Node& Card(Node& parent, std::string name, const Place& where);
// Flat shapes that let taps through: a rounded rectangle, its outline, and a capsule (a disc when square).
Image& Well(Node& parent, std::string name, const Place& where, Color color = kMint);
Image& Outline(Node& parent, std::string name, const Place& where, Color color = kOrange);
Image& Pill(Node& parent, std::string name, const Place& where, Color color = kTeal);

struct WindowOptions {
  float width = 940;
  float height = 0;  // 0 grows around the active children
  Vec2 offset{0};
  Padding padding{56, 66, 56, 56};
  float spacing = 36;
};
// A frame in the middle of its parent that stacks its children from the top.
Node& Window(Node& parent, std::string name, const WindowOptions& options = {});
// One that is also only as wide as its children need.
Node& MessageWindow(Node& parent, std::string name);
// "ImageWindow" with a title and a close button, over a backdrop that closes it too.
Node& TitledWindow(Node& panel, const Caption& title);
// Children side by side, as large as they are together.
Node& Row(Node& parent, std::string name, float spacing = 48);

// --- Text and pictures. None of them takes taps.

Label& Text(Node& parent, std::string name, const Place& where, const Caption& caption = {},
            const TextStyle& style = kBody, Axes fit = Axes::None);
// A paragraph of a window or another column: as wide as there is room, and as high as its text.
Label& Body(Node& column, std::string name, const Caption& caption = {}, const TextStyle& style = kBody);
// A one-colour symbol: Icon(row, "ImageIcon", where, "icon_star", kOrange).
Image& Icon(Node& parent, std::string name, const Place& where, std::string_view art, Color color = kTeal);
// A small capsule with its caption in the child "Text": NEW, SOLD OUT, IN USE.
Node& Badge(Node& parent, std::string name, const Place& where, const Caption& caption, Color color = kOrange);
// A capsule with a feather in "ImageIcon" and the balance in "Text".
inline constexpr Vec2 kCounterSize{330, 96};
Node& PointCounter(Node& parent, std::string name, const Place& where, int pointType);

// --- Buttons

// A Latch without a group leaves nothing for the screens to poll: listen to the node's engine::Button instead.
inline constexpr Latch kBack{eButtonUniqueType::Back, 0};

enum Look { Plain, Primary, Accent };
inline constexpr Vec2 kButtonSize{360, 116};

// Makes a node with a graphic into a button, and gives its latch button unless there is no group.
ButtonEtcAnimation* Wire(Node& node, Latch latch);
// The capsule of a button, for a layout that fills and wires it itself. Its size must be given outright.
Node& Face(Node& parent, std::string name, const Place& where, Look look = Plain);
Color InkOf(Look look);

// The caption is the child "Text".
Node& Button(Node& parent, std::string name, const Caption& caption, Latch latch, Look look = Plain,
             const Place& where = place::Center(kButtonSize));
// Round when `where` is square. The symbol is the child "ImageIcon".
Node& IconButton(Node& parent, std::string name, std::string_view icon, Latch latch, const Place& where,
                 Look look = Plain);
// Both: the symbol at the left and the caption beside it.
Node& IconTextButton(Node& parent, std::string name, std::string_view icon, const Caption& caption, Latch latch,
                     const Place& where, Look look = Plain);
// A card with a square illustration above its caption, which is the child "Text".
Node& Tile(Node& parent, std::string name, std::string_view art, const Caption& caption, Latch latch, Vec2 size);
// Its symbol is part of its picture.
Node& ShareButton(Node& parent, std::string name, Latch latch, const Place& where = place::Center(kButtonSize));
// "ButtonClose", over a window's upper right corner.
Node& CloseButton(Node& window, Latch latch = kBack);
// Dims what lies behind and stops taps; with a latch, a tap on it is a press.
Node& Backdrop(Node& parent, std::string name, Latch latch = {}, Color color = kShade);

InputField& Field(Node& parent, std::string name, const Place& where);
Slider& VolumeSlider(Node& parent, std::string name, const Place& where);

// --- Whole pages

// What a page's own content must leave free for the title and for the Back button's band.
inline constexpr float kPageTop = 230;
inline constexpr float kPageBottom = 210;
// An opaque background with an awning, the title in "Header/Text", and "ButtonBack" at the lower left.
void Page(Node& panel, const Caption& title);
// That button alone, for a panel that leaves the café in view.
Node& PageBackButton(Node& panel);
// "PointSet" with both balances, as PointCounters expects it, in the Back button's band of a page.
void PageCounters(Node& panel);
// The same in the upper left corner, for a panel that leaves the café in view.
void CafeCounters(Node& panel);

}  // namespace Qb::Kivo::theme
