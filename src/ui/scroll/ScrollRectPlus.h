// The vertical list of every list screen: rows made from a template, each with a
// few numbers that come back when its button is pressed. A screen fills it so:
//
//   list.SupportInit();
//   list.resetTopScrollPos();
//   list.callbacks = [this](int index, const std::vector<int>& value) { ... };
//   Node& row = list.CreateContentsObject();  // then set its texts and pictures
//   list.AddContentsList(index, row, {songId, owned}, true);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/scroll/ListCursorSupport.h"
#include "ui/scroll/ScrollRectOriginal.h"

namespace Qb::Kivo {

// On the root of a row. It hands the press of the row's button to the list.
class ScrollRectPlusContentsCallBack : public Component {
 public:
  using buttonCallBack = std::function<void(int index, const std::vector<int>& value)>;

  ScrollRectPlusContentsCallBack() = default;
  // Connects `button`, which is on the row's root or below it.
  explicit ScrollRectPlusContentsCallBack(Button& button);

  void SetCallBack(buttonCallBack callback, int index, std::vector<int> value);
  const std::vector<int>& GetButtonValue() const { return buttonValue; }
  void OnButton();

  void OnDestroy() override { callbacks = nullptr; }

  int buttonIndex = 0;
  std::vector<int> buttonValue;
  buttonCallBack callbacks;
};

class ScrollRectPlus : public ScrollRectOriginal {
 public:
  using buttonCallBack = ScrollRectPlusContentsCallBack::buttonCallBack;

  // --- Rows

  void SupportInit();
  void ClearContentsList();
  // A new row under the content. It stays switched off until AddContentsList shows it.
  Node& CreateContentsObject() { return CreateContentsObject(goContentsBaseObject); }
  Node& CreateContentsObject(const Template& build);
  void AddContentsList(int index, Node& row, std::vector<int> value, bool active = true);
  // A row whose child "Text" reads `text`, with no value.
  Node& CreateContents(int index, std::string_view text);

  int GetContentsCount() const { return static_cast<int>(trContentsList.size()); }
  // These give null, or an empty text, for an index without a row.
  Node* GetContentsList(int index) const;
  const std::vector<int>* GetContentsCallBackValue(int index) const;
  const std::vector<int>* GetNowContentsCallBackValue() const { return GetContentsCallBackValue(listCursor.sel); }
  std::string GetButtonName(int index) const;

  void SetCallBack(buttonCallBack callback) { callbacks = std::move(callback); }
  void OnContentsButton(int index, const std::vector<int>& value = {});

  // The message of an empty list: "PanelNone/ImageNoneBG/TextNone" beside the content.
  void InitNoneText();
  void SetNoneText(std::string_view text);

  void ShowCanvas() { SetCanvasAlpha(1); }
  void HideCanvas() { SetCanvasAlpha(0); }
  // Sets the content's height from its grid layout.
  void ResetContentSize();

  // --- Scrolling

  void resetTopScrollPos();
  void resetLastAddScrollPos();
  void resetTargetScrollPos();
  void setTargetRect(float x, float y, float w, float h) { targetRect = {x, y, w, h}; }
  Rect getContenRect() const { return content->LocalRect(); }
  void SetTargetScroll(bool on) { TargetScrollEnable = on; }

  // --- The cursor

  void SetCursorSel(int v) { listCursor.sel = std::min(v, listCursor.max - 1); }
  void SetFirstCursorSel() { listCursor.sel = 0; }
  void SetLastCursorSel() { listCursor.sel = listCursor.max - 1; }
  void SetLastCursorPos();
  int CursorPrev();
  int CursorNext();
  int GetCursorMax() const { return listCursor.max; }
  int GetCursorSelect() const { return listCursor.sel; }
  void RefreshPictureCursor();
  // Moves the cursor, or in scroll mode the page, by the pad's keys. True if something moved.
  bool ProcHardKeySupport(bool isScrollMode);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(PointerEvent& event) override;

  // --- Settings

  Template goContentsBaseObject;  // builds one row
  Node* goContent = nullptr;      // the rows' parent; the content unless set
  GroupAlpha* canvasGroup = nullptr;
  Handle<Node> trSelectWindow;  // a frame that follows the chosen row
  bool ScrollBarAutoCrossFadeAlphaEnable = false;
  bool AutoScrollEnable = false;    // keeps the list at its bottom
  bool TargetScrollEnable = false;  // keeps targetRect in view
  float autoScrollSpeed = 20;
  bool autoScrollSpeedLimiteFlag = false;
  int defaultCursorCol = 2;
  bool listCursorLoopEnable = true;
  float moveHardKeyCursorH = 195;
  bool selectWaitingOnFlag = false;
  bool multiTouchDragOnFlag = false;  // only the finger that came first drags

  // --- State

  buttonCallBack callbacks;
  std::vector<Handle<Node>> trContentsList;
  ListCursorSupport listCursor;
  Rect targetRect;  // y is its top edge, 0 at the content's top and negative below
  bool autoScrollFlag = true;
  bool isScroll = true;  // the handle shows and is to fade out at rest
  bool isDrag = false;
  float nowHardKeyCursorPosY = 0;
  int topBottomSpace = 0;

 private:
  Node& RowParent() const { return goContent ? *goContent : *content; }
  void SetCanvasAlpha(float alpha);
  void FadeHandle(float alpha, float seconds);
  bool IsIgnored(const PointerEvent& event) const;

  float ScrollY() const { return content->AnchoredPosition().y; }
  void SetScrollY(float y) { content->SetAnchoredPosition({content->AnchoredPosition().x, y}); }
  float DistanceToBottom() const { return content->Size().y - ScrollY() - viewRect().Size().y; }
  // How far to scroll to bring the target into view, or `otherwise` if it is there.
  float TargetCorrection(float otherwise) const;
  void AutoScroll();
  bool MoveCursorByKeys();
  bool MovePageByKeys();

  Image* scrollHandle = nullptr;
  std::vector<int> pointerIdList;
  Node* goListContentsNonePanel = nullptr;
  Label* textListContentsNone = nullptr;
  Node* RectTransformListContentsNone = nullptr;
};

}  // namespace Qb::Kivo
