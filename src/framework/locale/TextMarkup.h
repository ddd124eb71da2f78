// The markup inside the game's texts. A screen first replaces a text's placeholders, brackets and all; the brackets
// that are left mark highlighted words.
#pragma once

#include <string>
#include <string_view>

namespace Qb::Kivo {

struct Placeholder {
  static constexpr char kCharaName[] = "【キャラ名】";
  static constexpr char kGoods[] = "【グッズ】";
  static constexpr char kQuantity[] = "【個数】";
  static constexpr char kUnit[] = "【単位】";
  static constexpr char kPrice[] = "【価格】";
  static constexpr char kSong[] = "【曲】";
  static constexpr char kPlace[] = "【場所】";
  static constexpr char kItem[] = "【アイテム】";
  static constexpr char kCountBefore[] = "【ページ１】";
  static constexpr char kCountAfter[] = "【ページ２】";
  static constexpr char kAlbum[] = "【アルバム】";
  static constexpr char kFreeUses[] = "【回数】";
  static constexpr char kUsesLeft[] = "【残り回数】";
  static constexpr char kColor[] = "【カラー】";
  static constexpr char kNumber[] = "【数】";
  static constexpr char kSearchCount[] = "【件数】";
  static constexpr char kDate[] = "【日付】";
  static constexpr char kCode[] = "【コード】";
  static constexpr char kExpiry[] = "【期限】";
  static constexpr char kFeathers[] = "【数1】";
  static constexpr char kRainbowFeathers[] = "【数2】";
  static constexpr char kAppName[] = "【アプリ名】";
  static constexpr char kUrl[] = "【URL】";
  static constexpr char kInvitationList[] = "【招待状一覧】";
};

// `text` with every `token` replaced by `value`. What was put in is not searched again.
std::string ReplaceAll(std::string text, std::string_view token, std::string_view value);

// Turns 【 】 into a pair of orange colour tags.
std::string ConvertHighlights(std::string text);
// The same, and 『 』 into a red pair.
std::string ConvertKakkoToRichTextColorTag(std::string text);

}  // namespace Qb::Kivo
