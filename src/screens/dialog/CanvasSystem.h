// The game's one modal dialog. A screen opens it through a message builder and
// hears the answer through a callback; until then no other screen of the list runs.
// The dialog closes before a no or yes callback runs, so that may open the next one.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "platform/Files.h"
#include "screens/base/CanvasBase.h"

namespace Qb::Kivo {

class PhotoData;
struct CharaData;
struct GoodsData;
struct MusicData;
struct PlaceData;
struct ShopData;

class CanvasSystem : public CanvasBase {
 public:
  using Action = std::function<void()>;
  using TurnAction = std::function<void(int direction)>;

  enum class eSysMesType {
    WindowText = 0,
    WindowTextSelect = 1,
    WindowTextSelectEnsou = 2,
    WindowTextImage = 3,
    WindowTextImageOKOnly = 4,
    WindowTextSearch = 5,
    WindowTextShareKakunin = 6,
    WindowTextPoint = 7,
    WindowTextPointItem = 8,
    WindowTextOKOnly = 9,
    PopupTakaraInfo = 10,
    PanelTagSelect = 11,
    PanelSaveSelect = 12,
    PanelSaveSelectAlbum = 13,
    PanelSaveSelectShoutai = 14,
    PanelSaveSelectOK = 15,
    PanelGohanChange = 16,
    PanelSecretOpen = 17,
    WindowTextItem = 18,
  };
  enum class ePanelSaveSelectType { Shot = 0, ShotAlbum = 1, Delete = 2 };
  enum class ePanelSyouShareSelectType { Hiroba = 0, Ensou = 1, Tukutta = 2, Edit = 3 };

  // The values of the dialog's buttons in the Share group. Those in the Back group are a MessageAnswer.
  enum ShareButton { kShare = 0, kPost = 1, kCheckBox = 2 };

  // What a dialog shows. Each kind reads only what it has a place for.
  struct Contents {
    std::string text;
    Sprite picture;
    int background = 0;               // in spriteWindowImage
    bool closeInsteadOfOk = false;    // of a notice
    bool offersPlacing = false;       // the place-it button, which answers yes
    std::string secondText;           // framed, under the photo of an invitation
    bool secondTextIsNumber = false;  // a price in rainbow feathers
    std::shared_ptr<PhotoData> photo;
    int number = 0;                    // a reward, or which secret
    const GoodsData* goods = nullptr;  // a reward, or the food on offer
    const CharaData* bird = nullptr;
    float gauge = 0;  // percent of the food that is left
    bool showsArrows = false;
  };

  // Any may be empty. OK, close and the backdrop answer no. The last four leave the dialog open.
  struct Callbacks {
    Action no, yes;
    TurnAction turn;
    Action share, post, etc;
  };

  std::vector<Sprite> spriteListShareImage;
  std::vector<Sprite> spriteWindowImage;

  // Replaces whatever is open.
  void SetMessage(eSysMesType kind, const Contents& contents, Callbacks callbacks, bool closeButtonSeEnabled = true);
  void RefreshCheckBox(bool ticked);
  // Takes the dialog away without running a callback.
  void Close();

  // --- Plain notices and questions

  void SetMessageText(std::string message, Action no = {}, Action yes = {}, bool closeButtonSeEnabled = true,
                      bool isOKOnlyType = false, bool enableSettiButton = false);
  void SetMessageSelect(std::string message, Action no, Action yes);
  void SetMessageTextSystem(std::string message, Action no = {}, Action yes = {});
  void SetMessageSelectSystem(std::string message, Action no, Action yes);

  // --- Fixed texts

  void SetMessageTextShopNoPoint(Action no = {}, Action yes = {});
  void SetMessageKivobueError(Action no = {}, Action yes = {});
  void SetMessageNetworkTimeError(Action no = {}, Action yes = {});
  void SetMessageTextMovieError(Action no = {}, Action yes = {});
  // For a picture that could not be written: it tells a full disk apart.
  void SetMessagePanelSavePhotoSaveErrorMes(const platform::WriteResult& failure, Action no = {}, Action yes = {});
  void SetMessagePanelSavePhotoFullError(Action no = {}, Action yes = {});
  void SetMessageEnsouCharaListNoChara(Action no = {}, Action yes = {});
  void SetMessageEnsouCharaListOver(Action no = {}, Action yes = {});
  void SetMessageTextTwitterNone(Action no = {}, Action yes = {});
  void SetMessageTextTwitterSearchError(Action no = {}, Action yes = {});
  void SetMessageSelectEnsouEnd(Action no, Action yes);
  void SetMessageSelectSessionEnd(Action no, Action yes);
  void SetMessageSelectEnsouCharaListClear(Action no, Action yes);
  void SetMessageSelectApplicationQuit(Action no, Action yes);

  // --- Buying and changing

