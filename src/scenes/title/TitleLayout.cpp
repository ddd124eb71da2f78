/*
 * Builds the node tree of the title screen: the main page, the windows for language, device
 * change, issued code, terms, connection and messages, and a full-screen cover. BuildTitleScene
 * creates the scene and the canvas, links them, makes the panels in drawing order and then fills
 * them. Buttons wired here send a number to TitleScene::PushButton, except those of the terms,
 * which call the canvas directly. The version label, the connection dots and the language list are
 * kept as pointers on the canvas.
 */
#include <fmt/format.h>

#include "framework/share/Sharing.h"
#include "scenes/Scenes.h"
#include "scenes/theme/Lists.h"
#include "scenes/theme/Screens.h"
#include "screens/title/CanvasTitle.h"
#include "screens/title/TitleScene.h"

namespace Qb::Kivo {
namespace {

using theme::Caption;
using enum CanvasTitle::ButtonValue;

constexpr Vec2 kWideButton{680, 120};

// The title's buttons hand their value to the scene instead of writing the latch.
Node& Pushes(int value, Node& button) {
  // The scene is looked up at the press and not while building, and the value is copied into the
  // handler, so the handler refers to no local that is gone by then.
  button.At<Button>().onClick.Add([value] { TitleScene::Instance()->PushButton(value); });
  return button;
}

Node& AddClose(Node& window) {
  Node& holder = IgnoreLayout(AddBox(window, "PanelClose"));
  Pushes(kClose, theme::CloseButton(holder, {}));
  return holder;
}

// A line of a window that is as large as what is put into it.
Node& Line(Node& window, std::string name) { return theme::Row(window, std::move(name), 40); }

// The width is fixed at 860 and the height follows the text. The label is returned so that a
// caller can change that fit, as BuildTransferSteps does.
Label& AddLines(Node& window, std::string name, const TextStyle& style) {
  return theme::Text(Line(window, std::move(name)), "Text", place::Size(860, 0), {}, theme::OneLine(style),
                     Axes::Height);
}

void AddWideButton(Node& window, std::string name, int value, theme::Look look) {
  Pushes(value, theme::Button(Line(window, std::move(name)), "Button", {}, {}, look, place::Center(kWideButton)));
}

void BuildMain(CanvasTitle& screen, Node& panel) {
  AddImage(panel, "Back", place::Fill(), theme::Art("title"));
  // The pivot is in the middle because the breathing below scales the button about it; with a
  // pivot at an edge the button would grow to one side.
  Node& start = Pushes(kStart, theme::Button(panel, "ButtonStart", TextId::kStart, {}, theme::Accent,
                                             place::Bottom({560, 150}, {0, 176}).WithPivot({0.5f, 0.5f})));
  start.At<Label>("Text").SetFontSize(66);
  auto& breath = start.Add<TweenPlayer>();
  // The scale goes from 1 at time 0 to 1.04 at 1 and back to 1 at 2. The first and last keys are
  // equal, so the loop closes without a jump. At its widest the 560 wide button measures about
  // 582.
  breath.Define("Breathe",
                {.tracks = {{TweenTrack::Property::Scale, Eased({{0, 1}, {1, 1.04f}, {2, 1}})}}, .loop = true});
  breath.playOnEnable = "Breathe";

  Node& row = AddRow(panel, "PanelButtons", place::BottomBand(84, 50), {.spacing = 18});
  // This caption is a literal and not a TextId, so it reads the same whichever language is set.
  Pushes(kLanguage, theme::IconTextButton(row, "ButtonLanguage", "icon_globe", "Language", {}, place::Size(304, 84)));
  Pushes(kDeviceChange,
         theme::Button(row, "ButtonKisyu", TextId::kModelChange, {}, theme::Plain, place::Size(310, 84)));
  Pushes(kPrivacyPolicy,
         theme::Button(row, "ButtonPP", TextId::kPrivacyPolicy, {}, theme::Plain, place::Size(388, 84)));
  Node& version =
      theme::Pill(panel, "Version", place::TopRight({200, 52}, {-24, -24}), theme::kCream.WithAlpha(0.8f)).GetNode();
  screen.versionText = &theme::Text(version, "Text", place::Fill(), {}, theme::Style(30));
}

void BuildLanguages(CanvasTitle& screen, Node& panel) {
  theme::Backdrop(panel, "PanelFadeScreen");
  Node& window = theme::Window(panel, "ImageWindow", {.width = 760});
  theme::Body(window, "TextTitle", "言語 / Language", theme::kHeading);
  screen.scScrollListLanguageData = &theme::LanguageList(window);
  AddClose(window);
}

// The device-change window and the issued-code window differ only in their texts.
void BuildTransferSteps(Node& panel) {
  theme::Backdrop(panel, "PanelFadeScreen");
  Node& window = theme::Window(panel, "ImageWindow", {.width = 960, .spacing = 28});
  AddLines(window, "PanelTitle", theme::kHeading);
  // Here the width follows the text as well, in place of the fixed 860 from AddLines.
  AddLines(window, "PanelText", theme::Left(theme::Style(40))).GetNode().At<FitContent>().axes = Axes::Both;
  theme::Text(theme::Well(window, "PanelTextWaku", place::Size(800, 220)).GetNode(), "Text", place::Fill(16), {},
              theme::OneLine(theme::kBody));
  // Both windows made by this function push the same two values, so a value alone does not tell
  // which window was used; the receiver has to know which panel is open.
  AddWideButton(window, "PanelButton1", kFirst, theme::Primary);
  AddWideButton(window, "PanelButton2", kSecond, theme::Plain);
  AddClose(window);
}

void BuildCodeInput(Node& panel) {
  // This window goes into the panel that BuildTransferSteps has already filled, so it adds no
  // backdrop of its own. Its first button pushes the same kFirst as the other window's.
  Node& window = theme::Window(panel, "InputWindow", {.width = 960});
  AddLines(window, "PanelText", theme::kBody);
  // Each field has a line under it that says why what is typed there cannot be confirmed.
  for (const int field : {1, 2}) {
    theme::Field(Line(window, fmt::format("PanelInput{}", field)), "InputField", place::Size(780, 120));
    theme::Text(window, fmt::format("PanelHint{}", field), place::Size(780, 40), {},
                theme::OneLine(theme::Tinted(theme::kSmall, theme::kRed)));
  }
  AddWideButton(window, "PanelButton1", kFirst, theme::Primary);
  AddClose(window);
}

// An issued code cannot be selected in its field, so a tap copies it.
class CopyOnTap : public Component, public ClickHandler {
 public:
  void OnClick(PointerEvent&) override {
    // The flag is read at each tap, so a field that is open for typing is left alone. The field is
    // looked up on this component's own node, so the component must be added there.
    if (const auto& field = GetNode().At<InputField>(); field.readOnly) Sharing::OpenShareSheet(field.Text(), {});
  }
};

void BuildMessage(Node& panel) {
  theme::Backdrop(panel, "PanelFadeScreen");
  Node& window = theme::MessageWindow(panel, "ImageWindow");
  const TextStyle style = theme::OneLine(theme::kBody);
  theme::Text(AddBox(window, "PanelText1", place::Size(0, 0)), "Text", place::Fill(), {}, style);
  theme::Text(theme::Well(window, "PanelTextWaku", place::Size(760, 240)).GetNode(), "Text", place::Fill(16), {},
              style);
  Node& input = Line(Line(window, "PanelInput"), "ImageInputWindow");
  theme::Field(input, "InputField", place::Size(780, 120)).GetNode().Add<CopyOnTap>();
  theme::Text(AddBox(window, "PanelText2", place::Size(0, 0)), "Text", place::Fill(), {}, style);

  Node& answers = Line(window, "PanelSelect");
  // No and OK both push kFirst and Yes pushes kSecond, so a plain notice and a refused question
  // give the same value. Cancel and the corner button both push kClose.
  Pushes(kFirst, theme::Button(answers, "ButtonNo", Caption::No, {}));
  Pushes(kSecond, theme::Button(answers, "ButtonYes", Caption::Yes, {}, theme::Primary));
  Pushes(kFirst, theme::Button(Line(window, "PanelOK"), "Button", Caption::Ok, {}, theme::Primary));
  Pushes(kClose, theme::Button(Line(window, "PanelCancel"), "Button", Caption::Close, {}));
  AddClose(window);
}

void BuildTerms(CanvasTitle& screen, Node& panel) {
  // Wires a button to the canvas instead of the scene. The handler keeps a reference to the canvas
  // and a copy of the index; the canvas has to outlive the buttons, which lie below it in the
  // tree.
  const auto calls = [&screen](CanvasTitle::TermsButton index, Node& button) -> Node& {
    button.At<Button>().onClick.Add([&screen, index] { screen.PushButtonEULA(index); });
    return button;
  };
  Node& window = theme::Window(panel, "ImageWindow", {.padding = {56, 66, 56, 130}});
  IgnoreLayout(AddPicture(window, "ImageMascot", place::Top({260, 260}, {0, 160}), theme::Art("menu_news")).GetNode());
  theme::Body(window, "Text", Caption::Highlighted(TextId::kTermsNotice), theme::OneLine(theme::kBody));
  const auto addDocument = [&](const char* name, int textId, CanvasTitle::TermsButton index) {
    Node& button = calls(index, theme::Button(window, name, textId, {}, theme::Plain, place::Size(600, 104)));
    theme::Badge(button, "ImageUpdate", place::TopRight({170, 52}, {20, 20}), TextId::kUpdated);
  };
  addDocument("ButtonEULA", TextId::kTerms, CanvasTitle::kTermsPage);
  addDocument("ButtonPP", TextId::kPrivacyPolicy, CanvasTitle::kPrivacyPage);
  AddImage(window, "Rule", place::Size(780, 4), {}, theme::kMint);
  Node& answers = Line(window, "PanelSelect");
  calls(CanvasTitle::kDisagree, theme::Button(answers, "ButtonDisagree", TextId::kDecline, {}));
  calls(CanvasTitle::kAgree, theme::Button(answers, "ButtonAgree", TextId::kAgree, {}, theme::Primary));
  theme::Panel(panel, "ImageWindowDe");
}

void BuildConnecting(CanvasTitle& screen, Node& panel) {
  Node& window = theme::Window(panel, "Window", {.width = 980, .padding = {40, 70, 40, 130}});
  theme::Body(window, "Text1", {}, theme::OneLine(theme::Style(42)));
  theme::Body(window, "Text2", {}, theme::OneLine(theme::Style(38)));
  IgnoreLayout(AddPicture(window, "ImageMascot", place::Top({260, 260}, {0, 160}), theme::Art("menu_news")).GetNode());
  Node& label = theme::Text(panel, "TextConnecting", place::Center({0, 70}, {0, -360}), TextId::kConnecting,
                            theme::OneLine(theme::kBody), Axes::Width)
                    .GetNode();
  // The dots are a label of their own on the right edge of the word, so changing them does not
  // shift the word, and a longer translation moves them along. Offset 84 less width 80 leaves a
  // gap of 4.
  screen.connectionDotText =
      &theme::Text(label, "TextDots", place::Right({80, 70}, {84, 0}), {}, theme::Left(theme::kBody));
}

}  // namespace

void BuildTitleScene(Node& top) {
  auto& scene = top.AddChild("TitleScene").Add<TitleScene>();
  auto& screen = theme::AddScreen<CanvasTitle>(top, "CanvasTitle", theme::kPageOrder, theme::AddUiCamera(top));
  scene.scCanvasTitle = &screen;

  // Back to front: the message, the terms and the connecting window lie above the cover.
  Node& main = theme::Panel(screen.GetNode(), "PanelMain");
  Node& languages = theme::Panel(screen.GetNode(), "PanelWindowLanguage");
  Node& deviceChange = theme::Panel(screen.GetNode(), "PanelKisyu");
  Node& issuedCode = theme::Panel(screen.GetNode(), "PanelNcmb");
  Node& cover = theme::Panel(screen.GetNode(), "PanelFade");
  Node& terms = theme::Panel(screen.GetNode(), "PanelEula");
  Node& connecting = theme::Panel(screen.GetNode(), "PanelConnecting");
  Node& message = theme::Panel(screen.GetNode(), "PanelSystem");
  // Positions in this list differ from the drawing order above: the message is entry 3 though it
  // is drawn last, and the issued code is entry 7 though it is drawn fourth. A change to one order
  // must not be carried over to the other.
  screen.goPanelList = {&main, &languages, &deviceChange, &message, &cover, &terms, &connecting, &issuedCode};

  BuildMain(screen, main);
  BuildLanguages(screen, languages);
  BuildTransferSteps(deviceChange);
  BuildCodeInput(deviceChange);
  BuildTransferSteps(issuedCode);
  AddImage(cover, "Image", place::Fill(), theme::Art("page_back"));
  BuildTerms(screen, terms);
  BuildConnecting(screen, connecting);
  BuildMessage(message);
}

}  // namespace Qb::Kivo
