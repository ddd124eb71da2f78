/*
 * Holds the texts that the tutorial and its tips show, written as one row for each message and
 * turned by NameTexts into one record for each language. The columns are Japanese, English,
 * Traditional Chinese, Simplified Chinese and French, matched by position, so a French text needs
 * the two empty strings before it. Ids 0 to 14 lead through the tutorial and 15 to 22 are the
 * tips. The line breaks are part of the texts and set by hand for each language. A translation has
 * to keep the picture markers and "[name]" exactly as they stand, as they are placeholders and not
 * words.
 */
#include "data/tutorial/TutorialDataText.h"

#include "data/NameTexts.h"

namespace Qb::Kivo {
namespace {

// "!imageN!" on a line of its own stands for picture N, "[name]" for the sparrow's name, and 【 】 highlight words.
// clang-format off
constexpr NameRow kMessages[] = {
    { 0, {"きぼらの世界へようこそ！\n!image0!\n\nあなたは旅する\n音楽家のすずめです\n\n"
          "いろいろな【音楽家のとり】と出会い\nすてきな音楽を奏でましょう！",
          "Welcome to the world of\nKivora!\n!image0!\n\nYou are a traveling\nmusician sparrow.\n\n"
          "You're going to meet a lot\nof different 【musician birds】\nand make some great music!",
          "", "",
          "Bienvenue dans le monde de\nKivora !\n!image0!\n\nVous êtes un moineau\nmusicien et voyageur.\n\n"
          "Rencontrez toutes sortes\nd’【oiseaux musiciens】\net jouez de beaux airs !"}},
    { 1, {"はじめに\nあなたの名前を教えてください",
          "First,\ntell us your name."}},
    { 2, {"あなたの名前は\n[name]\nですね\n\n※名前はあとから変更できます",
          "Your name is\n[name].\n\n* You can change\n   your name later."}},
    { 3, {"つぎに\n音楽家のとりたちを\n広場へ呼ぶ準備をしましょう",
          "Next,\nlet's get ready to call the\nmusicians' birds to the square."}},
    { 4, {"とりたちは、広場に置かれた\n【グッズ】と【ごはん】に\nさそわれてやってきます\n\nまずは広場に置くグッズを\n"
          "手に入れましょう\n\n右上の【メニュー】を開いて\n【ショップ】を選んでください",
          "The birds are lured to the\nsquare by the 【goods】 and\n【food】 placed there.\n\n"
          "First, let's get some goods\nfor the square.\n\nOpen the 【menu】 in the upper\n"
          "right corner and select 【Shop】.",
          "", "",
          "Les oiseaux sont attirés par\nles 【objets】 et le 【repas】\nposés sur la place.\n\n"
          "Commençons par trouver\nun objet.\n\nOuvrez le 【menu】 en haut à\ndroite et choisissez 【Boutique】."}},
    { 5, {"はじめに【わらのクッション】を\n手に入れましょう\n!image1!\n\n左右の矢印をタッチして\n"
          "ページをめくり、探してください",
          "First, \nget a 【Straw cushion】.\n!image1!\n\nTouch the left and right arrows \n"
          "to change pages and find it. ",
          "", "",
          "D’abord, procurez-vous\nun 【Coussin de paille】.\n!image1!\n\nTouchez les flèches pour tourner\n"
          "les pages et le trouver."}},
    { 6, {"【わらのクッション】を\n手に入れました！\n\nメニューに戻って\n【グッズ】から確認しましょう",
          "You got a \n【Straw cushion】!\n\nLet's go back to the menu \nand check from 【Goods】.",
          "", "",
          "Vous avez obtenu un\n【Coussin de paille】 !\n\nRetournez au menu\net ouvrez 【Objets】."}},
    { 7, {"グッズは【水色の円】の中に\n置くことができます\n\n円をタッチして\nグッズを置いてみましょう",
          "Goodies can be placed \nin the 【light blue circle】.\n\nLet's touch it and put \nthe goodies on it. ",
          "", "",
          "Les objets se posent dans\nle 【cercle bleu clair】.\n\nTouchez-le pour y\ninstaller le coussin."}},
    { 8, {"つぎは【ごはん】を用意しましょう\n\n【スティックビスケット】を\n選んでください",
          "Next, let's have 【food】.\n\nPlease select 【Stick Biscuits】.",
          "", "",
          "Passons au 【repas】.\n\nChoisissez les\n【Bâtonnets biscuités】."}},
    { 9, {"よくできました！\nこれで、とりを呼ぶ準備は\nばっちりです",
          "Nice job!\nNow you are ready to \ninvite the birds.",
          "", "",
          "Bravo !\nTout est prêt pour\naccueillir les oiseaux."}},
    {10, {"とりが遊びに来るまでには\n少し時間がかかります\nホームボタンなどでアプリを\n【中断】または【終了】して\n"
          "しばらくしてから開いてください\n\n【※チュートリアルのあいだは\nすぐに戻ってきて大丈夫です！】",
          "It takes a little time\nbefore birds come to visit,\nso 【suspend】 or 【close】 the\n"
          "app by pressing the home\nbutton or its equivalent,\nand reopen it after a while.\n\n"
          "【* But just for tutorial purposes,\ntry coming back right away!】",
          "", "",
          "Les oiseaux mettent un peu\nde temps à venir.\n【Suspendez】 ou 【fermez】 le jeu\n"
          "avec le bouton d’accueil,\npuis rouvrez-le plus tard.\n\n【* Pour ce tutoriel, vous pouvez\n"
          "revenir tout de suite !】"}},
    {11, {"グッズとごはんにさそわれて\nとりが広場に遊びに来ました！\n\n広場のとりたちは\nくつろいだり楽器を弾いたり\n"
          "自由に過ごしています\n\n【指揮棒】をふると\nみんなでいっしょに演奏します\n\nさっそく試してみましょう！",
          "Attracted by goods and \nfood, birds came to visit \nthe square!\n\nThe birds in the square are\n"
          "free to spend their time\nrelaxing or playing musical\ninstruments.\n\nIf you wave the 【baton】,\n"
          "all the birds will play together.\n\nLet's give it a try!",
          "", "",
          "Attirés par l’objet et le repas,\ndes oiseaux sont venus\nsur la place !\n\nIls s’y reposent ou jouent\n"
          "de leur instrument,\ncomme bon leur semble.\n\nAgitez la 【baguette】 et ils\njoueront tous ensemble.\n\n"
          "Essayez donc !"}},
    {12, {"すてきな音色ですね！\n\nとりたちは、それぞれ\n自分の楽器を持っています\n\nいろいろなとりを広場に呼んで\n"
          "お気に入りの組み合わせを\n見つけましょう！\n\nとりはしばらく広場で過ごしたあと\n"
          "お礼として【ゲストブック】に\n【羽】を残してくれます",
          "It's a nice tone!\n\nEach of the birds has their \nown musical instrument.\n\n"
          "Let's call various birds to \nthe square and find out \ntheir favorite combination! \n\n"
          "The birds in the square\nwill stay there for a while.\nAfter staying for a while,\n"
          "they will leave a 【feather】\n【in the guest book】 as\na thank-you.",
          "", "",
          "Quel joli son !\n\nChaque oiseau a son\npropre instrument.\n\nInvitez-en plusieurs et trouvez\n"
          "votre ensemble préféré !\n\nLes oiseaux restent un moment,\npuis laissent une 【plume】\n"
          "【dans le livre d’or】\npour vous remercier."}},
    {13, {"チュートリアルは以上です！\n\nきぼらをお楽しみください！\n!image2!",
          "That's it for the tutorial!\n\nPlease enjoy Kivora!\n!image2!",
          "", "",
          "Le tutoriel est terminé !\n\nAmusez-vous bien avec Kivora !\n!image2!"}},
    {14, {"～ チュートリアル特典 ～\n\n【羽500枚】をプレゼントします\n\nわからないことがあったら\n"
          "【ヘルプ】をご覧ください",
          "~ Tutorial benefits ~\n\n【500 feathers】 will be gifted.\n\nIf you have any questions, \n"
          "please check 【Help】. ",
          "", "",
          "~ Cadeau du tutoriel ~\n\nVoici 【500 plumes】 pour vous.\n\nSi vous avez une question,\n"
          "consultez l’【Aide】."}},
    {15, {"ヒント：招待状ってなに？\n\nここでは【招待状】をつくって\nだれかに送ったり\n受けとったりできます\n\n"
          "【招待状】をもらうと\nほかの人の演奏会を見に行けます\nぜひ遊びに行ってみましょう！",
          "Tip: What is an invitation?\n\nHere you can create and \nreceive 【Invitations】 and send \n"
          "them to someone else.\n\nWhen you receive the 【Invitation】, \nyou can go to see other users' \n"
          "concerts, so be sure to visit as \na guest! ",
          "", "",
          "Astuce : les invitations\n\nIci, vous pouvez créer, envoyer\net recevoir des 【invitations】.\n\n"
          "Une 【invitation】 reçue vous ouvre\nle concert d’un autre joueur.\nAllez donc l’écouter !"}},
    {16, {"ヒント：たのしい演奏会！\n\nここでは\n【演奏会の準備】ができます\n\nいつもと違う舞台での演奏を\n"
          "みんなに見てもらえるように\n【招待状】をつくって届けましょう",
          "Tip: Concerts are fun!\n\nHere you can \n【prepare for the concert】\n\nLet's make and deliver \n"
          "an 【invitation】 so that \neveryone can see the \nperformance on a different \nstage than usual. ",
          "", "",
          "Astuce : vive les concerts !\n\nIci, vous pouvez\n【préparer un concert】.\n\n"
          "Créez une 【invitation】 pour\nque tout le monde vous écoute\nsur une scène de fête."}},
    {17, {"ヒント：にぎやかセッション！\n\n【演奏会】でセッションを選ぶと\nコレクションをくれたとりや\n"
          "いま自分の広場にいるとりを\n呼んだり入れかえたりできます\n\n場所によっては\n参加できないとりもいます",
          "Tip: A lively session!\n\nWhen you select a session\nin the 【Concert】 section,\n"
          "you can invite or replace the\nbird that gave you the\ncollection or the bird that\n"
          "is currently in your square.\n\nSome birds may not be able\nto participate depending on\nthe location.",
          "", "",
          "Astuce : une session animée !\n\nChoisissez une session pendant\nun 【concert】 pour y inviter les\n"
          "oiseaux qui vous ont offert un\nsouvenir ou qui se trouvent\nsur votre place.\n\n"
          "Selon le lieu, certains ne\npourront pas participer."}},
    {18, {"!image3!\n\n羽を使って\n演出を追加することもできます\n\n豪華な演奏会に\nみんなを招待しましょう！",
          "!image3!\n\nYou can also spend feathers\nto add more effects.\n\nInvite everyone to a\nluxurious concert!",
          "", "",
          "!image3!\n\nVous pouvez aussi dépenser des\nplumes pour ajouter des effets.\n\n"
          "Invitez tout le monde à un\nconcert somptueux !"}},
    {19, {"ヒント：すずめはあなた！\n\nここでは、すずめの名前を変えたり\n指揮棒をふったりできます\n!image4!\n"
          "ほかにも、BGMの購入や変更\n招待状の作成（シェア）\n自分で楽器を演奏するモードが\n選べます",
          "Tip: You are the sparrow!\n\nHere you can change the\nname of the sparrow and\nswing the baton.\n"
          "!image4!\nIn addition, you can\npurchase and change BGM,\ncreate invitations (share),\n"
          "and choose a mode to play\nyour own instrument."}},
    {20, {"ヒント：虹色の作曲家\n\nBGMを【変更】したり\n虹色の羽で【購入】したりできます\n\n一度購入したBGMは\n"
          "いつでも切りかえられます",
          "Tip: Rainbow Composer\n\nYou can 【change】 the BGM\nand use rainbow feathers\nto make 【purchases】.\n\n"
          "Once purchased,\nBGM can be switched\nat any time."}},
    {21, {"ヒント：ときには演奏家？\n\nここでは音楽に合わせて\n演奏することができます\n\n"
          "絵のいろいろな場所をタップすると\nそれぞれの音が鳴ります\n\n音階は「？」ボタンで\n確認できます\n!image5!",
          "Tip: Sometimes a musician?\n\nHere you can play along\nwith the music.\n\nTap on the various pictured\n"
          "areas to hear the respective\nsounds.\n\nYou can check the musical\nscale with the ? button.\n!image5!"}},
    {22, {"BGMを消して\n自分の演奏だけにするボタンや\n押しているあいだだけ\nオクターブが上がるボタンも\nあります\n"
          "!image6!\n",
          "There is also a button to\nturn off the BGM so that it is\nonly your performance,\n"
          "and a button that increases\nthe octave only as long as\nyou press it.\n!image6!\n"}},
};
// clang-format on

std::vector<TutorialDataText> BuildTexts() { return NameTexts<TutorialDataText>(kMessages); }

}  // namespace

// A message id is an index into TutorialDataText::Name, which has room for 0 to 29. The rows use 0
// to 22, so seven more messages fit before the array has to grow. The strings need memory at run
// time and cannot be constants themselves; the table therefore takes the function that builds
// them, and constinit makes the compiler refuse any change that would give the table a start-up
// initialiser.
constinit const Table<TutorialDataText> TutorialDataTextSet::TutorialDataTextList{BuiltOnce<BuildTexts>};

}  // namespace Qb::Kivo
