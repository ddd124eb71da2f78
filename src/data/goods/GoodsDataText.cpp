/*
 * Lays out the names and descriptions of goods, foods and items by language and then by text ID.
 * The literal tables run the other way, by ID with the languages inside each row, and Assemble
 * turns them round: it starts from columns of empty strings, has NameTexts put in the names, then
 * copies the two descriptions of each ID into place. Foods and items pass through one more step,
 * which marks nameless IDs in Japanese. A description's text ID has to lie below the column length
 * of its list, or building that list throws.
 */
#include "data/goods/GoodsDataText.h"

#include <algorithm>

#include "data/NameTexts.h"
#include "data/goods/GoodsData.h"

namespace Qb::Kivo {
namespace {

// Longer than the goods list: kGoodsCount is 35, so entries 35 to 49 stay empty in every language.
// Goods use their own ID as TextID and so reach only 0 to 34. Goods with an ID of 50 or more would
// need this raised first, because Assemble throws on a description beyond the column.
constexpr int kGoodsTextCount = 50;

// At most three lines: 17 characters each in Japanese, 37 in English.
struct Description {
  // A language left out of a row gets a Description without strings, which makes both this and
  // owned empty.
  std::string_view shop{};
  // Falls back to the shop text when a row gives just one string, as the Japanese and English of
  // goods 1 do. Members are initialized in the order of their declaration, so shop has to stay
  // above owned for this to read a finished value.
  std::string_view owned = shop;
};

// Holds the texts of one ID or of a run of neighboring IDs. byLanguage is filled by position, in
// the same order as the name rows: Japanese, English, traditional Chinese, simplified Chinese,
// French. Languages can be dropped only from the end of a row; one missing in the middle needs an
// empty pair of braces, or those after it slip into the wrong language.
struct DescriptionRow {
  int textID;
  Description byLanguage[kLanguageCount];
  // Takes its default from textID, which therefore has to be declared first. A value below textID
  // would make Assemble skip the row without an error.
  int sharedUpTo = textID;  // the last id that reads the same
};

// clang-format off
constexpr NameRow kGoodsNames[] = {
    {0, {"わらのクッション", "Straw cushion", "稻草坐墊", "稻草坐垫", "Coussin de paille"}},
    {1, {"クッション(ピンク)", "Pink cushion", "坐墊(粉紅)", "坐垫(粉红)", "Coussin rose"}},
    {2, {"クッション(ブルー)", "Blue cushion", "坐墊(藍)", "坐垫(蓝)", "Coussin bleu"}},
    {3, {"クッション(グリーン)", "Green cushion", "坐墊(綠)", "坐垫(绿)", "Coussin vert"}},
    {4, {"わらのソファ", "Straw sofa", "稻草沙發", "稻草沙发", "Canapé de paille"}},
    {5, {"もっちりクッション", "Sticky cushion", "麻糬坐墊", "糯米团坐垫", "Coussin moelleux"}},
    {6, {"ゆったりソファ", "Comfortable sofa", "舒適沙發", "舒适沙发", "Canapé confortable"}},
    {7, {"まったりソファ", "Relaxing sofa", "悠閒沙發", "悠闲沙发", "Canapé de détente"}},
    {8, {"ワッフルクッション", "Waffle cushion", "鬆餅坐墊", "华夫饼坐垫", "Coussin gaufre"}},
    {9, {"ウッド風ナチュラルベッド", "Wood-style bed", "原木風小床", "原木风小床", "Lit façon bois"}},
    {10, {"たまごベッド", "Egg bed", "蛋殼床", "蛋壳床", "Lit en œuf"}},
    {11, {"クリスタルなベッド", "Crystal bed", "水晶床", "水晶床", "Lit de cristal"}},
    {12, {"とまり木", "Perch", "棲木", "栖木", "Perchoir"}},
    {13, {"トライアングルのとまり木", "Triangle perch", "三角鐵棲木", "三角铁栖木", "Perchoir à triangle"}},
    {14, {"ウッドチャイムのとまり木", "Wood chime perch", "木風鈴棲木", "木风铃栖木", "Perchoir à lames"}},
    {15, {"ツリーチャイムのとまり木", "Wind chime perch", "音樹棲木", "音树栖木", "Perchoir à carillon"}},
    {16, {"たき火台", "Fire pit", "營火台", "篝火台", "Brasero"}},
    {17, {"丸太のステージ", "Stump stage", "樹樁舞台", "树桩舞台", "Scène en rondin"}},
    {18, {"お花のステージ", "Flower stage", "花朵舞台", "花朵舞台", "Scène fleurie"}},
    {19, {"メタルなステージ", "Metal stage", "金屬舞台", "金属舞台", "Scène métal"}},
    {20, {"ライトのステージ", "Light stage", "燈光舞台", "灯光舞台", "Scène illuminée"}},
    {21, {"落ち葉の山(黄)", "Leaf piles(yellow)", "落葉堆(黃)", "落叶堆(黄)", "Feuilles jaunes"}},
    {22, {"落ち葉の山(茶)", "Leaf piles(brown)", "落葉堆(褐)", "落叶堆(褐)", "Feuilles brunes"}},
    {23, {"ブランケット(ピンク)", "Pink Blanket", "毛毯(粉紅)", "毛毯(粉红)", "Couverture rose"}},
    {24, {"ブランケット(ブルー)", "Blue Blanket", "毛毯(藍)", "毛毯(蓝)", "Couverture bleue"}},
    {25, {"ブランケット(オレンジ)", "Orange Blanket", "毛毯(橙)", "毛毯(橙)", "Couverture orange"}},
    {26, {"ブランケット(レッド)", "Red Blanket", "毛毯(紅)", "毛毯(红)", "Couverture rouge"}},
    {27, {"おたのしみセット", "Fun Gifts", "歡樂派對組", "欢乐派对套装", "Pochette-surprise"}},
    {28, {"とりの巣ベッド(白)", "Bird’s Nest Bed(Cream)", "鳥巢床(白)", "鸟巢床(白)", "Lit-nid crème"}},
    {29, {"とりの巣ベッド(緑)", "Bird’s Nest Bed(Olive)", "鳥巢床(綠)", "鸟巢床(绿)", "Lit-nid olive"}},
    {30, {"ハートのバルーン(ピンク)", "Heart balloon(Pink)", "愛心氣球(粉紅)", "爱心气球(粉红)", "Ballon cœur rose"}},
    {31, {"ハートのバルーン(ブルー)", "Heart balloon(Blue)", "愛心氣球(藍)", "爱心气球(蓝)", "Ballon cœur bleu"}},
    {32, {"かざみどりの台", "Weathercock", "風向雞台座", "风向标底座", "Girouette"}},
    {33, {"ドーナツクッション(ﾌﾟﾚｰﾝ)", "Donut cushion(plain)", "甜甜圈坐墊(原味)", "甜甜圈坐垫(原味)", "Coussin donut nature"}},
    {34, {"ケープ", "Cape", "披風", "披风", "Cape"}},
};

// Shop text of both balloons, goods 30 and 31, whose owned texts differ. sharedUpTo cannot express
// that, because it repeats both texts of a row for the whole run of IDs.
constexpr std::string_view kBalloonJP =
    "ふわふわゆれるハートのバルーン。\n言葉にできない気持ちのかわりに。\nくちばしでつつくのは厳禁です。";
// Names no color, like the Japanese text, because it has to fit the pink balloon as well as the
// blue one.
constexpr std::string_view kBalloonEN =
    "A floating heart, for feelings\ntoo big to put into song.\nKeep away from pointy beaks.";

// The rows stop after English, so the other three languages have names for these goods but empty
// descriptions. IDs 24 to 26 have no row of their own: row 23 reaches up to 26 and serves all four
// blankets, which is why its text must not single out one color. A separate row for one of them
// has to come after row 23, since Assemble works from top to bottom and would otherwise overwrite
// it.
constexpr DescriptionRow kGoodsDescriptions[] = {
    { 0, {{"職人が丹精込めて編み上げた\nクッション。通気性抜群なので\n夏場でも羽が蒸れません。",
           "均一に編まれたワラ製クッション。\n弾力性はひかえめですが、長時間\n座っても疲れません。"},
          {"Handmade cushion by craftsmen.\nExcellent air permeability and\nfeathers do not get stuffy.",
           "Uniformly woven straw cushion.\nLess fatigue even after sitting\nfor long periods of time."}}},
    { 1, {{"ピンクのラウンドクッション。\n落ち着く色合いが人気の一品です。"},
          {"Pink round cushion.\nThe soothing color is\na popular choice."}}},
    { 2, {{"ブルーのラウンドクッション。\nぬれずに水浴び気分を味わえます。"},
          {"A round cushion in rippling blue.\nAll the pleasure of a birdbath,\nwith none of the drying off."}}},
    { 3, {{"グリーンのラウンドクッション。\n芝生と違って朝露でぬれません。"},
          {"A round cushion in fresh green.\nJust like sitting on the lawn,\nminus the morning dew."}}},
    { 4, {{"お日さまの匂いがするわらのソファ。\n大きな鳥も羽をのばせる広さです。\n巣材のお持ち帰りはご遠慮ください。",
           "座るたびにカサカサと鳴る、昔なが\nらのソファ。どんぐりが出てきたら\nたぶん誰かの忘れ物です。"},
          {"A roomy sofa that smells of sunshine.\nGuests are kindly asked not to take\nany of it home for their nests.",
           "It rustles whenever someone sits.\nAny acorns you find down the back\nare probably spoken for."}}},
    { 5, {{"つきたてのおもちのような座り心地。\n小さな鳥ほど深くしずみます。\n予定のある日にはおすすめしません。",
           "一度座ると立ち上がれないと評判。\nへこみの形を見れば\nさっきまで誰がいたか分かります。"},
          {"As soft as a freshly made rice cake.\nNot recommended for birds\nwith somewhere else to be.",
           "Easy to get into, hard to leave.\nYou can tell who was here last\nby the shape of the dent."}}},
    { 6, {{"長い脚も長い尾羽もおさまる\nゆとりの設計。背の高いお客さまの\nご要望から生まれました。",
           "立ったまま眠る派の鳥たちにも\n座ることの良さを伝えた名品。\nひじかけは羽かけとしてどうぞ。"},
          {"Room for long legs and longer tails.\nDesigned at the polite request\nof our taller customers.",
           "Has won over even those birds\nwho swore by sleeping standing up.\nThe armrests work for wings, too."}}},
    { 7, {{"ソファ職人の自信作、ＤＸ仕様。\nどんなに早起きの鳥でも\n二度寝のしあわせに目覚めます。",
           "ここに座った鳥の演奏は\n心なしかテンポがゆっくりに。\n急ぎの用事は先にすませましょう。"},
          {"Our deluxe model. One sitting,\nand even the early bird decides\nthat the worm can wait.",
           "Tunes played from this sofa\nseem a little slower than usual.\nNobody has complained."}}},
    { 8, {{"美味しそうな香りが漂うクッション\n「コーン」や「ウエハース」など\n様々な呼び方があります。",
           "こんがり焼き色のサクサク風生地。\n食べられませんと書いてあるのに\nふちにくちばしの跡があります。"},
          {"Delicious looking cushions.\nSome call them [cones] or\n[wafers].",
           "Golden, crisp-looking and clearly\nlabeled as not for eating.\nPlease ignore the beak marks."}}},
    { 9, {{"楽器職人が仕立てた、木のぬくもり\nあふれるベッド。演奏すると、やわ\nらかな響きが広がります。"},
          {"Built by a violin maker who wanted\na change. Music played in this bed\ncomes out with a warm, woody echo."}}},
    {10, {{"だれもが一度は住んでいた\nあの懐かしい形を再現しました。\n殻の中では音がよく響きます。",
           "入るとなぜか落ち着くベッド。\n出るときに内側からつつかないよう\nお客さまにお伝えください。"},
          {"The studio apartment where\nevery bird started out.\nLovely acoustics, as you may recall.",
           "Strangely familiar, and so cozy.\nPlease remind your guests that\nthey need not peck their way out."}}},
    {11, {{"月の光を集めたようなベッド。\nひとつの音が、きらきらと\nいつまでも響きわたります。",
           "ひんやり透きとおった、あこがれの\nベッド。小さな寝言も大ホールの演\n奏会のように響きます。"},
          {"A bed that seems cut from moonlight.\nEvery note played here\nhangs sparkling in the air.",
           "Cool, clear and wonderfully resonant.\nEven a very small snore\nsounds like a cathedral choir."}}},
    {12, {{"鳥の家具といえば、やっぱりこれ。\nにぎり心地だけを追い求めて\n枝選びに三年かけました。",
           "シンプルなデザインのとまり木。\n鳥が百羽乗っても大丈夫…………\n……………………………らしい。"},
          {"You cannot beat a classic.\nOur buyer spent three years\nfinding exactly the right stick.",
           "Simple design perching tree.\nIt is said to be safe even if a\nhundred birds get on it. Maybe."}}},
    {13, {{"とまれて、鳴らせる三角形。\n鳥がいると、曲のいいところで\nチーンと澄んだ音をそえます。",
           "出番は少なくても目立つ楽器。\nとまった鳥はみんな\n少し得意げな顔になります。"},
          {"Part seat, part instrument.\nWith a bird aboard, it adds a bright\nting at just the right moment.",
           "It only knows one note,\nbut whoever sits here looks\nvery pleased to have played it."}}},
    {14, {{"木のチャイムをつるしたとまり木。\n鳥がとまると、曲に合わせて\nカラコロと森の音がします。",
           "長さの違う木が奏でる素朴な音色。\nキツツキのお客さまは\nどうぞお手やわらかに♪"},
          {"A perch hung with wooden chimes.\nWhen a bird settles in, it joins\nthe tune with a mellow clatter.",
           "Each piece of wood has its own note.\nWoodpeckers are asked\nnot to retune them."}}},
    {15, {{"流れ星のような音がするとまり木。\n鳥がとまると、曲の合間を\nシャラランと飾ってくれます。",
           "尾羽がふれるだけできらめく音色。\nただ座りなおしただけでも\n魔法を使ったように聞こえます。"},
          {"It sounds like a shooting star.\nWith a bird on it, it sprinkles\na shimmer between the phrases.",
           "One brush of a tail sets it ringing.\nEven shifting in your seat\nsounds like casting a spell."}}},
    {16, {{"ゆれる炎を囲めば、自然と\n一曲はじめたくなるものです。\n寒がりのお客さまにも大好評。",
           "パチパチはぜる音も伴奏のうち。\n暖まるときは、尾羽の位置に\nくれぐれもご注意ください。"},
          {"Nothing starts a singalong\nlike a crackling fire. A favorite\nwith guests who feel the cold.",
           "The crackle keeps surprisingly\ngood time. Please mind your\ntail feathers when turning around."}}},
    {17, {{"大きな丸太を使った森の特設舞台。\n年輪の数だけ、鳥たちの歌を\n聴いてきたベテランです。",
           "足ぶみがよく響く木のステージ。\n年輪のまんなかに立てば\nだれでも今日の主役です。"},
          {"Every great career starts somewhere.\nThis stump has heard a year\nof birdsong for each of its rings.",
           "A solid stage for stamping feet.\nStand in the middle of the rings\nand strike your best pose."}}},
    {18, {{"花束をもらうのが待ちきれない\nそんな演奏家のためのステージ。\nはじめから満開でお迎えします。",
           "甘い香りに包まれて演奏すれば\n気分はすっかり春の妖精♪\n最前列はミツバチの予約席です。"},
          {"For performers who cannot wait\nuntil the end of the show\nto be given their flowers.",
           "Sweet music, sweeter scent ♪\nThe front row is reserved\nfor the bees."}}},
    {19, {{"鋼の輝きがまぶしい硬派な舞台。\nおとなしいあの鳥の\n意外な一面が見られるかも。",
           "立つと首をふりたくなるステージ。\nハトのお客さまは\nふだんどおりで大丈夫です。"},
          {"Cold steel for hot licks.\nIt is always the quiet birds\nwho turn out to love it most.",
           "Something about it makes you\nwant to bang your head.\nDoves may simply walk as usual."}}},
    {20, {{"まばゆい光が演奏家を照らします。\n羽の一枚一枚まで輝いて見える\nあこがれの大舞台です。",
           "照明を浴びれば、だれもがスター。\n朝と間違えて鳴きだす鳥も\nときどきいます。"},
          {"The big time, at last!\nDazzling lights bring out the shine\nin every last feather.",
           "Under these lights, anyone is a star.\nNow and then a guest mistakes\nthem for the sunrise."}}},
    {21, {{"きれいな黄色の葉だけを\n一枚ずつ選んで積み上げました。\n小さな鳥はもぐって遊べます。",
           "秋の日だまりを集めたような山。\nときどき勝手に動くのは\n中にだれかいるからです。"},
          {"Only the finest golden leaves,\npicked and piled one at a time.\nSmall birds can dive right in.",
           "A heap of autumn sunshine.\nIf it moves on its own,\nthere is somebody in it."}}},
    {22, {{"よく乾いたカサカサの落ち葉。\n掃除の途中に見えますが\nれっきとした商品です。",
           "踏むといい音がする落ち葉の山。\n茶色い鳥が座っていることがあるので\n掃く前にひと声かけましょう。"},
          {"Crisp, dry and wonderfully crunchy.\nIt may look like unfinished sweeping,\nbut we assure you it is furniture.",
           "Brown birds blend in beautifully.\nPlease say hello\nbefore you reach for the rake."}}},
    {23, {{"羽毛にも負けないあたたかさ。\nくるまった鳥の姿が見たくて\n色違いでそろえる方も多い一枚です。",
           "ふんわり軽いブランケット。\nちょっと羽織るだけのつもりが\nみんな帰るまでくるまっています。"},
          {"Warmer than feathers alone.\nMany buy every color, just to see\nthe birds all bundled up.",
           "Light, soft and hard to give back.\nGuests borrow it for a moment\nand wear it until they leave."}}, /*sharedUpTo=*/26},
    {27, {{"帽子にクラッカー、贈り物の箱。\nパーティーに必要なものが全部入り。\nお祝いの理由だけご用意ください。",
           "今日はきっと、どこかの誰かの\nたまごが割れた記念日。\n箱の中身は開けてのお楽しみ♪"},
          {"Hats, crackers, presents—everything\na party needs in one bundle.\nJust add something to celebrate.",
           "Every day is the day\nthat somebody, somewhere, hatched.\nThat is reason enough for a hat."}}},
    {28, {{"やわらかな枝で丸く編んだベッド。\n「実家より実家らしい」と\n巣立った鳥たちに評判です。",
           "体にぴったり沿う、まあるい寝床。\n座るとつい口を開けて\nごはんを待ってしまうそうです。"},
          {"Woven round from the softest twigs.\nJust like Mother used to make,\nonly without the siblings.",
           "So much like home that guests\ncatch themselves opening their beaks\nand waiting to be fed."}}},
    {29, {{"若葉の香りを編みこんだベッド。\n「森の隠れ家」をテーマに\n落ち着いた緑色で仕上げました。",
           "木々にとけこむ緑色の寝床。\nあまりによくなじむので\n置いた場所を忘れないでください。"},
          {"A nest with fresh leaves woven in,\nfor birds who like to get away\nfrom it all without going far.",
           "It blends into the forest so well\nthat you may want to make a note\nof where you put it."}}},
    {30, {{kBalloonJP,
           "ときめきでふくらんだピンクの風船。\nとなりで演奏すると\nどんな曲もラブソングになります。"},
          {kBalloonEN,
           "Pink, and full to bursting.\nAny tune played beside it\ncomes out as a love song."}}},
    {31, {{kBalloonJP,
           "さわやかな空色のハートの風船。\n羽ばたかずに浮いていられるので\n鳥たちから尊敬されています。"},
          {kBalloonEN,
           "A heart as blue as a clear day.\nThe birds respect it deeply:\nit stays up without flapping."}}},
    {32, {{"あこがれの”かざみどり”に\nだれでもなれる専用の台。\n風の向くまま、くるくるどうぞ♪",
           "本物の鳥は付属しておりません。\n示す方角は、風向きよりも\nごはんの場所に左右されます。"},
          {"Ever dreamed of being a weathercock?\nStep up, hold very still\nand go wherever the wind turns you ♪",
           "Full-size bird not included.\nIt tends to point less at the wind\nthan at the food."}}},
    {33, {{"あきのこないプレーン味の見た目。\nまんなかの穴は、小さな鳥が\nすっぽりおさまる大きさです。",
           "穴があったら入りたい鳥に大人気。\nしっぽだけ出ているときは\nそっとしておいてあげましょう。"},
          {"Plain, plump and sugar-free.\nThe hole in the middle is exactly\none small bird wide.",
           "Small birds cannot resist the hole.\nIf you see only a tail sticking out,\nall is well."}}},
    {34, {{"肩にかけるだけで気分は大演奏家。\nステージ衣装にもおすすめです。\nなくても空は飛べます。",
           "ひるがえすと格好いいケープ。\n羽織った鳥はみんな\nうしろ姿を見せたがります。"},
          {"Turns any bird into a maestro.\nNot required for flight,\nbut it certainly helps the look.",
           "Made for swishing.\nWhoever puts it on will find\nan excuse to show you the back."}}},
};

// Covers the live foods, IDs 0 to 4. A name here does not put a food on offer, as BuildGohan
// decides that by kLiveGohanCount; a sixth food needs that count, its entry in kGohanSteps and its
// texts changed together.
constexpr NameRow kGohanNames[] = {
    {0, {"スティックビスケット", "Stick Biscuits", "餅乾棒", "饼干棒", "Bâtonnets biscuités"}},
    {1, {"野菜スティック", "Vegetables sticks", "蔬菜棒", "蔬菜条", "Bâtonnets de légumes"}},
    {2, {"ナッツのクッキー", "Nuts Cookies", "堅果餅乾", "坚果曲奇", "Cookies aux noix"}},
    {3, {"カナッペ", "Canape", "法式小點", "法式小点", "Canapés"}},
    {4, {"タコス", "Tacos", "塔可餅", "塔可饼", "Tacos"}},
};

// Each language decides for itself whether it has one text or two. Food 1 has a single Japanese
// string, so the shop and the goods screen show the same words, but two English ones, so there
// they differ. Unlike the goods, the foods are described in all five languages.
constexpr DescriptionRow kGohanDescriptions[] = {
    { 0, {{"黄金色の焼き色が美しい焼き菓子。\nしっかり焼き上げたビスケットは\n長期間保存することができます。",
           "小さく砕いたものは携帯にも便利。\nガリっとした触感の大粒の塩が\n味のアクセントになっています。"},
          {"Baked goods with a golden brown\ncolor. A well-baked cookie can be\nstored for a long time.",
           "A light meal that is easy to\ncarry around. The large grains\nof salt accentuate the flavor."},
          {"烤得金黃酥脆的餅乾棒。\n耐放又方便攜帶，\n大顆鹽粒是美味的祕訣。"},
          {"烤得金黄酥脆的饼干棒。\n耐放又方便携带，\n大颗盐粒是美味的秘诀。"},
          {"Des biscuits dorés à point,\nqui se gardent longtemps,\nrelevés d’un grain de gros sel."}}},
    { 1, {{"朝どれ野菜をついばみやすい細さに。\nポリポリという軽快な音で\n食事中もリズムの練習ができます。"},
          {"Picked this morning and cut\nto fit the beak. A fresh choice\nfor birds watching their figures.",
           "So crisp that lunch doubles\nas rhythm practice. Not to be\nconfused with drumsticks."},
          {"清晨現採的蔬菜，\n切成方便啄食的細條。\n邊吃還能邊練習節奏。"},
          {"清晨现摘的蔬菜，\n切成方便啄食的细条。\n边吃还能边练习节奏。"},
          {"Cueillis du matin, taillés pour\nle bec, et si croquants qu’on\ntravaille son rythme en mangeant."}}},
    { 2, {{"森の木の実がごろごろ入った\n香ばしいクッキー。殻を割る手間が\nないので小さな鳥に大人気です。"},
          {"Packed with nuts from the forest,\nall shelled in advance.\nLittle birds come a long way for one.",
           "The smell carries to the treetops.\nNo need to sweep up afterwards:\nthere has never been a crumb left."},
          {"滿滿都是森林裡的堅果。\n不必自己剝殼，\n深受小型鳥兒的喜愛。"},
          {"满满都是森林里的坚果。\n不用自己剥壳，\n深受小型鸟儿的喜爱。"},
          {"Pleins de noix de la forêt,\ndéjà décortiquées. Les petits\noiseaux n’en laissent pas une miette."}}},
    { 3, {{"彩り豊かな、ひとくちのごちそう。\n舌のこえたお客さまも\nすまし顔でおかわりします。"},
          {"Dainty bites with colorful toppings.\nJust the thing for guests\nwith long necks and high standards.",
           "It is polite to take only one.\nElegant birds take only one\na great many times."},
          {"色彩繽紛的一口美食。\n再挑嘴的客人，\n也會若無其事地多拿一個。"},
          {"色彩缤纷的一口美食。\n再挑剔的客人，\n也会若无其事地多拿一个。"},
          {"De fines bouchées colorées.\nLes oiseaux distingués n’en prennent\nqu’une, mais très souvent."}}},
    { 4, {{"具だくさんでボリューム満点。\nスパイスの香りにさそわれて\n遠い国の鳥もやってきます。"},
          {"Generously filled and gently spiced.\nThe aroma brings in birds\nfrom very far away.",
           "A feast that lasts all day.\nNo one has yet found a tidy way\nto eat one with a beak."},
          {"餡料豐富，份量十足。\n香料的氣味，\n連遠方的鳥兒都會被吸引。"},
          {"馅料丰富，分量十足。\n香料的气味，\n连远方的鸟儿都会被吸引。"},
          {"Bien garnis et un peu épicés.\nLeur parfum attire des oiseaux\nvenus de très loin."}}},
};

// The IDs jump from 1 to 18 and are the same four that ItemKind gives a live kind. Entries 2 to 17
// get no name from here, so they end up as dashes in Japanese and empty in the other languages.
constexpr NameRow kItemNames[] = {
    {0, {"とりぶえ", "Whistle", "鳥笛", "鸟笛", "Sifflet"}},
    {1, {"バードコール", "Birdcall", "喚鳥器", "唤鸟器", "Appeau"}},
    {18, {"虹色の羽へ交換", "Rainbow feather", "兌換彩虹羽毛", "兑换彩虹羽毛", "Plume arc-en-ciel"}},
    {19, {"通常の羽へ交換", "Feather", "兌換普通羽毛", "兑换普通羽毛", "Plume"}},
};

// The two exchange texts spell out numbers that the shop's rows also hold, and nothing ties them
// together in code. Item 18 promises 5 rainbow feathers for 500 normal ones, as shop row 5 has it,
// and item 19 promises 500 normal feathers for 10 rainbow ones, as in row 6. A change of rate has
// to be made in both places and in both languages.
constexpr DescriptionRow kItemDescriptions[] = {
    { 0, {{"ひと吹きすると、近くにいる鳥が\n広場へ遊びに来てくれる笛。\n空いたグッズがあるときにどうぞ。"},
          {"One toot invites a nearby bird\nto the square. Make sure there is\nsomewhere free for it to sit."},
          {"輕輕一吹，\n附近的鳥兒就會來廣場玩。\n請先準備好空位。"},
          {"轻轻一吹，\n附近的鸟儿就会来广场玩。\n请先准备好空位。"},
          {"Un coup de sifflet, et un oiseau\ndes environs vient vous voir.\nGardez-lui une place libre."}}},
    { 1, {{"ひねるとさえずりそっくりの音が\n鳴り、鳥を呼びよせる道具。\n何と言っているのかは不明です。"},
          {"Give it a twist and it chirps,\nand a bird comes to see who spoke.\nNobody knows what it is saying."},
          {"轉一轉就會發出鳥鳴聲，\n把鳥兒吸引過來。\n沒人知道它在說什麼。"},
          {"转一转就会发出鸟鸣声，\n把鸟儿吸引过来。\n没人知道它在说什么。"},
          {"Tournez-le, il gazouille,\net un oiseau vient voir qui parle.\nNul ne sait ce qu’il raconte."}}},
    {18, {{"通常の羽500枚を\n虹色の羽5枚へ交換します。"},
          {"Exchange 500 normal feathers\nfor 5 rainbow feathers."}}},
    {19, {{"虹色の羽10枚を\n通常の羽500枚へ交換します。"},
          {"Exchange 10 rainbow feathers\nfor 500 normal feathers."}}},
};
// clang-format on

std::vector<GoodsDataText> Assemble(int length, std::span<const NameRow> names,
                                    std::span<const DescriptionRow> descriptions) {
  // The columns get their full length here because at() below checks the index but does not grow a
  // vector. The length has to be greater than the highest text ID: items need 20 for ID 19.
  const std::vector<std::string> blank(length);
  // Has to run before the loop, which writes into the entries returned here, one per language. The
  // three blanks stand for Name, ShopInfo and GoodsInfo, so an ID without a row keeps empty texts
  // instead of lacking an entry.
  auto texts = NameTexts(names, GoodsDataText{blank, blank, blank});
  // Rows are applied in table order, so where two of them cover the same ID the later one wins.
  for (const DescriptionRow& row : descriptions) {
    // Goes through every language, even for rows that give only two. The languages left out hold
    // empty texts, so writing them clears the entry; a later row for an ID replaces the earlier
    // one as a whole, not language by language.
    for (int language = 0; language < kLanguageCount; ++language) {
      // The upper end is included. Row 23 with sharedUpTo 26 writes entries 23, 24, 25 and 26,
      // while a row without sharedUpTo writes its own ID once.
      for (int id = row.textID; id <= row.sharedUpTo; ++id) {
        // The assignment copies the characters into the column's own string, so the finished lists
        // do not depend on the views in the literal tables. at() turns a text ID outside the
        // column into std::out_of_range, where plain indexing would write past the end.
        texts[language].ShopInfo.at(id) = row.byLanguage[language].shop;
        texts[language].GoodsInfo.at(id) = row.byLanguage[language].owned;
      }
    }
  }
  // Languages are the outer index and IDs the inner one from here on, the reverse of the literal
  // tables.
  return texts;
}

// Only Japanese marks the foods and items that are not on offer.
std::vector<GoodsDataText> WithInactiveMarked(std::vector<GoodsDataText> texts) {
  // Goes by the name alone and does not look at GoodsData::Type, so a live food or item whose
  // Japanese name was forgotten would be marked as well. Foods 5 to 14 and items 2 to 17 get the
  // dashes; their descriptions stay empty. The enum's value serves as the index, so it has to
  // agree with the position of Japanese in the rows.
  std::ranges::replace(texts[static_cast<int>(eLocaleLanguage::JP)].Name, "", "---");
  return texts;
}

// Skips the marking, so the spare entries 35 to 49 are empty in Japanese too. Code that looks for
// dashes to spot an unused ID would miss these.
std::vector<GoodsDataText> BuildGoods() { return Assemble(kGoodsTextCount, kGoodsNames, kGoodsDescriptions); }

// Uses the same count as the food records, so each record's TextID has an entry. Of the 15
// Japanese names, 5 come from the table and 10 are dashes.
std::vector<GoodsDataText> BuildGohan() {
  return WithInactiveMarked(Assemble(kGohanCount, kGohanNames, kGohanDescriptions));
}

// Of the 20 Japanese names, 4 come from the table and 16 are dashes. The marking has to work on
// the assembled texts, because before the names are in, the live items would look nameless too.
std::vector<GoodsDataText> BuildItems() {
  return WithInactiveMarked(Assemble(kItemCount, kItemNames, kItemDescriptions));
}

}  // namespace

// The language picks the element and the TextID picks the entry in its columns: in the English
// element, Name[12] is "Perch".
constinit const Table<GoodsDataText> GoodsDataTextSet::GoodsDataTextList{BuiltOnce<BuildGoods>};
// A food's TextID is valid only in these columns. The same number means something else in the
// other two lists: 0 is the stick biscuits here, the whistle among the items and the straw cushion
// among the goods.
constinit const Table<GoodsDataText> GoodsDataTextSet::GohanDataTextList{BuiltOnce<BuildGohan>};
// Also serves the records of kind kExchange, as those lie in the item list and use item IDs 18 and
// 19 for their texts.
constinit const Table<GoodsDataText> GoodsDataTextSet::ItemDataTextList{BuiltOnce<BuildItems>};

}  // namespace Qb::Kivo
