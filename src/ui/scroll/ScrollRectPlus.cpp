// The list's rows and its message for when there are none.
#include "ui/scroll/ScrollRectPlus.h"

namespace Qb::Kivo {
namespace {

// Room around the message, added to its measured size: a text of 300 by 40 gets a background of
// 460 by 93.
constexpr Vec2 kNoneTextMargin{160, 53};

}  // namespace

ScrollRectPlusContentsCallBack::ScrollRectPlusContentsCallBack(Button& button) {
  button.onClick.Add(*this, [this] { OnButton(); });
}

void ScrollRectPlusContentsCallBack::SetCallBack(buttonCallBack callback, int index, std::vector<int> value) {
  callbacks = std::move(callback);
  buttonIndex = index;
  buttonValue = std::move(value);
}

void ScrollRectPlusContentsCallBack::OnButton() {
  if (callbacks) callbacks(buttonIndex, buttonValue);
}

void ScrollRectPlus::SupportInit() {
  ClearContentsList();
  velocity = accVelocity = draggingStartAccVelocity = Vec2(0);
}

void ScrollRectPlus::ClearContentsList() {
  // The frame may sit under a row that is about to go, so it moves out first; otherwise it would
  // be destroyed with that row.
  if (trSelectWindow) trSelectWindow->SetParent(RowParent().Parent());
  // The list is emptied before the loop runs, and a handle whose row is already gone is skipped.
  for (Node* row : std::exchange(trContentsList, {})) {
    if (!row) continue;
    row->SetActive(false);  // it lasts until the end of the frame, but must take no room
    row->Destroy();
  }
  // At least one column, because AddContentsList divides by it.
  defaultCursorCol = std::max(defaultCursorCol, 1);
  listCursor = {};
  listCursor.col = defaultCursorCol;
  listCursor.loop = listCursorLoopEnable;
  const auto* grid = RowParent().Get<GridLayout>();
  // RefreshPictureCursor adds this to a row's height, so that scrolling to the first or last row
  // shows the padding too.
  topBottomSpace = grid ? static_cast<int>(grid->Style().padding.Total().y) : 0;
  nowHardKeyCursorPosY = 0;
  RefreshPictureCursor();
  InitNoneText();
}

Node& ScrollRectPlus::CreateContentsObject(const Template& build) {
  // Created first, so that the row's own layout answers while the screen fills it.
  Node& row = Instantiate(build, RowParent());
  row.SetActive(false);
  return row;
}

// `index` is both what the callback receives and where OnContentsButton puts the cursor, so it has
// to equal the row's place in the list for the frame to land on the pressed row.
void ScrollRectPlus::AddContentsList(int index, Node& row, std::vector<int> value, bool active) {
  if (auto* forwarder = row.Get<ScrollRectPlusContentsCallBack>()) {
    const auto report = [this](int pressed, const std::vector<int>& numbers) { OnContentsButton(pressed, numbers); };
    forwarder->SetCallBack(Guard(report), index, std::move(value));
  }
  if (active) row.SetActive(true);
  trContentsList.emplace_back(&row);
  listCursor.max = GetContentsCount();
  // Rounds up, so that a partly filled last line counts: 5 rows in 2 columns give (5 + 2 - 1) / 2
  // = 3.
  listCursor.row = (listCursor.max + listCursor.col - 1) / listCursor.col;
}

Node& ScrollRectPlus::CreateContents(int index, std::string_view text) {
  Node& row = CreateContentsObject();
  if (auto* label = row.Find<Label>("Text")) label->SetText(text);
  AddContentsList(index, row, {});
  return row;
}

Node* ScrollRectPlus::GetContentsList(int index) const {
  return index >= 0 && index < GetContentsCount() ? trContentsList[index].Get() : nullptr;
}

const std::vector<int>* ScrollRectPlus::GetContentsCallBackValue(int index) const {
  const Node* row = GetContentsList(index);
  const auto* forwarder = row ? row->Get<ScrollRectPlusContentsCallBack>() : nullptr;
  return forwarder ? &forwarder->GetButtonValue() : nullptr;
}

std::string ScrollRectPlus::GetButtonName(int index) const {
  const Node* row = GetContentsList(index);
  const Label* label = row ? row->Find<Label>("Text") : nullptr;
  return label ? label->Text() : "";
}

void ScrollRectPlus::OnContentsButton(int index, const std::vector<int>& value) {
  // A copy, because the owner may refill the list and replace its callback from inside the call.
  if (const buttonCallBack callback = callbacks) callback(index, value);
  // The callback may have left fewer rows, and SetCursorSel caps the index at the last one: 7
  // becomes 2 in a list of 3.
  SetCursorSel(index);
  RefreshPictureCursor();
}

void ScrollRectPlus::InitNoneText() {
  // Looked up once and kept. While the panel is not found, each call tries again.
  if (!goListContentsNonePanel) {
    goListContentsNonePanel = RowParent().Parent()->Find("PanelNone");
    if (!goListContentsNonePanel) return;
    RectTransformListContentsNone = goListContentsNonePanel->Find("ImageNoneBG");
    textListContentsNone = goListContentsNonePanel->Find<Label>("ImageNoneBG/TextNone");
  }
  goListContentsNonePanel->SetActive(false);
  if (textListContentsNone) textListContentsNone->SetText("");
}

void ScrollRectPlus::SetNoneText(std::string_view text) {
  Label* label = textListContentsNone;
  // The label is found by a path through the panel and its background, so once it is there, both
  // of those are too.
  if (!label) return;
  label->SetText(text);
  RectTransformListContentsNone->SetSizeDelta(MeasureText(text, label->Style()) + kNoneTextMargin);
  goListContentsNonePanel->SetActive(true);
}

void ScrollRectPlus::SetCanvasAlpha(float alpha) {
  if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void ScrollRectPlus::ResetContentSize() {
  Node& rows = RowParent();
  if (const auto* grid = rows.Get<GridLayout>()) rows.SetSize({rows.Size().x, grid->PreferredHeight()});
}

}  // namespace Qb::Kivo
