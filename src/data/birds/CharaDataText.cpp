/*
 * Holds the picture-book texts as constant rows, one a bird, and turns them into one set of
 * columns a language. Japanese and English are written out in full in kBirds; the other languages
 * come from the shorter kUnfinished, with kFiller standing in past its end. BuildTexts walks the
 * bird numbers once, and its helper copies a profile into the columns of one language. The row
 * number is thus the index under which a text is later read, so rows must stay in bird order in
 * both tables.
 */
#include "data/birds/CharaDataText.h"

#include "data/birds/CharaData.h"
#include "data/eLocaleLanguage.h"

namespace Qb::Kivo {
namespace {

// All the texts of one bird in one language. The views point at string literals, which live as
// long as the program, so a profile can be copied or built on the fly without owning anything.
struct Profile {
  // Rows fill these fields by position, and since all have one type, two swapped texts still
  // compile and end up in each other's column. In bird 0's English row "Skye" is the name,
  // "Xylophone" the instrument, "Curious" the personality and "Blue tit" the species. Fields left
  // out at the end of a row are empty views.
  std::string_view name, instrument, personality, species, secret1, secret2, secret3;
};

// The array of these has kCharaCount entries. One row too many is a compile error, but a missing
// row shows up only as empty texts for the last bird, with every bird after the gap wearing its
// neighbour's profile.
struct Bird {
  // Two independent texts, not a text and its translation: secret 1 of bird 3 is about a sofa in
  // both, while secret 3 of bird 5 is worded quite differently. A change to one need not be
  // carried over to the other.
  Profile japanese, english;
};

// Many secrets hint at what the bird's weights favour. A joke that does not travel is replaced, not translated.
// clang-format off
constexpr Bird kBirds[kCharaCount] = {
    // 0
    {{"ソラ", "シロフォン", "しりたがり", "アオガラ",
      "木の実を探して枝をつついていたら\nドレミが鳴ったのが音楽のはじまり。",
      "牛乳びんのふたを開ける名人。\n閉め方はまだ研究中らしい。",
      "わらのクッションが好きすぎて\n毎回こっそり１本ずつ持ち帰っている。"},
     {"Skye", "Xylophone", "Curious", "Blue tit",
      "He tapped a row of twigs for grubs\nand found a major scale instead.",
      "He can open any milk bottle.\nClosing them is still under study.",
      "He loves the straw cushion so much\nthat he takes it home, straw by straw."}},
    // 1
    {{"おもち", "ピッコロ", "さみしがり", "エナガ",
      "体の半分はしっぽ。\n残りの半分は、だいたいふわふわ。",
      "夜は１２羽きょうだいで一列に眠る。\nまんなかの席は毎晩くじ引き。",
      "ピンクのクッションで丸くなっていて\nいちご大福と間違われたことがある。"},
     {"Mochi", "Piccolo", "Cuddly", "Long-tailed tit",
      "Half of her is tail.\nThe other half is mostly fluff.",
      "She sleeps in a row of twelve sisters.\nThey draw lots for the middle.",
      "She once dozed on the pink cushion\nand was nearly served with the tea."}},
    // 2
    {{"リフレ", "ボーカル", "目立ちたがり", "ウタツグミ",
      "気に入ったフレーズは二度歌う。\n気に入ったフレーズは二度歌う。",
      "ライトを浴びると体が勝手に歌いだす。\n冷蔵庫を開けたときも歌いだす。",
      "実は歌詞をひとつも覚えていない。\n「ラララ」だけでここまで来た。"},
     {"Encore", "Vocals", "Show-off", "Song thrush",
      "He sings his best lines twice.\nHe sings his best lines twice.",
      "Any spotlight sets him singing.\nSo does opening the fridge.",
      "He has never learned a single lyric.\n\"La la la\" has gotten him this far."}},
    // 3
    {{"ポロロ", "ハーモニカ", "のんびり", "コキジバト",
      "さすらいの旅人を名乗っているが\n旅の大半はソファの上で過ごす。",
      "失恋のブルースを書くのが夢。\nでも毎日しあわせなので進まない。",
      "平和の象徴らしく、けんかを止めに行く。\n着くころにはいつも仲直りしている。"},
     {"Dusty", "Harmonica", "Easygoing", "Turtle dove",
      "He calls himself a rambling bird.\nMost of the rambling is on a sofa.",
      "He longs to write a heartbreak blues,\nbut things keep going rather well.",
      "He hurries off to settle any quarrel.\nIt is always over when he gets there."}},
    // 4
    {{"エンジ", "バイオリン", "きどりや", "ヨーロッパコマドリ",
      "自慢の赤いベストは一点もの。\n脱いだところはだれも見たことがない。",
      "演奏後のおじぎの練習は１日３時間。\nバイオリンの練習は２０分。",
      "背中の格子もようは最新の流行だと言う。\nワッフルクッションで寝た跡である。"},
     {"Rufus", "Violin", "Dapper", "European robin",
      "His red vest is one of a kind.\nNobody has seen him take it off.",
      "He practices his bow for hours a day.\nSometimes the violin one, too.",
      "He says checks are in this season.\nHe fell asleep on the waffle cushion."}},
    // 5
    {{"キクノ", "フルート", "おひめさま", "キクイタダキ",
      "体重は５グラム。\nそのうち４グラムは威厳だという。",
      "フルートを強く吹きすぎると\n自分が少しうしろへ飛んでいく。",
      "もっちりクッションに沈んで出られない時\n「くつろいでいるだけ」と言い張る。"},
     {"Tiara", "Flute", "Regal", "Goldcrest",
      "She weighs five grams.\nFour of them are dignity.",
      "When she plays fortissimo,\nshe drifts gently backwards.",
      "She is not stuck in the soft cushion.\nShe is holding court in it."}},
    // 6
    {{"ドングリ", "ギター", "わすれんぼ", "カケス",
      "ギターを振るとカラカラ音がする。\n中身は去年しまったどんぐり。",
      "ものまねが上手すぎて\n自分の地声を思い出せなくなった。",
      "この森の木の半分は\n彼が埋めたまま忘れたおやつ。"},
     {"Woody", "Guitar", "Forgetful", "Eurasian jay",
      "His guitar rattles when he strums.\nSo that's where the acorns went.",
      "He does everyone's voice so well\nthat he has mislaid his own.",
      "Half the trees in this forest\nare snacks he buried and forgot."}},
    // 7
    {{"キュー", "ホイッスル", "ふしぎ", "キーウィ",
      "飛べないのに、なぜか島にも来る。\n聞いても「歩いて」としか言わない。",
      "くだもの売り場には近づかない。\n前に一度、値札を貼られたらしい。",
      "お礼はいつも虹色の羽。\n本人はどこから見ても茶色である。"},
     {"Fuzz", "Whistle", "Mysterious", "Brown kiwi",
      "Cannot fly, yet turns up on islands.\nWhen asked, just says \"I walked.\"",
      "Keeps well away from fruit stalls\nsince that business with the sticker.",
      "Always pays in rainbow feathers,\ndespite being brown all over."}},
    // 8
    {{"シラベ", "ハープ", "みえっぱり", "コブハクチョウ",
      "すずしい顔で演奏しているが\n足もとはペダル操作で大いそがし。",
      "子どものころの写真は見せてくれない。\nアヒルの話をすると話題を変える。",
      "「これが最後の演奏会」が口ぐせ。\n引退公演は今年で４８回目。"},
     {"Sterling", "Harp", "Graceful", "Mute swan",
      "Above the harp, perfect calm.\nBelow it, frantic pedaling.",
      "He never shows his baby pictures,\nand ducklings are a sore subject.",
      "Every concert is his swan song.\nThis is his 48th farewell tour."}},
    // 9
    {{"ツキミ", "オカリナ", "ねぼすけ", "メンフクロウ",
      "深く考えこんでいるように見える時は\nだいたい立ったまま寝ている。",
      "オカリナの音だと思われているうちの\n３回に１回は本人の声。",
      "羽音がしないので来ても気づかれない。\n注文まで２時間待ったことがある。"},
     {"Barnaby", "Ocarina", "Drowsy", "Barn owl",
      "When he seems lost in thought,\nhe is usually asleep.",
      "One ocarina note in three\nis really just him saying \"hoo.\"",
      "His wings make no sound at all.\nHe once waited two hours to order."}},
    // 10
    {{"マコ", "コントラバス", "せわやき", "マガモ",
      "得意技はウォーキングベース。\nどうしても少しよちよちする。",
      "楽器ケースの中身は、おやつとタオルと\nはぐれた子ガモが２羽。",
      "野菜スティックには目がないが\nネギだけは絶対に背負わない。"},
     {"Mabel", "Double bass", "Motherly", "Mallard",
      "She plays a fine walking bass.\nWell, more of a waddling bass.",
      "Her case holds snacks, spare towels\nand usually a duckling or two.",
      "She gladly treats the whole band.\n\"Just put it on my bill,\" she says."}},
    // 11
    {{"シズマ", "チェロ", "むくち", "アオサギ",
      "じっとしているのが得意。\n広場でよく帽子をかけられる。",
      "いちばん好きな音符は休符。\n６４小節休みの曲に感動して泣いた。",
      "去年聞いた冗談がようやくわかって\nけさ、川の中でひとりで笑った。"},
     {"Grayson", "Cello", "Patient", "Grey heron",
      "He stands so very still\nthat guests hang their hats on him.",
      "His favorite notes are the rests.\n",
      "This morning, alone in the river,\nhe laughed at a joke from last spring."}},
    // 12
    {{"サンバ", "マラカス", "おまつりずき", "コンゴウインコ",
      "本人いわく、今日の羽の色は\n「かなり地味にまとめてみた」。",
      "ないしょ話はぜったいに守る。\nただし大声で復唱してから。",
      "マラカスの中身はひまわりの種。\n曲の後半ほど音が小さくなる。"},
     {"Mango", "Maracas", "Festive", "Macaw",
      "These, he would like you to know,\nare his quiet everyday colors.",
      "Your secret is safe with him,\nonce he has repeated it, loudly.",
      "His maracas are filled with seeds.\nThey get quieter toward lunchtime."}},
    // 13
    {{"オオハシ", "コンガ", "おおらか", "オニオオハシ",
      "くちばしは時間どおりに着く。\n本人は少し遅れて着く。",
      "呼ばれて急に振り向くと\nとなりのシンバルも鳴らせる。",
      "タコスを見ると親近感がわく。\n形が似ているからだが、食べる。"},
     {"Paco", "Conga", "Big-hearted", "Toco toucan",
      "His beak always arrives on time.\nThe rest of him is a little late.",
      "By turning his head, he can also\nplay his neighbor's cymbal.",
      "He feels a kinship with tacos.\nIt's the shape. He eats them anyway."}},
    // 14
    {{"コソリ", "くさぶえ", "はずかしがり", "ミソサザイ",
      "めったに来ないと思われているが\n本当は草のかげまでは毎日来ている。",
      "体は小さいのに音はだれよりも大きい。\n毎回、本人がいちばんびっくりする。",
      "楽器は来る途中でつんでくる。\n名器ほど先にイモムシに食べられる。"},
     {"Thimble", "Grass flute", "Shy", "Wren",
      "Everyone thinks he rarely visits.\nHe gets as far as the hedge every day.",
      "So tiny, and yet so very loud.\nIt makes him jump every time.",
      "He picks his flute on the way here.\nCaterpillars get all the best ones."}},
    // 15
    {{"ホノカ", "ビブラフォン", "しょうじき", "ウソ",
      "森でいちばんの正直者なのに\n自己紹介は「ウソです」になってしまう。",
      "お花のステージが大好き。\n演奏のあと、つぼみが少し減っている。",
      "最後の音が消えるまで動かない主義。\nクリスタルのベッドだと朝になる。"},
     {"Rosie", "Vibraphone", "Honest", "Bullfinch",
      "She cannot tell even a tiny fib.\nHer cheeks go pink just planning one.",
      "She adores the flower stage.\nIt has fewer buds after each show.",
      "She waits for every note to fade.\nIn the crystal bed it takes till dawn."}},
    // 16
    {{"ニシキ", "しゃみせん", "いなせ", "オシドリ",
      "晴れ着の着つけに毎朝３時間かかる。\n来るのがまれなのはそのせい。",
      "バチはイチョウの葉にそっくり。\n秋になると毎日なくす。",
      "夫婦円満のひけつをよく聞かれる。\n答えは「家では弾かないこと」。"},
     {"Nishiki", "Shamisen", "Old-fashioned", "Mandarin duck",
      "Getting dressed takes him three hours,\nwhich is why you see him so seldom.",
      "His pick looks just like a ginkgo leaf.\nAutumn is a difficult time.",
      "His secret to a happy marriage:\nnever practice at home."}},
    // 17
    {{"ピーチク", "トイピアノ", "おしゃべり", "セキセイインコ",
      "３分の曲を弾く前に\n曲の紹介を２０分する。",
      "親友は鏡の中に住んでいる。\n気は合うが、いつも同時に話しだす。",
      "トイピアノと呼ぶと訂正される。\n彼の身長ではグランドピアノ。"},
     {"Chatter", "Toy piano", "Talkative", "Budgerigar",
      "His pieces last three minutes.\nHis introductions last twenty.",
      "His best friend lives in the mirror.\nThey keep interrupting each other.",
      "Please don't call it a toy.\nAt his height it is a concert grand."}},
    // 18
    {{"ロゼ", "サックス", "おとな", "ベニイロフラミンゴ",
      "サックスを選んだ理由は\n首の曲がり方に運命を感じたから。",
      "片足立ちはおしゃれのためではない。\nもう片方でこっそり拍を数えている。",
      "美しいピンク色は努力のたまもの。\nカナッペのエビだけ先に食べる。"},
     {"Scarlett", "Saxophone", "Sophisticated", "Flamingo",
      "She chose the saxophone\nbecause they have the same neck.",
      "Standing on one leg isn't a pose.\nThe other is secretly counting time.",
      "Staying this pink takes discipline:\nshe eats the shrimp off every canape."}},
    // 19
    {{"ハッチ", "ウクレレ", "せっかち", "ハチドリ",
      "のんびりしたくてウクレレを始めた。\n教則本は４秒で終わった。",
      "うしろ向きに飛べるのが自慢。\n忘れ物が多いので役に立っている。",
      "演奏中の鼻歌をよくほめられる。\n羽の音だとは言い出せずにいる。"},
     {"Zip", "Ukulele", "Restless", "Hummingbird",
      "He took up the ukulele to slow down\nand finished the course in a minute.",
      "He can fly backwards, which is handy,\nas he has always forgotten something.",
      "Everyone admires his humming.\nHe can't admit it's only his wings."}},
    // 20
    {{"アサヒ", "トランペット", "ねっけつ", "ニワトリ",
      "太陽は自分のラッパで昇ると信じている。\nくもりの日はみんなに謝ってまわる。",
      "かざみどりの台には決して乗らない。\n「あれは親せきの仕事だから」。",
      "本当は朝が苦手。\nひと吹きしたらソファで二度寝する。"},
     {"Reveille", "Trumpet", "Gung-ho", "Rooster",
      "He believes his trumpet lifts the sun.\nOn cloudy days he apologizes.",
      "He will not go near the weathercock.\n\"That's my cousin's line of work.\"",
      "He is not really a morning bird.\nOne fanfare, then back to the sofa."}},
    // 21
    {{"ペタン", "タップダンス", "きまじめ", "ペンギン",
      "タップを始めたきっかけは\n足もとの氷が冷たすぎたこと。",
      "いつも正装なので店員と間違われる。\n断れずに注文をとってしまう。",
      "実はかなりの寒がり。\nたき火の前の席はだれにもゆずらない。"},
     {"Tux", "Tap dance", "Earnest", "Penguin",
      "He discovered tap dancing\nby standing barefoot on the ice.",
      "Guests mistake him for the waiter.\nHe is too polite not to take the order.",
      "Don't tell the folks back home,\nbut he can't stand the cold."}},
    // 22
    {{"カンナ", "ハンドベル", "おっとり", "カンムリヅル",
      "ベルを鳴らすとお茶が出てくる家で育つ。\n今も演奏のたびに少し待ってしまう。",
      "みごとな金のかんむりは\n本人によると、ただの寝ぐせ。",
      "恩返しに布を織ろうとして挫折した。\n以来、赤いブランケットを尊敬している。"},
     {"Aurelia", "Handbell", "Genteel", "Crowned crane",
      "At home, ringing a bell brought tea.\nShe still looks around hopefully.",
      "That splendid golden crown\nis simply how she woke up.",
      "She once tried weaving a thank-you gift\nand has respected blankets ever since."}},
    // 23
    {{"コツコツ", "スネアドラム", "がんばりや", "アカゲラ",
      "ドアのノックがつい１６連打になる。\n開けてもらう前に穴があく。",
      "スティックを使うと知ったのは最近。\nそれまでに太鼓を９台だめにした。",
      "かたい木はもう仕事でたくさん。\n休みの日は青いクッションに顔をうめる。"},
     {"Rat-a-tat", "Snare drum", "Hardworking", "Great spotted woodpecker",
      "He cannot knock on a door\nwithout it turning into a solo.",
      "He went through nine drums\nbefore someone mentioned sticks.",
      "After a hard day at the tree, he likes\nto lie face down on the blue cushion."}},
    // 24
    {{"ヤツハ", "タンバリン", "びっくりや", "ヤツガシラ",
      "おどろくと頭の羽がぱっと開く。\nババ抜きで勝ったことがない。",
      "サプライズパーティーの準備が大好き。\nでも隠れるとシャラシャラ鳴る。",
      "たき火の番をよく頼まれる。\n頭がうちわにちょうどいいらしい。"},
     {"Hoopla", "Tambourine", "Excitable", "Hoopoe",
      "His crest pops up when he's excited.\nHe has never won a game of cards.",
      "He loves throwing surprise parties,\nbut he jingles when he hides.",
      "He is always asked to tend the fire.\nHis head makes an excellent fan."}},
    // 25
    {{"スズナ", "すず", "くいしんぼう", "ニシツノメドリ",
      "困ったような顔をしているが\n夕ごはんのことを考えているだけ。",
      "くちばしに小魚を１２匹ならべられる。\nクッキーだと１枚目で食べてしまう。",
      "着地はいつもでんぐり返し。\n鈴がいい音で鳴るので直す気はない。"},
     {"Muffin", "Jingle bells", "Peckish", "Atlantic puffin",
      "She isn't worried. That's just her face\nwhen she is thinking about dinner.",
      "She can carry twelve fish in her beak.\nWith cookies, her record is zero.",
      "Every landing ends in a somersault.\nIt's how she gets her best jingle."}},
    // 26
    {{"ヒスイ", "クラリネット", "いちず", "カワセミ",
      "曲の入りは絶対にはずさない。\n狙いをさだめて頭から飛びこむ。",
      "ときどき音がぶくぶく言う。\n楽器を持ったまま漁に出たせい。",
      "「青い宝石」と呼ばれているが\n本当はピンクが好きだと言い出せない。"},
     {"Jade", "Clarinet", "Single-minded", "Kingfisher",
      "She never misses an entrance.\nShe takes aim and dives in headfirst.",
      "If her low notes sound a bit bubbly,\nshe has been fishing with it again.",
      "Everyone raves about her lovely blue.\nHer favorite color is pink."}},
    // 27
    {{"コガネ", "オーボエ", "こだわりや", "ゴシキヒワ",
      "音合わせの「ラ」は彼の担当。\n風鈴にも、やかんにも合わせさせる。",
      "リードを削るのに６日かける。\n７日目に、やっぱり前のを使う。",
      "顔が赤いのは生まれつきだと言うが\n息つぎを忘れているだけかもしれない。"},
     {"Thistle", "Oboe", "Particular", "Goldfinch",
      "The whole band tunes to his A.\nHe is still working on the kettle.",
      "He spends six days carving a reed.\nOn the seventh he uses the old one.",
      "He says his face was always red.\nNobody has seen him stop for breath."}},
};

// Chinese and French are unfinished: they cover the first birds only, and French has no names.
struct Unfinished {
  // Both names come first and then the instruments, unlike Profile, where a name is followed
  // directly by its instrument. BuildTexts therefore picks the fields by name when it makes a
  // profile. Traditional and simplified script are given separately even where they agree, as in
  // row 5, because neither language falls back on the other.
  std::string_view nameTW, nameCN, instrumentTW, instrumentCN, instrumentFR;
};

// Rows go by bird number from 0 without gaps, and the array takes its length from them. With these
// 14 rows, birds 0 to 13 are covered; a row appended at the end serves bird 14 and moves the start
// of the filler to bird 15, with no count to adjust. A bird further on cannot be added before
// those in between.
constexpr Unfinished kUnfinished[] = {
    {"藍山雀", "蓝山雀", "木琴", "木琴", "Xylophone"},
    {"長尾山雀", "长尾山雀", "短笛", "短笛", "Piccolo"},
    {"歐歌鶇", "欧歌鸫", "主唱", "主唱", "Vocal"},
    {"斑鳩", "斑鸠", "口琴", "口琴", "Harmonica"},
    {"知更鳥", "知更鸟", "小提琴", "小提琴", "Violon"},
    {"戴菊", "戴菊", "長笛", "长笛", "Flûte"},
    {"松鴉", "松鸦", "吉他", "吉他", "Guitare"},
    {"奇異鳥", "几维鸟", "哨子", "哨子", "Sifflet"},
    {"天鵝", "天鹅", "豎琴", "竖琴", "Harpe"},
    {"倉鴞", "仓鸮", "陶笛", "陶笛", "Ocarina"},
    {"綠頭鴨", "绿头鸭", "低音提琴", "低音提琴", "Contrebasse"},
    {"蒼鷺", "苍鹭", "大提琴", "大提琴", "Violoncelle"},
    {"金剛鸚鵡", "金刚鹦鹉", "沙鈴", "沙锤", "Maracas"},
    {"巨嘴鳥", "巨嘴鸟", "康加鼓", "康加鼓", "Conga"},
};
// Stands in for every bird past the end of kUnfinished, now 14 to 27, so in Chinese and French
// these birds all read alike. The Chinese names say that the name is still being thought up. The
// instrument is a grass flute, which is what bird 14 plays in kBirds.
constexpr Unfinished kFiller{"名字還在想呢", "名字还在想呢", "草笛", "草笛", "Flûte de gazon"};
// clang-format on

std::vector<CharaDataText> BuildTexts() {
  // All languages exist from the start with empty columns, so the helper below can write by index.
  // A language added to eLocaleLanguage gets its entry here by itself, but its columns stay empty
  // until the loop puts something into them.
  std::vector<CharaDataText> texts(kLanguageCount);
  // The index goes into kBirds and into the columns alike. It has to stay below both kCharaCount
  // and the 50 entries of a column; entries 28 to 49 are not written and remain empty.
  for (int id = 0; id < kCharaCount; ++id) {
    // Writes one profile into the columns of one language at the current bird's index. It captures
    // by reference and so changes texts itself. The profile may be a temporary made in the call,
    // since everything is copied out of it before the call returns.
    const auto put = [&](eLocaleLanguage language, const Profile& profile) {
      // The enum value doubles as the index of the outer table, which is why LENGTH must not be
      // passed. The reference matters: a copy would take the texts and be thrown away.
      CharaDataText& text = texts[static_cast<int>(language)];
      // Assigning a view to a string copies its characters, so the finished table owns its text
      // and does not depend on the rows.
      text.Name[id] = profile.name;
      text.Gakki[id] = profile.instrument;
      text.Personality[id] = profile.personality;
      text.Kind[id] = profile.species;
      // Each secret has a threshold of its own in CharaData, from Secret1StartNum to
      // Secret3StartNum. The order within a profile thus decides how long a bird must have stayed
      // before a text can come up.
      text.Secret1[id] = profile.secret1;
      text.Secret2[id] = profile.secret2;
      text.Secret3[id] = profile.secret3;
    };
    // Bird 13 still has a row, the last one; bird 14 is the first to take the filler. std::ssize
    // gives a signed length, so the comparison with the int does not mix signs. Both choices are
    // lasting objects, so the reference binds to one of them without a copy.
    const Unfinished& rest = id < std::ssize(kUnfinished) ? kUnfinished[id] : kFiller;
    // Both complete languages are taken from the same row, which keeps a bird's Japanese and
    // English texts under one number.
    put(eLocaleLanguage::JP, kBirds[id].japanese);
    put(eLocaleLanguage::EN, kBirds[id].english);
    // Only name and instrument are given, so the remaining five fields are empty views. They still
    // overwrite their columns, with empty text, and the picture book has no personality, species
    // or secrets in this language.
    put(eLocaleLanguage::TW, {rest.nameTW, rest.instrumentTW});
    put(eLocaleLanguage::CN, {rest.nameCN, rest.instrumentCN});
    // The name comes first in Profile, so its place has to be filled for the instrument to land in
    // the second field.
    put(eLocaleLanguage::FR, {"", rest.instrumentFR});
  }
  return texts;
}

}  // namespace

// The first index is the language and the second, inside a column, the bird's text number: entry 1
// of the list, Gakki[4], is "Violin". As the strings cannot be built in a constant initializer,
// only the builder is named here.
constinit const Table<CharaDataText> CharaDataTextSet::CharaDataTextList{BuiltOnce<BuildTexts>};

}  // namespace Qb::Kivo