  void SetMessageSelectShopBuy(const GoodsData& goods, const ShopData& row, int buyNum, Action no, Action yes);
  void SetMessageSelectShopBuy(Action no, Action yes);  // without naming the goods or the price
  void SetMessageShopBuy(const GoodsData& goods, const ShopData& row, int buyNum, Action no, Action yes,
                         bool enableSettiButton);
  void SetMessageSelectMusicChange(const MusicData& song, Action no, Action yes);
  void SetMessageSelectMusicBuy(const MusicData& song, Action no, Action yes);
  void SetMessageMusicBuy(const MusicData& song, Action no = {}, Action yes = {});
  void SetMessageSelectPlaceChange(const PlaceData& place, Action no, Action yes);
  void SetMessageSelectPlaceBuy(const PlaceData& place, Action no, Action yes);
  void SetMessagePlaceBuy(const PlaceData& place, Action no = {}, Action yes = {});
  void SetMessageSelectAlbumPagePlus(int page, int price, Action no, Action yes);
  void SetMessageSelectTagDataPlus(int page, int price, Action no, Action yes);
  void SetMessageTextNoGohan(const GoodsData& food, Action no = {}, Action yes = {});
  // A gauge below 0 asks about changing to the food, any other about renewing it.
  void SetMessageSelectGohanChange(const GoodsData& food, float gaugeVal, Action no, Action yes, TurnAction turn = {});
  void SetMessageSelectOmakaseSetti(Action no, Action yes);

  // --- News of the café

  void SetMessageSelectMovie(Action no, Action yes);
  void SetMessageTextMovieGet(Action no = {}, Action yes = {});
  void SetMessageTextGetPoint(int point, Action no = {}, Action yes = {});
  void SetMessageItemGet(const GoodsData& goods, Action done = {});
  void SetMessageKivobueResult(const CharaData& bird, Action no = {}, Action yes = {});
  void SetMessageLocalTimeError(Action no = {}, Action yes = {});
  void SetImageMessageCollectionGet(const CharaData& bird, Sprite card, Action no, Action yes, TurnAction turn = {});
  void SetImageMessageSecretGet(const CharaData& bird, int secret, Action no, Action yes, TurnAction turn = {});

  // --- Photos

  void SetMessagePanelSaveSelect(int albumIndex, ePanelSaveSelectType type, Sprite photo, Action no, Action yes,
                                 Action chooseAlbum = {});
  void SetMessagePanelSaveAlbumPhotoSavedMes(int albumIndex, Sprite photo, Action no, Action yes, Action share,
                                             Action post);
  void SetMessagePanelSavePhotoSavedMes(Sprite photo, Action no, Action yes, Action share, Action post);
  void SetPanelTagSelect(Action no, Action yes);

  // --- Invitations

  void SetMessageTextEnsouKivoNashi(Action no = {}, Action yes = {});
  void SetMessageTextTwitterSearch(Action no, Action yes);
  void SetMessageTextShareKakunin(Action no, Action yes, Action checkBox);
  void SetMessageSyouShareSelect(int usePoint, ePanelSyouShareSelectType type, Sprite photo, Action no, Action yes);
  void SetMessageSyouSharedMes(ePanelSyouShareSelectType type, Sprite photo, const std::string& dayString, Action no,
                               Action yes, Action share, Action post);
  // A `type` of 0 is a free visit, of which `nokori` are left; any other costs `nijicost`.
  void SetMessageSelectSyoutai(int nokori, int type, int nijicost, std::shared_ptr<PhotoData> photo, Action no,
                               Action yes);

  // --- Texts alone

  static std::string GetItemUseMessage(const std::string& itemName);
  static std::string GetCharaChangeListText(int nokoriMember);
  static std::string ConvertRichTextColorTag(const std::string& text);
  static std::string ConvertKakkoToRichTextColorTag(std::string message);

 protected:
  void InitOriginal() override { m_init_page = 0; }
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;
  void MyUpdatePanelProc(float deltaTime) override;

 private:
  enum class State { Opening = 0, Open = 1, Sub = 100, SubIdle = 101 };
  static constexpr float m_shareButtonBlockTimeDefault = 1;

  std::array<CanvasPanelList*, 5> Panels();
  void ShowOnly(const CanvasPanelList* panel);
  void Ask(int textId, Action no, Action yes);
  void AskToBuy(std::string message, Action no, Action yes);

  void TopProc();
  void TakeAnswer(int answer);
  void TakeShareButton(int button);

  void StartSystemWindow(eSysMesType kind, const Contents& contents);
  void StartSaveSelect(eSysMesType kind, const Contents& contents);
  void StartGohanSelect(const Contents& contents);
  // These two panels show as they are laid out.
  void StartPopupWindow() {}
  void StartTagSelect() {}
  void ShowInvitation(Node& window, const Contents& contents);
  Routine RevealSecret(Node& window, const CharaData& bird, int secret);

  int m_init_page = 0;
  CanvasPanelList canvasPanelWindow;
  CanvasPanelList canvasPanelPopupTakaraInfo;
  CanvasPanelList canvasPanelTagSelect;
  CanvasPanelList canvasPanelSaveSelect;
  CanvasPanelList canvasPanelGohanSelect;

  Action callBackMethodNo, callBackMethodYes, callBackMethodShare, callBackMethodShareTwi, callBackMethodEtc;
  TurnAction callBackMethodLR;
  float m_shareButtonBlockTimer = 0;
  bool m_closeButtonSeEnabled = true;
  bool m_yesButtonBuySeEnabled = false;
  RoutineHandle reveal;  // no answer is taken while a secret is being written
  bool awaitsPhoto = false;
};

}  // namespace Qb::Kivo
