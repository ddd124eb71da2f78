/*
 * Fills the slots of the page panels and slides the panels by one shared offset, autoScrollMoveX.
 * InitPage records the slots and their homes, and SetPage then stores the filler and dresses them.
 * AutoScrollProc sets the offset from the finger, a page turn adds a page width to it while the
 * panels are refilled, and AutoScrollMoveProc shrinks it to zero and places the panels. Reordering
 * uses the same homes: it displaces slots, and AutoScrollMoveProc eases them back.
 */
#include "ui/scroll/ScrollPageSupport.h"

#include <fmt/format.h>

#include "engine/Screen.h"
#include "engine/widgets/Copyable.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Layout.h"
#include "framework/audio/AudioManager.h"
#include "framework/util/Display.h"
#include "ui/buttons/ButtonEtcAnimation.h"
#include "ui/input/MultiTouchManager.h"

namespace Qb::Kivo {
namespace {

// The current panel leads so that PanelsInUse can cut the list down to it alone.
constexpr int kPanelsCurrentFirst[] = {ScrollPageSupport::kCurrentPanel, 0, 2};
constexpr float kSlideLeft = 4.f / 5;  // of the offset, after a frame
constexpr float kPanelAtRest = 0.01f;
constexpr float kItemAtRest = 0.02f;
constexpr float kClickSlackMillimetres = 5;
constexpr float kEdgeZoneStart = 400;  // from the screen's centre
constexpr int kFrontSibling = 100;

Vec2 TouchPosition() {
  const auto* touches = MultiTouchManager::Instance();
  return touches ? touches->GetNowTouchPosition() : Input::Get().PointerPosition();
}

}  // namespace

void ScrollPageSupport::InitPage(Node& parent, Node& pagePanel, int itemsPerPage, Label* pageText, Node* arrowParent,
                                 Vec2 canvasSize, bool localMove) {
  if (trItemPageArray[kCurrentPanel]) return;
  itemPageNum = itemsPerPage;
  for (int panel = 0; panel < kPanelCount; ++panel) {
    Node& page = panel == kCurrentPanel ? pagePanel : pagePanel.At<Copyable>().Copy(parent);
    if (panel != kCurrentPanel) {
      page.name += "(Clone)";  // so that paths keep leading to the current page
      // Beside the original in the drawing order too: under the arrows and the counter.
      if (pagePanel.Parent() == &parent) page.SetSiblingIndex(pagePanel.SiblingIndex() + 1);
    }
    trItemPageArray[panel] = &page;
    auto* arrangement = page.Get<Arrangement>();
    if (arrangement) arrangement->Invalidate();  // a page that has never shown is not laid out yet
    for (int slot = 0; slot < itemPageNum; ++slot) {
      Node& item = page.At(fmt::format("Button ({})", slot));
      goItemObjArray[panel].push_back(&item);
      vec3ItemLocalPositionArray[panel].push_back(item.LocalPosition());
    }
    // From here on the slots keep their places, whichever are hidden or dragged.
    if (arrangement) arrangement->SetEnabled(false);
  }
  textPageNum = pageText;
  goLRParent = arrowParent;
  enableLocalMove = localMove;
  // Comes last because it places the panels, which must be in trItemPageArray by then.
  AutoScrollInit(canvasSize);
}

void ScrollPageSupport::AutoScrollInit(Vec2 canvasSize) {
  autoScrollPanelSizeW = canvasSize.x;
  // A canvas 1000 high on a screen 2000 high gives 0.5, so a swipe of 100 pixels counts as 50
  // units.
  canvasScreenScale = canvasSize.y / Screen::kHeight;
  canvasScreenWidth = canvasScreenScale * Screen::kWidth;
  canvasScreenHeight = canvasScreenScale * Screen::kHeight;
  AutoScrollReset();
  autoScrollStop = false;
}

void ScrollPageSupport::SetPage(int count, Filler filler, bool reload) {
  itemCount = count;
  // Rounds up: 13 items at 6 to a page give (13 + 5) / 6 = 3 pages. The minimum of 1 keeps
  // WrapPage from dividing by zero when there are no items.
  itemPageMax = std::max(1, (count + itemPageNum - 1) / itemPageNum);
  // A reload that removes the current page wraps: page index 2 with only two pages left becomes 0,
  // the first page, not the last.
  itemPageNow = WrapPage(reload ? itemPageNow : 0);
  actionSetItemData = std::move(filler);
  RefrechItemSelectAll();
  AutoScrollReset();
  autoScrollStop = IsOnePage();
  if (goLRParent) goLRParent->SetActive(!IsOnePage());
  RefreshPageNumber();
}

std::span<const int> ScrollPageSupport::PanelsInUse() const {
  // With one page, wrapping would give all three panels the same items, so just the current one
  // counts.
  return std::span(kPanelsCurrentFirst).first(IsOnePage() ? 1 : kPanelCount);
}

void ScrollPageSupport::RefrechItemSelectAll() {
  // Goes over all three panels even with one page, since the side panels' slots then have to be
  // hidden.
  for (int panel : kPanelsCurrentFirst) RefrechItemSelect(panel, panel != kCurrentPanel && IsOnePage());
}

void ScrollPageSupport::RefrechItemSelect(int panel, bool off) {
  int item = FirstItemOf(panel);
  for (Node* slot : goItemObjArray[panel]) {
    // With 13 items at 6 to a page, the last page starts at item 12, so its first slot shows and
    // the other five are hidden.
    SetItemData(*slot, !off && (item < itemCount || item == 0), item < itemCount ? item : -1);
    ++item;
  }
}

void ScrollPageSupport::SetItemData(Node& slot, bool show, int item) {
  slot.SetActive(show);
  // A hidden slot keeps its earlier SelectIndex and contents.
  if (!show) return;
  for (auto* button : slot.GetAll<AnimatedButton>()) button->SelectIndex = item;
  if (actionSetItemData) actionSetItemData(slot, item);
}

void ScrollPageSupport::RefreshPageNumber() {
  if (textPageNum) textPageNum->SetText(fmt::format("{}/{}", itemPageNow + 1, itemPageMax));
}

// --- Turning pages

bool ScrollPageSupport::MovePage(int lr) {
  // Any value but kPreviousPage means forward, kNoTurn included, so callers must sort that out
  // first. A single page wraps to itself and reports no change.
  const int page = WrapPage(itemPageNow + (lr == kPreviousPage ? -1 : 1));
  return std::exchange(itemPageNow, page) != page;
}

void ScrollPageSupport::AutoScrollMovePage(int lr) {
  // Added to the offset and not assigned, so that the slide goes on from where the finger left it.
  // With a width of 1000 and a swipe to -600, the next panel stands at 400; after the turn the
  // offset is 400, and the refilled current panel takes that very place.
  if (!autoScrollStop) autoScrollMoveX += lr == kPreviousPage ? -autoScrollPanelSizeW : autoScrollPanelSizeW;
}

void ScrollPageSupport::CallLRButtonAction(int lr, int /*count*/) {
  const bool changed = MovePage(lr);
  AutoScrollMovePage(lr);
  ChangePage(itemPageNow);
  if (auto* audio = changed ? AudioManager::Instance() : nullptr) audio->SE_Play(SeNames::se06_yajirushi);
}

void ScrollPageSupport::ChangePage(int page) {
  if (page < 0 || page >= itemPageMax) return;
  itemPageNow = page;
  RefrechItemSelectAll();
  RefreshPageNumber();
}

void ScrollPageSupport::ReadPointer() {
  const Vec2 pointer = TouchPosition() * canvasScreenScale;
  canvasMousePosX = pointer.x;
  canvasMousePosY = canvasScreenHeight - pointer.y;
  canvasMousePosOrgY = pointer.y;
}

int ScrollPageSupport::AutoScrollProc() {
  ReadPointer();
  isDrag = false;
  pressTravel = Vec2(0);
  if (!press.Sample()) return kNoTurn;
  const KeyState pointer = Input::Get().Pointer();
  if (pointer.down) {
    startPositionX = canvasMousePosX;
    startPositionY = canvasMousePosY;
  }
  // A grid that does not slide still has to tell a swipe from a tap.
  pressTravel = {canvasMousePosX - startPositionX, canvasMousePosY - startPositionY};
  if (autoScrollStop) return kNoTurn;
  if (pointer.held) {
    endPositionX = canvasMousePosX;
    endPositionY = canvasMousePosY;
    autoScrollMoveX = endPositionX - startPositionX;
    autoScrollMoveY = endPositionY - startPositionY;
    isDrag = true;
  }
  // Exactly half a page is not enough: with a width of 1000, 500 springs back and 501 turns.
  if (!pointer.up || std::abs(autoScrollMoveX) <= autoScrollPanelSizeW / 2) return kNoTurn;
  return autoScrollMoveX > 0 ? kPreviousPage : kNextPage;
}

void ScrollPageSupport::AutoScrollMoveProc(bool quick) {
  if (!autoScrollStop || quick) {
    // A held drag keeps its offset even in a quick pass, unless sliding is stopped.
    if (autoScrollStop || !isDrag) {
      autoScrollMoveX *= kSlideLeft;
      // The offset shrinks by a fifth with each call, 400 to 320 to 256, and would only creep
      // towards zero. IsAutoScrollMoved compares with exactly 0, so the end is set here.
      if (quick || std::abs(autoScrollMoveX) <= kPanelAtRest) autoScrollMoveX = 0;
    }
    PlacePanels();
  }
  if (!enableLocalMove) return;
  for (int panel : PanelsInUse()) EaseItemsHome(panel, quick);
}

void ScrollPageSupport::AutoScrollReset() {
  autoScrollMoveX = autoScrollMoveY = 0;
  pressTravel = Vec2(0);
  isDrag = false;
  press.Forget();
  AutoScrollMoveProc(true);
}

void ScrollPageSupport::PlacePanels() {
  for (int panel = 0; panel < kPanelCount; ++panel) {
    Node* page = trItemPageArray[panel];
    if (!page) continue;
    const Vec3 position = page->LocalPosition();
    // With a width of 1000 and an offset of 400 the panels stand at -600, 400 and 1400.
    const float x = (panel - kCurrentPanel) * autoScrollPanelSizeW + autoScrollMoveX;
    if (std::abs(position.x - x) > kPanelAtRest) page->SetLocalPosition({x, position.y, position.z});
  }
}

void ScrollPageSupport::EaseItemsHome(int panel, bool quick) {
  for (size_t slot = 0; slot < goItemObjArray[panel].size(); ++slot) {
    Node& item = *goItemObjArray[panel][slot];
    const auto* image = item.Get<Image>();
    // MoveItemSync clears this flag on the dragged slot; easing it home would pull it away from
    // the finger.
    if (image && !image->takesTaps) continue;  // it is under the finger
    const Vec3 position = item.LocalPosition();
    const Vec2 home = vec3ItemLocalPositionArray[panel][slot];
    const bool snap = quick || std::abs(position.x - home.x) <= kItemAtRest;
    // Halves the remaining way with each call, 80 to 40 to 20, and keeps the item's depth.
    item.SetLocalPosition(Vec3(snap ? home : (Vec2(position) + home) / 2.f, position.z));
  }
}

int ScrollPageSupport::AutoScrollLRMoveProc() {
  if (autoScrollStop) return kNoTurn;
  // Reads the pointer itself, so it does not rely on AutoScrollProc having run this frame. The
  // answer repeats for as long as the pointer stays in the zone; any pacing is up to the caller.
  ReadPointer();
  const float fromCentre = canvasMousePosX - canvasScreenWidth / 2;
  if (std::abs(fromCentre) <= kEdgeZoneStart) return kNoTurn;
  return fromCentre > 0 ? kNextPage : kPreviousPage;
}

bool ScrollPageSupport::IsClickCancel() const {
  // Back from canvas units to pixels, the unit of the limits below. Either axis alone can cancel
  // the click.
  const Vec2 pixels = glm::abs(pressTravel) / canvasScreenScale;
  return pixels.x >= Util::GetDisplayPixelRequiredTargetSizeW(kClickSlackMillimetres) ||
         pixels.y >= Util::GetDisplayPixelRequiredTargetSizeH(kClickSlackMillimetres);
}

// --- Reordering

void ScrollPageSupport::MoveItemSelectAll(int from, int to) {
  for (int panel : PanelsInUse()) MoveItemSelect(panel, from, to);
}

void ScrollPageSupport::MoveItemSelect(int panel, int from, int to) {
  if (from == to) return;
  const auto& homes = vec3ItemLocalPositionArray[panel];
  // Moving an item from 1 to 3 shifts the ones between down by one, so slot 1 now holds what stood
  // in slot 2 and starts from there. Only AutoScrollMoveProc brings the slots home, and only with
  // enableLocalMove set.
  const int step = from < to ? 1 : -1;
  for (int slot = 0; slot < std::ssize(homes); ++slot) {
    const int item = FirstItemOf(panel) + slot;
    if (item < std::min(from, to) || item > std::max(from, to)) continue;
    const int neighbour = slot + step;
    const bool onOtherPage = neighbour < 0 || neighbour >= itemPageNum;
    const Vec3 pageShift(onOtherPage ? step * autoScrollPanelSizeW : 0, 0, 0);
    // At 6 to a page, slot 5 with step 1 has neighbour 6: it starts from the home of slot 0, one
    // page width to the right. Slot 0 with step -1 starts from the home of slot 5, one width to
    // the left.
    goItemObjArray[panel][slot]->SetLocalPosition(homes[(neighbour + itemPageNum) % itemPageNum] + pageShift);
  }
}

void ScrollPageSupport::MoveItemSyncAll(int selected, bool raycast) {
  for (int panel : PanelsInUse()) MoveItemSync(panel, selected, raycast);
}

void ScrollPageSupport::MoveItemSync(int panel, int selected, bool raycast) {
  int item = FirstItemOf(panel);
  for (Node* slot : goItemObjArray[panel]) {
    const bool dragged = item++ == selected;
    // Written for every slot, so one dragged earlier takes taps again. A selected of -1 matches no
    // item and frees them all.
    if (auto* image = slot->Get<Image>()) image->takesTaps = !dragged || raycast;
    if (!dragged) continue;
    const Vec2 panelCentre = Screen::kSize / 2.f + Vec2(canvasScreenWidth * (panel - kCurrentPanel), 0);
    slot->SetLocalPosition(Vec3((TouchPosition() - panelCentre) * canvasScreenScale, 0));
    slot->SetSiblingIndex(kFrontSibling);
  }
}

int ScrollPageSupport::ItemUnderFinger() const {
  // The ray may hit something inside a slot, so the search climbs the parents until one is a slot.
  for (const Node* node = EventSystem::Raycast(TouchPosition()); node; node = node->Parent()) {
    for (int panel : PanelsInUse()) {
      const auto& slots = goItemObjArray[panel];
      if (const auto slot = std::ranges::find(slots, node); slot != slots.end()) {
        const int item = FirstItemOf(panel) + static_cast<int>(slot - slots.begin());
        return item < itemCount ? item : -1;
      }
    }
  }
  return -1;
}

void ScrollPageSupport::ResetSiblingIndex() {
  for (int panel : PanelsInUse()) ResetSiblingIndex(panel);
}

void ScrollPageSupport::ResetSiblingIndex(int panel) {
  int index = 0;
  // Undoes the kFrontSibling that MoveItemSync gave the dragged slot.
  for (Node* slot : goItemObjArray[panel]) slot->SetSiblingIndex(index++);
}

}  // namespace Qb::Kivo
