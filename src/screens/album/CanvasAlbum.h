// The photo albums: the list of them, a grid of one album's photos or of a filter
// over all, and what can be done to a photo: tag, move, delete, share and reorder.
// The café also borrows its list to ask which album a new photo goes into.
#pragma once

#include <array>
#include <optional>

#include "engine/render/Sprite.h"
#include "game/photo/PhotoAlbumManager.h"
#include "screens/base/CanvasPaged.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine

namespace Qb::Kivo {

class ScrollRectPlus;
struct CharaData;

class CanvasAlbum : public CanvasPaged {
 public:
  // clang-format off
  enum class State {
    Albums = 0,      AlbumsIdle = 1,      AlbumsReturn = 10,
    Grid = 100,      GridIdle = 101,      GridReturn = 110,    Dragging = 150,
    Info = 200,      InfoIdle = 201,      InfoReturn = 210,    InfoBusy = 250,
    Move = 300,      MoveIdle = 301,      MoveReturn = 310,
    Filter = 400,    FilterIdle = 401,    FilterReturn = 410,
    Tags = 500,      TagsIdle = 501,      TagsReturn = 510,
    TagEdit = 600,   TagEditIdle = 601,   TagEditReturn = 610,
    Choice = 700,    ChoiceIdle = 701,    ChoiceReturn = 710,
  };
  // clang-format on
  enum class Source { Album = 0, Filter = 1 };
  enum class TagPanel { PutOnPhoto = 0, Edit = 1 };
  enum InfoButton { kDelete = 0, kMove = 1, kTag = 2, kShare = 3, kBestShot = 4 };  // in Etc_L3

  static constexpr int kBestShots = -1;                  // the filter that is not a tag
  static constexpr char kBestShotTitle[] = "Best Shot";  // in every language
  static constexpr int kTagColorCount = 10;
  static constexpr int kTagEditOk = 20;  // in Etc_L5; the colours are the values below it

  // One item of the grid.
  struct PhotoSelectData {
    PhotoAlbumManager::AlbumData* albumData = nullptr;
    int photoIndex = 0;
    int albumIndex = 0;
  };

  // --- Set by the layout
  ScrollRectPlus* scScrollListAlbumData = nullptr;
  ScrollRectPlus* scScrollListAlbumSelectData = nullptr;
  ScrollRectPlus* scScrollListFilterData = nullptr;
  ScrollRectPlus* scScrollListTagData = nullptr;
  Template goFilterBestShotButton;
  InputField* inputFieldNameField = nullptr;

  // Shows only the choice of an album, over the café, and hands the answer to the café's shotAlbumSelectAction.
  // The screen must have been switched on.
  void OpenAlbumSelectPanel();

  // Writes how full each album of the list is.
  static void RefreshAlbumPage(ScrollRectPlus& list);
  // Shares a picture of the whole screen.
  void StartScreenShotRoutine();
  void StopScreenShotRoutine() { std::exchange(screenShotRoutine, {}).Stop(); }

  // For the events of the tag name's field. Only OK stores the name.
  void SaveInputString();
  void CallInputPanel(bool /*isDirect*/) {}
  void CloseInputPanel() {}

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void OnDisposeOriginal() override { StopcreateRoutine(); }
  void MyUpdateProc(int state) override;

 private:
  static constexpr int kNone = -1;

  State Now() const { return GetCanvasState<State>(); }
  // Moves a window's entering and returning states on to `idle`.
  void Enter(State idle);
  // Polls Back and plays its sound. Any press of its group outweighs a row that was tapped in the same frame.
  bool TakeBack();

  // --- The lists of albums
  void TopProc();
  void SubMainAlbumSelectProc();
  void ReturnToAlbums();
  void AlbumDataInit(ScrollRectPlus& list);
  void CreateCharaSortedList();
  void RefreshFadeScreen(bool activeFlag);

  // --- The grid
  void SubProc();
  void GridProc();
  void OpenGrid(Source type, int index);
  void LeaveGrid();
  void InitScrollPage();
  void SetScrollPage(Source type, int index, bool reloadFlag);
  void ReloadScrollPage() { SetScrollPage(photoAlbumType, photoAlbumIndex, true); }
  void CreatePhotoSelectDataList(Source type, int index);
  void SetAlbumPhotoName(Source type, int index);
  // Fills a cell of the grid or the info window's frame.
  void SetPhotoImage(Node& cell, int itemIndex);
  const PhotoSelectData& GetPhotoSelectDataListAlbumData(int itemIndex) const;
  const std::shared_ptr<PhotoData>& GetPhotoSelectDataListPhotoData(int itemIndex) const;
  int GetPhotoSelectDataListPhotoTag(int itemIndex) const;
  void AlbumPagePlus();
  void BuyPage();

