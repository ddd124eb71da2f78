/*
 * Holds the help pages in Japanese and English and flattens them into the rows of one table.
 * Topics() gives each page as a title and a list of paired lines. BuildRows() puts the category's
 * row first, then walks the topics in order, numbers them and turns each title and line into a row
 * of its own. The public table hands out these rows. Numbers and kinds come from position alone,
 * so moving a topic changes its number.
 */
#include "data/help/HelpDataStorage_Data.h"

namespace Qb::Kivo {
namespace {

using Row = HelpDataStorageHelpData;

// One piece of text in both languages, either a title or a line. It points at string literals,
// which last for the whole run, and BuildRows() copies the characters into the strings of a row.
struct Wording {
  // The empty defaults carry the blank lines: {} in a list of lines becomes two empty strings and
  // not null pointers, from which a std::string could not be built. The two members stand in the
  // order of the columns kJapanese and kEnglish.
  const char* japanese = "";
  const char* english = "";
};

// It has no number of its own: its place in the list from Topics() becomes the subCate of its
// rows, counted from 1.
struct Topic {
  Wording title;
  // The two texts of a pair share a row, not always a meaning. In the second topic the English
  // !image03! stands beside a line of Japanese text, and the Japanese !image03! comes a row later
  // beside an empty English line. A line added for one language alone therefore needs "" in the
  // other, or a fresh split of the lines after it.
  std::vector<Wording> lines;
};

// A line has room for 22 Japanese characters or about 42 Latin ones. The two languages break their lines
// independently, and every page ends with a blank one.
// clang-format off
std::vector<Topic> Topics() {
  // The picture markers run from !image01! to !image23! in page order, once in each language. The
  // header states that 23 separately as kHelpPictureCount, so a new picture has to change both. A
  // highlight opens and closes within a single line. Figures in the prose, such as the three free
  // visits, the 5 rainbow feathers and the 100 guest book entries, are plain text and have to be
  // edited here when the game's own values change. A topic inserted in the middle raises the
  // number of each topic after it.
  return {
      {{"きぼらとは", "What is Kivora?"}, {
          {"きぼらの世界にようこそ！", "Welcome to the world of Kivora!"},
          {"あなたは旅する音楽家のすずめです", "You are a traveling musician sparrow."},
          {"!image01!", "!image01!"},
          {"", "You're going to meet a lot of"},
          {"色々な【演奏家のとりたち】と知り合って", "different 【musician birds】 and"},
          {"すてきな音楽をかなでましょう", "make lovely music together."},
          {}}},

      {{"演奏家のとりを広場に呼ぼう", "Calling musician birds"}, {
          {"とりたちは広場に置いた【『グッズ』】と", "Birds are drawn to the 【goods】 and"},
          {"【『ごはん』】にさそわれてやってきます", "the 【food】 that you put in the square."},
          {"!image02!", "!image02!"},
          {"どちらもメニューの【ショップ】で買えます", "Buy both in the menu's 【Shop】,"},
          {"買ったら広場に置いてみましょう", "then set them out."},
          {},
          {"とりはのんびりやってきます", "Birds come in their own time, so"},
          {"おもてなしの準備ができたら", "【close the game】 and wait a while."},
          {"【ゲームを終了して】待ちましょう", "!image03!"},
          {"!image03!", ""},
          {"ウィンドウを最小化して待っても大丈夫", "Minimizing the window works too."},
          {"【F5キー】でも広場のようすを更新できます", "【F5】 brings the square up to date."},
          {},
          {"待ちきれないときはショップの【とりぶえ】で", "Can't wait? A 【whistle】 from the shop"},
          {"すぐにとりを呼ぶことができます", "calls a bird right away."},
          {},
          {"※グッズをひとつも置いていないと", "* The whistle has no effect"},
          {"とりぶえの効果はありません", "while no goods are placed."},
          {}}},

      {{"色んなとりと出会おう", "Meet various birds!"}, {
          {"遊びに来たとりは【グッズ】でくつろいだり", "Visitors relax on your 【goods】"},
          {"得意の楽器を演奏したりします", "and play their own instruments."},
          {"!image04!", "!image04!"},
          {"とりによって好きなグッズはさまざまです", "Every bird has its favorites."},
          {},
          {"すずめをタップして【指揮する】を選ぶと", "Tap the sparrow and choose 【Conduct】."},
          {"指揮棒に合わせて", "At a wave of the baton,"},
          {"みんながいっしょに演奏してくれます", "everyone plays together."},
          {"!image05!", "!image05!"},
          {},
          {"すてきな場面に出会えたら", "When you see a lovely moment,"},
          {"【カメラボタン】で写真をとりましょう", "take a photo with the 【camera button】."},
          {"!image06!", "!image06!"},
          {}}},

      {{"招待状でシェアしよう", "Share by invitation!"}, {
          {"広場にとりがいるときに【招待状】をつくると", "Make an 【invitation】 while birds are"},
          {"いまの広場をそのままシェアできます", "visiting to share your square as it is."},
          {"!image07!", "!image07!"},
          {"シェアボタンで【リンク】がコピーされるので", "The share button copies its 【link】."},
          {"メッセージに貼りつけて送りましょう", "Paste it into a message to a friend."},
          {},
          {"舞台を選んで【演奏会】をひらけば", "Or pick a stage and give a 【concert】,"},
          {"広場のとりたちの晴れ姿を届けられます", "starring the birds in your square."},
          {"!image08!", "!image08!"},
          {"※演奏会のシェアには", "* Sharing a concert costs"},
          {"【虹色の羽】が必要です", "【rainbow feathers】."},
          {}}},

      {{"演奏会に行ってみよう", "Let's go to the concert!"}, {
          {"【『もらった招待状』】から他の人が作った", "You can check the list of"},
          {"演奏会の一覧を見ることができます", "other players' concerts under 【Received】."},
          {"!image09!", "!image09!"},
          {"招待状のリンクをもらったら", "When someone sends you a link,"},
          {"コピーして、ゲーム画面で【Ctrl+V】を押すか", "copy it and press 【Ctrl+V】 in the game,"},
          {"ウィンドウにドロップしてください", "or drop it onto the window."},
          {},
          {"演奏会には【1日3回まで無料】で行けます", "【Three visits a day are free.】"},
          {"4回目からは虹色の羽が5枚必要です", "After that, each costs 5 rainbow feathers."},
          {"ドラッグで見回し、ホイールでズームできます", "Drag to look around; the wheel zooms."},
          {},
          {"演奏会では【セッション】もできます", "You can also join in with a 【session】."},
          {"いま広場にいるとりや、名刺をくれたとりを", "Bring up to two birds that are in your"},
          {"2羽までメンバーに加えてみましょう", "square now or have given you their card."},
          {"!image10!", "!image10!"},
          {"紙ふぶきなどの【追加演出】で", "Add a 【stage effect】, such as confetti,"},
          {"舞台をもっと華やかにすることもできます", "to make the show even brighter."},
          {},
          {"できあがったセッションは、虹色の羽を使って", "For some rainbow feathers, you can"},
          {"新しい招待状としてシェアできます", "share the result as a new invitation."},
          {}}},

      {{"ずかんをみてみよう", "Look at bird books!"}, {
          {"出会ったとりは、メニューの「おもいで」の", "Every bird you meet is entered in the"},
          {"【とり図鑑】に記録されます", "【Bird book】, under Keepsakes in the menu."},
          {"!image11!", "!image11!"},
          {"性格や好きなグッズを調べてみましょう", "Look up its nature and favorite goods."},
          {},
          {"カメラでとった写真は【アルバム】に", "Your photos are kept in the 【Album】,"},
          {"とりからもらった名刺は【コレクション】に", "and the cards that birds give you"},
          {"大切にしまってあります", "in the 【Collection】."},
          {}}},

      {{"音楽を変えてみよう", "Change the music!"}, {
          {"すずめをタップして【BGM】を選ぶと", "Tap the sparrow and choose 【Songs】"},
          {"曲を買ったり、変えたりできます", "to buy songs or change the music."},
          {"!image12!", "!image12!"},
          {"曲の購入には【虹色の羽】が必要です", "Songs cost 【rainbow feathers】,"},
          {"買う前に試聴することもできます", "and you can listen before you buy."},
          {},
          {"一度買った曲には", "Once a song is yours, you can"},
          {"いつでも自由に変更できます", "switch to it whenever you like."},
          {"とりたちはどの曲でも演奏してくれますよ", "The birds know them all by heart."},
          {}}},

      {{"場所をいどうしてみよう", "Let's move location!"}, {
          {"メニューの【おひっこし】から", "Choose 【Places】 in the menu"},
          {"広場の場所を変えることができます", "to move your square somewhere new."},
          {},
          {"川のせせらぎや森のざわめきなど", "A babbling river, a rustling forest:"},
          {"場所ごとの【環境音】や【残響】が加わり", "places add 【ambient sound】 and 【reverb】,"},
          {"同じ曲もひと味ちがって聞こえます", "so the same song sounds new again."},
          {}}},

      {{"自由に演奏してみよう", "Play an instrument!"}, {
          {"すずめをタップして【演奏する】を選ぶと", "Tap the sparrow and choose 【Steel pan】"},
          {"曲に合わせてスティールパンを演奏できます", "to play along with the song."},
          {"!image13!", "!image13!"},
          {"パンに描かれた場所をタップすると", "Tap a spot marked on the pan"},
          {"それぞれの音が鳴ります", "and it rings with its own note."},
          {},
          {"どこがどの音かわからないときは", "Not sure which note is where?"},
          {"【？ボタン】で音階を表示しましょう", "The 【? button】 shows the scale."},
          {"!image14!", "!image14!"},
          {},
          {"【音符のボタン】を押すとBGMが消えて", "The 【note button】 mutes the music,"},
          {"自分の音だけを楽しめます", "so that you can play solo."},
          {"!image15!", "!image15!"},
          {"もう一度押すと元に戻ります", "Press it again to bring the band back."},
          {},
          {"【オクターブボタン】を押している間は", "While you hold the 【octave button】,"},
          {"1オクターブ高い音が鳴ります", "every note is an octave higher."},
          {"!image16!", "!image16!"},
          {"マウスなら【右ボタン】で押さえたまま", "With a mouse, hold it with the 【right】"},
          {"左ボタンでパンをたたきましょう", "button and play with the left."},
          {}}},

      {{"羽のあつめかたは？", "How to collect feathers?"}, {
          {"広場でくつろいだとりたちは", "Birds that have enjoyed their stay"},
          {"帰るときにお礼として", "thank you when they go by leaving"},
          {"【羽】や【虹色の羽】を置いていきます", "【feathers】 or 【rainbow feathers】."},
          {"!image17!", "!image17!"},
          {"グッズとごはんをたくさん用意して", "Keep goods and food out,"},
          {"たくさんのとりに来てもらいましょう", "and plenty of birds will come."},
          {},
          {"お礼が届くと、画面の右下に", "When gifts are waiting, a feathered"},
          {"羽のついた【プレゼントのボタン】が出ます", "【gift button】 appears at the lower right."},
          {"ボタンを押してゲストブックを開き", "It opens the guest book,"},
          {"とりたちのお礼を受け取りましょう", "where you can collect them."},
          {"!image18!", "!image18!"},
          {"ゲストブックに残るのは【100件まで】です", "The book keeps 【up to 100 entries】."},
          {"それをこえると古いものから上書きされますが", "After that the oldest is overwritten,"},
          {"その分の羽は自動で受け取れます", "but you still get its feathers."},
          {},
          {"広場には、まれに", "Once in a while,"},
          {"【吟遊詩人】のカラスが立ち寄ります", "a wandering 【bard】, the crow, drops by."},
          {"!image19!", "!image19!"},
          {"タップして詩（動画広告）を", "Tap the bard and watch a poem"},
          {"最後まで視聴すると", "(a video ad) to the end to receive"},
          {"【虹色の羽5枚】と【とりぶえ】がもらえます", "【5 rainbow feathers】 and a 【whistle】."},
          {},
          {"※途中でやめるとお礼はもらえません", "* There is no gift if you leave early."},
          {"※お礼をくれた吟遊詩人は", "* After giving a gift, the bard"},
          {"次の日まで旅に出ます", "is away until the next day."},
          {}}},

      {{"勝手にとりが演奏しているよ？", "Birds playing on their own?"}, {
          {"遊びに来るとりは、みんな音楽が大好き", "Your visitors all love music."},
          {"すずめが指揮をしていないときでも", "Even when the sparrow isn't conducting,"},
          {"【気ままに楽器を演奏】することがあります", "they 【play whenever they feel like it】."},
          {}}},

      {{"グッズから変な音が出るよ？", "Strange sounds from the goods?"}, {
          {"グッズの中には", "Some goods come with a 【sound effect】."},
          {"【サウンド効果】を持つものがあります", "You can tell which ones by the icons"},
          {"詳細画面のアイコンで確かめられます", "on their detail screen."},
          {},
          {"!image20!", "!image20!"},
          {"このアイコンのグッズでは、そこにいるとりの", "Goods with this icon add 【reverb】"},
          {"演奏に【残響】がかかります", "to the bird that plays there."},
          {},
          {"!image21!", "!image21!"},
          {"このアイコンのグッズは、とりが演奏していると", "While their bird plays, these add a sound"},
          {"曲の決まったタイミングで音を鳴らします", "of their own at set points in the song."},
          {}}},

      {{"とりぶえを使えない？", "Can't use a whistle?"}, {
          {"【グッズを置いていない】ときや", "The whistle has no effect when"},
          {"【これ以上とりが来られない】ときは", "【no goods are placed】, or when"},
          {"とりぶえを吹いても効果がありません", "【no more birds can come】."},
          {}}},

      {{"アルバムのタグ(Tag)って？", "What are album tags?"}, {
          {"アルバムの写真には", "You can give each photo in your albums"},
          {"色つきの【タグ】をひとつ付けられます", "one colored 【tag】."},
          {"写真を開いてタグのボタンを押しましょう", "Open a photo and press its tag button."},
          {"!image22!", "!image22!"},
          {"【しぼりこみ】のページでタグを選ぶと", "Choose a tag on the 【Filter】 page"},
          {"そのタグを付けた写真だけを", "to see all the photos that carry it,"},
          {"すべてのアルバムから集めて表示します", "whichever album they are in."},
          {},
          {"同じページの【タグの編集】からは", "With 【Edit tags】 there, you can change"},
          {"タグの色と名前を変えられます", "the color and the name of each tag."},
          {"!image23!", "!image23!"},
          {"「おきにいり」「おひるね」など", "\"Favorites\", \"Nap time\"..."},
          {"好きな名前を付けて", "Name them as you like and"},
          {"思い出を整理してみましょう", "keep your memories in order."},
          {}}},

      {{"アルバムの写真を並べ替えたい", "Sorting photos in an album"}, {
          {"アルバムの写真を【長押し】してから動かすと", "【Press and hold】 a photo, then drag it"},
          {"好きな順番に並べ替えられます", "to where you want it in the album."},
          {"画面の左右のはしで止めるとページがめくれます", "Rest it at either side to turn the page."},
          {"※しぼりこみ中は並べ替えできません", "* Filtered photos can't be sorted."},
          {}}},

      {{"もらった招待状が表示されない", "Invitations are not displayed"}, {
          {"招待状が一覧に出てこないときは", "If an invitation is missing from the list,"},
          {"新しいバージョンのきぼらで", "it may have been made with"},
          {"作られたものかもしれません", "a newer version of Kivora."},
          {"【最新版にアップデート】してから", "【Update the game】"},
          {"もう一度一覧を見てください", "and look at the list again."},
          {},
          {"※リンクは最後まで全部コピーしてください", "* Make sure you copied the whole link."},
          {}}},
  };
}
// clang-format on

std::vector<Row> BuildRows() {
  // The category's own row comes first and takes its numbers from the field defaults: cate 1,
  // subCate 0, kind kCategory and platform 511. Rows added later have a subCate of 1 or more, so 0
  // marks this row alone.
  std::vector<Row> rows(1);
  // This fills all six columns, whereas the rows from the topics fill just the first two and leave
  // the other four empty.
  rows.front().str.fill("----");
  int16_t number = 0;
  // The capture by reference matters for number, which is read anew at each call. A copy would
  // stay 0 and put all the topics under the category's subCate.
  const auto add = [&](Row::Kind kind, const Wording& text) {
    // cate and platform are not named here, so they keep their defaults of 1 and 511 in each row.
    // The designators have to follow the order in which the header declares the fields, or C++20
    // rejects them.
    rows.push_back({.subCate = number, .kind = static_cast<int16_t>(kind), .str{text.japanese, text.english}});
  };
  // The list from Topics() is a temporary that lives until the loop ends. topic and line refer
  // into it, but nothing does afterwards, as the rows hold strings of their own.
  for (const Topic& topic : Topics()) {
    ++number;
    // The title has to go in before the lines. A row records its topic but not its place within
    // it, so the order of the rows is the only record of the order on the page.
    add(Row::kTitle, topic.title);
    for (const Wording& line : topic.lines) add(Row::kLine, line);
  }
  // The first topic has seven lines, so the table starts with the category at row 0, title 1 at
  // row 1 and its lines at rows 2 to 8. Title 2 follows at row 9 with its nineteen lines at rows
  // 10 to 28, and title 3 is at row 29.
  return rows;
}

}  // namespace

// constinit makes the compiler reject this definition unless the table can be set up without
// running code at start-up. It is therefore given a function and not the rows themselves, whose
// strings need memory at run time. Other globals can refer to the table without depending on the
// order in which source files are initialised.
constinit const Table<Row> HelpDataStorage_Data::HelpDataStorageHelpDataList{BuiltOnce<BuildRows>};

}  // namespace Qb::Kivo
