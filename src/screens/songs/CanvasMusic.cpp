/*
 * Lists the songs with their owned and playing marks, and turns presses into previews or offers.
 * Each reset rebuilds the rows from the save data. Opening a row hands the song to the base
 * class's offer, which uses the overrides at the end for its questions and for the change itself.
 */
#include "screens/songs/CanvasMusic.h"

#include "framework/assets/Add_PortingDev_Asset.h"
#include "game/music/CafeMusicPlayer.h"
#include "screens/base/Shorthands.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/tutorial/CanvasAdvice.h"
#include "ui/buttons/ButtonEtcAnimation.h"

namespace Qb::Kivo {
namespace {

void StopPreview() { CafeMusicPlayer::Instance()->StopSampleMusic(); }

void TogglePreview(int song) {
  CafeMusicPlayer& player = *CafeMusicPlayer::Instance();
  // Pressing the song that is already playing stops it; any other song starts its own preview.
  player.m_nowPlayMusicIndex == song ? player.StopSampleMusic() : player.PlaySampleMusic(song);
}

}  // namespace

void CanvasMusic::ResetCanvasOrginal(bool /*isInitialize*/) {
  BindPanels({&canvasPanelWindow});
  MusicDataInit();
}

void CanvasMusic::MusicDataInit() {
  StopPreview();
  ScrollRectPlus& list = *scScrollListMusicData;
  ResetRows(list, MusicListCallbackIndex);

  int number = 0;
  for (const MusicData& song : DataSet::Music) {
    // Ownership and the café's choice go by GroupID, while `number` is the position in
    // DataSet::Music, by which OpenRow finds the song again.
    const bool owned = OtherSave().GetFlagEnableCheck(eGetFlagList::Music, song.GroupID);
    const bool current = CafeSave().selectMusic == song.GroupID;
    Node& row = list.CreateContentsObject();
    FillRow(row, DataSet::GetMusicName(song), song.Price, owned);
    row.At<ButtonEtcAnimation>("ButtonMenu").SelectIndex = song.GroupID;
    ChangePlay(row, current);
    // The values must stand in the order of RowValue: row 4, owned but not playing, gets 4, 1, 0.
    list.AddContentsList(number, row, {number, owned, current});
    ++number;
  }
}

void CanvasMusic::ChangePlay(Node& row, bool enable) { row.At<Image>("ImagePlay").SetEnabled(enable); }

void CanvasMusic::MyUpdateProc(int state) {
  if (StateGroup(state) == 0) return TopProc();
  // TopProc does not run while an offer is open, so neither the rows nor the preview buttons are
  // polled behind the dialog.
  if (GetCanvasState<State>() == State::Dialog) NextCanvasState(State::DialogWaiting);
}

void CanvasMusic::TopProc() {
  if (GetCanvasState<State>() == State::Top) NextCanvasState(State::TopIdle);
  Advice().ShowTipOnce(AdviceID::BgmChange);
  const Presses presses = PollPresses(MusicListCallbackIndex);
  if (presses.back) {
    ReturnToOpener();
    StopPreview();
  }
  if (presses.sample != kNoButton) TogglePreview(presses.sample);
  if (presses.row != kNoRow) OpenRow(presses.row);
}

void CanvasMusic::OpenRow(int row) {
  StopPreview();
  const MusicData& song = DataSet::Music[scScrollListMusicData->GetContentsCallBackValue(row)->at(kRowNumber)];
  // So that the song is ready by the time it is chosen.
  Add_PortingDev_Asset::Instance()->PreLoadBGM(song.GroupID);
  OpenOffer({eGetFlagList::Music, song.GroupID, song.Price, scScrollListMusicData->GetContentsList(row), kOwned});
  NextCanvasState(State::Dialog);
}

void CanvasMusic::AskToBuy(int song, Action no, Action yes) {
  Dialog().SetMessageSelectMusicBuy(DataSet::Music[song], std::move(no), std::move(yes));
}

void CanvasMusic::AnnouncePurchase(int song, Action close) {
  // Both answers need the same action, so it is copied and not moved.
  Dialog().SetMessageMusicBuy(DataSet::Music[song], close, close);
}

void CanvasMusic::AskToChange(int song, Action no, Action yes) {
  Dialog().SetMessageSelectMusicChange(DataSet::Music[song], std::move(no), std::move(yes));
}

// The number ends up in selectMusic, which the list compares with GroupID, while the dialogs above
// use it as a position in DataSet::Music. The two must therefore agree for each song.
void CanvasMusic::ChangeTo(int song) { CafeSave().selectMusic = song; }

}  // namespace Qb::Kivo