  // --- Reordering
  bool IsItem(int itemIndex) const { return itemIndex >= 0 && itemIndex < std::ssize(photoSelectDataList); }
  void ForgetLongPress();
  bool PhotoMoveLongPressCheck(int selectIndex);
  void PhotoMoveStart(int selectIndex);
  void DragProc();
  void PhotoMoveLongPressMove(int selectIndex);
  void TurnPageAtEdge();
  void PhotoMoveEnd();

  // --- One photo
  void OpenInfo(int itemIndex);
  void SubInfoProc();
  void OnInfoButton(int button);
  void SubAlbumSelectProc();
  void ReturnToGrid();
  void SetPhotoInfo(int photoIndex);
  void SetPhotoBest();
  static void SavePhotoAlbumFile();
  void MovePhotoSelectDataListPhoto(int itemIndex, int distAlbumIndex);
  void DeletePhotoSelectDataListPhoto(int itemIndex);
  void StartPhotoDelete(int photoIndex) { createRoutine = StartRoutine(PhotoDelete(photoIndex)); }
  void StartPhotoShare(int photoIndex) { createRoutine = StartRoutine(PhotoShare(photoIndex)); }
  void StopcreateRoutine() { std::exchange(createRoutine, {}).Stop(); }
  Routine PhotoDelete(int photoIndex);
  Routine PhotoShare(int photoIndex);
  Routine ShareRoutine();

  // --- Tags
  void SubFilterProc();
  void SubTagProc();
  void SubTagEditProc();
  void FilterDataInit();
  void OpenTags(TagPanel panelType);
  void TagDataInit(TagPanel panelType);
  void AddTagDataContents(ScrollRectPlus& list, int& rowCounter);
  // Writes a tag's colour and name into an "ImageTag".
  void ShowTag(Node& mark, int tagIndex) const;
  void SetTagColor(Image& image, int tagColorIndex) const;
  void SetPhotoSelectDataListPhotoTag(int itemIndex, int tagIndex);
  void InitTagEditPanel();
  void SetTagEditPanel(int tagIndex);
  void SetTagEditCursor(int color);
  void SetInputPanelText(int tagIndex);
  void CloseTagEditPanel();

  CanvasPanelList canvasPanelTop;
  CanvasPanelList canvasPanelWindow;
  CanvasPanelList canvasPanelPhotoSelect;
  CanvasPanelList canvasPanelInfoWindow;
  CanvasPanelList canvasPanelAlbumListWindow;
  CanvasPanelList canvasPanelWindowFilter;
  CanvasPanelList canvasPanelWindowTag;
  CanvasPanelList canvasPanelWindowTagEdit;

  // The rows tapped in this frame.
  int AlbumListCallbackIndex = kNone;
  int FilterListCallbackIndex = kNone;
  int TagListCallbackIndex = kNone;

  std::vector<const CharaData*> charaSortedList;  // the birds that have visited
  Source photoAlbumType = Source::Album;
  int photoAlbumIndex = 0;  // an album, or for a filter a tag or kBestShots
  std::vector<PhotoSelectData> photoSelectDataList;
  int photoInfoSelectPhotoIndex = 0;
  RoutineHandle createRoutine;  // a deletion or a share that waits for its picture
  RoutineHandle screenShotRoutine;

  TagPanel tagPanelType = TagPanel::PutOnPhoto;
  int selectTagIndex = 0;
  int tagEditCursor = 0;
  Node* trTagEditCursor = nullptr;
  std::array<Node*, kTagColorCount> trTagEditButtonList{};

  // Times are in seconds.
  static constexpr float photoMoveLongPressTime = 0.5f;
  static constexpr float photoMoveLRMoveTime = 0.5f;      // at an edge, from one page turn to the next
  static constexpr float photoMoveLRMoveStopTime = 0.1f;  // from one move to the next
  int photoMoveSelectPhotoIndex = 0;                      // where the dragged photo is now
  int photoMoveSelectPhotoIndexTemp = kNone;              // the cell that the finger entered in this frame, or is on
                                                          // when a pause ends
  int photoMoveLongPressLastSelect = kNone;               // the cell that is being held
  float photoMoveLongPressTimer = 0;
  float photoMoveLRMoveTimer = 0;
  float photoMoveLRMoveStopTimer = 0;
};

}  // namespace Qb::Kivo
