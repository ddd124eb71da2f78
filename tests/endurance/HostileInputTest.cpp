// Everything that comes from outside, damaged at random below its checksums and ciphers. The game may refuse it or
// repair it, but has to stay playable.
#include <nlohmann/json.hpp>

#include "EnduranceTest.h"
#include "Mutator.h"
#include "framework/local/AesCrypt.h"
#include "framework/save/SaveProtection.h"
#include "online/config/AdConfigManager.h"
#include "online/transfer/AesCrypt.h"
#include "online/transfer/FilePack.h"
#include "online/transfer/StoreData.h"
#include "online/transfer/Util.h"
#include "support/DataFolder.h"

namespace Qb::Kivo {
namespace {

namespace transfer = QbLib::DataTransfer;
using platform::AsBytes;
using platform::AsText;

// Plays a rich game once, keeps its link and its data files in memory, and lets tests hand damaged
// copies of them to the readers. Damage mostly goes in beneath the outer encoding, which is then
// put on again so that the code behind it is reached. Some tests call the conversions and a bare
// model, others install the files and walk the restarted game through its screens, where the café
// has to stay within reach. Files are installed before the game starts.
class HostileInputTest : public fixture::EnduranceTest {
 protected:
  HostileInputTest() {
    link = WriteRichGame();
    EnterCafe();
    Restart();
    sound = support::ReadFolder(options.folders.data);
  }

  std::string Payload() const { return link.substr(link.find('=') + 1); }

  // The rich game with those files in place of its own.
  void Install(support::FolderContents files) {
    Restart();
    // insert keeps entries that are already there, so a damaged file wins over the sound one of
    // the same name, and the rest of the folder is filled up from `sound`.
    files.insert(sound.begin(), sound.end());
    support::WriteFolder(options.folders.data, files);
  }

  Bytes MutateProtected(const std::string& name, int most) {
    // The payload is unwrapped, damaged and wrapped again, so the protection fits the damaged
    // bytes and the code behind it has to cope with them. `most` only caps the changes: a random
    // draw of 0.5 makes 110 of a cap of 12'000 and 17 of 300.
    return Util::EncodeProtectBytes(mutator.Overwrite(Util::DecodeProtectBytes(sound.at(name)).value(), most));
  }

  // Damage that the reader lets through, so that it reaches what is behind the reader.
  Bytes AcceptedInvitation() {
    Bytes bytes = Util::ConvertFromUrlString(Payload()).value();
    for (int attempt = 0; attempt < 200; ++attempt) {
      Bytes changed = mutator.Overwrite(bytes, 1);
      // A cap of 1 means exactly one overwrite, since 1 to any power is 1. A refused change is
      // dropped and the next attempt starts from the last accepted bytes, so damage adds up while
      // the result can still be read.
      if (CafeData::CreateCafeDataFromBytes(changed) && !CafeData::IsNewerVersion(changed)) bytes = std::move(changed);
    }
    return bytes;
  }

  // Opens a screen and pokes about in it.
  void Visit(std::initializer_list<std::string_view> way, int inputs = 6) {
    // A failed ASSERT leaves only this helper and not the test that called it, so callers check
    // ReachCafe or HasFailure themselves.
    ASSERT_TRUE(ReachCafe());
    // The result goes unused, because damaged data may leave an entry out of a menu; the monkey
    // then plays wherever the way ended.
    TryToOpen(way);
    Wait(1);
    ASSERT_TRUE(Play(fmt::format("monkey {}", inputs)));
  }

  // The newest invitation. Tells whether its concert began.
  bool VisitReceived() {
    Visit({kMenuButton, "Invitations", "Received"}, 0);
    const auto targets = TappableNodes();
    const auto row = std::ranges::find_if(targets, [](const Tappable& target) { return target.node->name == "Row"; });
    if (row != targets.end()) Tap(row->position);
    if (!StepUntil([] { return Screens().isCanvasSystemActive(); })) return false;
    Wait(1);
    if (TryToOpen({"Yes"})) Wait(12);
    // Read before the monkey plays, since its inputs may end the concert.
    const bool began = Screens().GetCanvasEnableFlag(eCanvasType::Ensou);
    EXPECT_TRUE(Play("monkey 15"));
    return began;
  }

  support::Mutator mutator{random};
  std::string link;
  support::FolderContents sound;
};

TEST_F(HostileInputTest, LinkPayloads) {
  const Bytes invitation = Util::ConvertFromUrlString(Payload()).value();
  const Bytes deflated = Util::convertByteCompress(invitation);
  // Hash, then encryption, then Base64, so that bytes damaged beforehand still arrive with a hash
  // that fits them.
  const auto seal = [](const Bytes& bytes) {
    return Util::ConvertBytesToBase64String(LocalApplication::AesCrypt::Encrypt(Util::EncodeHashByets(bytes)));
  };
  support::Model model;
  for (int round = 0; round < Rounds(500); ++round) {
    // From the outside in: the link text itself, the deflated bytes, and the invitation before it
    // is deflated. Only the last is sure to inflate again, and it takes up to 16 changes in place
    // of 4.
    const std::string payloads[] = {std::string(AsText(mutator.Mutate(Bytes(link.begin(), link.end()), 4))),
                                    seal(mutator.Mutate(deflated, 4)),
                                    seal(Util::convertByteCompress(mutator.Mutate(invitation, 16)))};
    for (const std::string& payload : payloads) {
      const std::string address = platform::FindInvitationLink(payload).value_or(payload);
      const auto bytes = Util::ConvertFromUrlString(address.substr(address.rfind('/') + 1));
      const auto scene = bytes ? CafeConversions::CreateInvitationCafeDataFromInvitationBytes(*bytes) : nullptr;
      if (!scene) continue;
      CafeConversions::CreatePhotoSettingFromInvitationCafeData(*scene);
      ASSERT_TRUE(CafeData::CreateCafeDataFromBytes(CafeConversions::CreateInvitationBytesFromCafeData(*scene)));
    }
  }
}

// Each round sends one forged invitation through the running game. AcceptedInvitation has kept
// only what the reader lets through, so a refusal does not count as a good outcome here and the
// concert has to begin.
TEST_F(HostileInputTest, ForgedConcerts) {
  for (int round = 0; round < Rounds(1) && !HasFailure(); ++round) {
    Install({});
    EnterCafe();
    player->OpenLink(Util::ConvertToUrlString(AcceptedInvitation()));
    EXPECT_TRUE(VisitReceived()) << "round " << round;
    ASSERT_TRUE(ReachCafe()) << "round " << round;
  }
}

TEST_F(HostileInputTest, SavesInTheSimulation) {
  // Indexed by file number below, so the shared save has to stand first and the private one
  // second.
  const Bytes payloads[] = {Util::DecodeProtectBytes(sound.at("SD_SHARE.sav")).value(),
                            Util::DecodeProtectBytes(sound.at("SD_PRIVATE_1.sav")).value()};
  support::Model model;
  for (int round = 0; round < Rounds(50); ++round) {
    for (const int number : {SaveFiles::kSharedFile, SaveFiles::kFirstPrivateFile}) {
      Bytes payload = mutator.Overwrite(payloads[number], std::ssize(payloads[number]) / 4);
      model.saves.DataReadWrite(false, number, payload);
    }
    KivoCafeSaveData& cafe = model.game.Cafe();
    CafeConversions::CreateCafeDataFromCafeSave(cafe);
    cafe = model.game.UpdateCafeData(cafe);
    cafe = model.game.UpdateCafeData(cafe, 7200);
    model.game.useKivobue(cafe);
    CafeConversions::CreateCafeDataFromCafeSave(cafe);
    model.game.goHomeAllPos(cafe);
    cafe.OreiDataUketoriAll();
    // However many gifts the damaged save claimed, receiving all of them has to leave none open.
    ASSERT_EQ(cafe.OreiDataGetEnableCount(), 0) << "round " << round;
  }
}

TEST_F(HostileInputTest, SavesOnTheScreens) {
  for (int round = 0; round < Rounds(1) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    support::FolderContents files{{"SD_SHARE.sav", MutateProtected("SD_SHARE.sav", 12'000)},
                                  {"SD_PRIVATE_1.sav", MutateProtected("SD_PRIVATE_1.sav", 300)}};
    for (const auto& [name, bytes] : sound) {
      // emplace does not replace an entry, so the two saves keep the damage made above even when
      // they are drawn here.
      if (mutator.OneIn(3)) files.emplace(name, mutator.Mutate(bytes, 8));
    }
    Install(files);
    Launch();
    for (const char* screen : {"Goods", "Shop", "Places", "Invitations"}) Visit({kMenuButton, screen});
    for (const char* screen : {"Bird book", "Album", "Collection"}) Visit({kMenuButton, "Keepsakes", screen});
    Away(random.Range(0, 100'000));
    Visit({"/CanvasMain/PanelTop/PanelButtons/ButtonHane"});
    ASSERT_TRUE(ReachCafe());
  }
}

TEST_F(HostileInputTest, ATutorialSavedAtAnUnknownStepAndWithoutGoodsCanBeFinished) {
  {
    support::SavedGame save;
    save.saves.Sys_SetTutorialEnd(false);
    save.saves.Sys_SetTutorialState(1000);
    save.Write();
  }
  EnterCafe();
  EXPECT_TRUE(ReachCafe());
}

TEST_F(HostileInputTest, ImpossibleBalancesAreBroughtIntoRange) {
  // One balance lies beyond each end of the range: the feathers have to come down to kPointMax,
  // and the rainbow points have to come up to 0.
  support::SavedGame().SetPoints(INT32_MAX, INT32_MIN).Write();
  EnterCafe();
  EXPECT_EQ(OtherSave().GetPoint(PointType::kFeather), KivoOtherSaveData::kPointMax);
  EXPECT_EQ(OtherSave().GetPoint(PointType::kRainbow), 0);
}

TEST_F(HostileInputTest, AlbumAndInvitationFiles) {
  constexpr char kAlbums[] = "photoAlbumFile.sav", kInvitations[] = "invitationPackFile.sav";
  for (int round = 0; round < Rounds(1) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Restart();
    support::Model model;
    // Damage piles up for as long as the reader accepts it.
    const auto damage = [&](Bytes file, const auto& read) {
      for (int attempt = 0; attempt < 150; ++attempt) {
        try {
          Bytes changed = mutator.Mutate(file, 3);
          // PackingError is the one way in which a reader may refuse; any other exception escapes
          // and fails the test.
          read(changed);
          // A changed length may be accepted too, yet such a version is read once and dropped, so
          // the file that gets installed keeps its size.
          if (changed.size() == file.size()) file = std::move(changed);
        } catch (const Util::PackingError&) {
        }
      }
      return file;
    };
    const auto readAlbums = [&](Bytes& file) { model.albums.PhotoAlbumFileGetSetDataBuffer(false, file, 0, false); };
    const auto readLists = [&](Bytes& file) {
      model.invitations.PhotoInvitationFileGetSetDataBuffer(false, file, 0, false);
    };
    Install(
        {{kAlbums, damage(sound.at(kAlbums), readAlbums)}, {kInvitations, damage(sound.at(kInvitations), readLists)}});
    EnterCafe();
    Visit({kMenuButton, "Keepsakes", "Album", "Free"}, 12);
    Visit({kMenuButton, "Invitations", "Made"});
    VisitReceived();
    ASSERT_TRUE(ReachCafe());
  }
}

// Whatever the game writes anew, after a read that did not take the file whole and unchanged, it has kept beside it.
TEST_F(HostileInputTest, FilesCutShort) {
  constexpr char kAgree[] = "CanvasTitle/PanelEula/ImageWindow/PanelSelect/ButtonAgree";  // for terms cut off
  using eUserSceneKindExtension::GetPath;
  constexpr const char* kCut[] = {"SD_SHARE.sav", "SD_PRIVATE_1.sav", "ejroewrisq7ba.sav",  "languageFile.sav",
                                  "eula.sav",     "susresuData.sav",  "photoAlbumFile.sav", "invitationPackFile.sav"};
  support::Model model;
  Bytes shared = Util::DecodeProtectBytes(sound.at("SD_SHARE.sav")).value();
  model.saves.DataReadWrite(false, SaveFiles::kSharedFile, shared);
  const int feathers = model.game.kivoOtherSave.GetPoint(PointType::kFeather);

  // Half, a quarter (one copy of a save), an eighth, 8 and 16 bytes, then other multiples of 8.
  const std::function<size_t(size_t)> cuts[] = {
      [](size_t size) { return size / 2; }, [](size_t size) { return size / 4; }, [](size_t size) { return size / 8; },
      [](size_t) { return 8; }, [](size_t) { return 16; }};
  // The five fixed cuts come first, then rounds with lengths drawn at random. If Rounds(1) gives
  // 1, that makes six rounds, the last one random.
  const int rounds = std::ssize(cuts) + Rounds(1);
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    support::FolderContents files;
    for (const char* name : kCut) {
      const Bytes& whole = sound.at(name);
      const size_t length =
          round < std::ssize(cuts) ? cuts[round](whole.size()) : 8 * random.Range(1, whole.size() / 8);
      // A file no longer than the cut is left out, and Install then puts it in whole; 12 bytes,
      // for example, are not touched by the cut to 16.
      if (length < whole.size()) files[name] = Bytes(whole.begin(), whole.begin() + length);
    }
    SCOPED_TRACE(fmt::format("round {}, the shared save cut to {} bytes", round, files["SD_SHARE.sav"].size()));
    Install(files);
    Launch();
    // By the title's own road: the way a guide finds may lead to a device change, which starts anew on purpose.
    const auto inMainScene = [&] { return GetWorld().ActiveScene() == GetPath(eUserSceneKind::Main); };
    // What could not be read is told first, in whichever language the cut left.
    constexpr char kTold[] = "CanvasTitle/PanelSystem/ImageWindow/PanelOK/Button";
    ASSERT_TRUE(StepUntil([&] { return Top().Find(kTold) && Top().Find(kTold)->IsActiveInTree(); }, 30));
    ASSERT_TRUE(Play(fmt::format("tap /{}", kTold)));
    ASSERT_TRUE(Play("include steps/title.play\nwait 2"));
    const Node* agree = Top().Find(kAgree);
    if (agree && agree->IsActiveInTree()) {
      ASSERT_TRUE(Play(fmt::format("tap /{}", kAgree)));
    }
    ASSERT_TRUE(StepUntil(inMainScene, 30));
    ASSERT_TRUE(ReachCafe());
    Away(1);
    for (const auto& [name, cut] : files) EXPECT_EQ(platform::ReadFile(DataFile(name + ".bad")).bytes, cut) << name;
    // Two whole copies of a save are enough.
    const bool twoCopies = files["SD_SHARE.sav"].size() >= sound.at("SD_SHARE.sav").size() / 2;
    // Fails in both directions. Of a save of 4'000 bytes, 2'000 must bring the feathers back,
    // while 1'000, a single copy, must not.
    EXPECT_EQ(OtherSave().GetPoint(PointType::kFeather) == feathers, twoCopies);
  }
}

TEST_F(HostileInputTest, BlocksSwappedInTheAlbumAndInvitationFiles) {
  constexpr const char* kSwapped[] = {"photoAlbumFile.sav", "invitationPackFile.sav"};
  for (int round = 0; round < Rounds(3) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    support::FolderContents files;
    // A swap keeps the length and every byte value, so a check of the size or a plain sum would
    // not notice it.
    for (const char* name : kSwapped) files[name] = mutator.SwapBlocks(sound.at(name));
    Install(files);
    EnterCafe();
    PhotoAlbumManager::Instance()->SavePhotoAlbumFile(false);
    PhotoInvitationManager::Instance()->SavePhotoInvitationFile(false);
    for (const auto& [name, swapped] : files) {
      // A file that still holds the swapped bytes has lost nothing and needs no copy beside it.
      if (platform::ReadFile(DataFile(name)).bytes == swapped) continue;
      EXPECT_EQ(platform::ReadFile(DataFile(name + ".bad")).bytes, swapped) << name;
    }
    Visit({kMenuButton, "Keepsakes", "Album", "Free"});
    Visit({kMenuButton, "Invitations", "Made"});
    ASSERT_TRUE(ReachCafe());
  }
}

TEST_F(HostileInputTest, TransferDocuments) {
  using transfer::StoreData;
  const transfer::FilePack pack{{"one.sav", Bytes(40, 1)}, {"gone.sav", std::nullopt}, {"two.txt", Bytes(3, 2)}};
  const Bytes sealed = transfer::SealPack(pack);
  // Takes the layers off one by one, so that damage can be put under them and `seal` can close
  // them again with a hash that fits.
  const Bytes deflated = transfer::Util::DecodeHashBytes(transfer::AesCrypt::Decrypt(sealed).value()).value();
  const Bytes plain = transfer::Util::ConvertByteDeCompress(deflated).value();
  const auto seal = [](const Bytes& bytes) {
    return transfer::AesCrypt::Encrypt(transfer::Util::EncodeHashBytes(bytes));
  };
  StoreData document;
  document.data = transfer::Util::ConvertBytesToBase64String(sealed);
  const std::string json = document.ToJson();

  const support::TempFolder device;
  for (int round = 0; round < Rounds(100); ++round) {
    const std::filesystem::path root = device / "data";
    const support::FolderContents before{{"one.sav", {7}}, {"gone.sav", {8}}};
    support::WriteFolder(root, before);
    bool restored = false;
    // Rounds take turns: 0, 3 and 6 damage the JSON text, 1, 4 and 7 the deflated bytes, and 2, 5
    // and 8 the pack before it is deflated.
    if (round % 3 == 0) {
      const auto read = StoreData::FromJson(AsText(mutator.Mutate(Bytes(json.begin(), json.end()), 2)));
      restored = read && !read->ToJson().empty() && read->Restore(root);
    } else {
      restored = StoreData::Restore(
          root, seal(round % 3 == 1 ? mutator.Mutate(deflated, 2)
                                    : transfer::Util::ConvertByteCompress(mutator.Mutate(plain, 4))));
    }
    // All or nothing: a refused document must leave the folder as it was. An accepted one is not
    // compared, as damage beneath the hash can pass.
    ASSERT_TRUE(restored || support::ReadFolder(root) == before) << "round " << round;
    // The data folder has to be the only entry, so no working copy may stay behind beside it.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(device.Path()), {}), 1) << "round " << round;
    Step();
    ASSERT_FALSE(runner->HasQuit()) << "round " << round;
  }
}

TEST_F(HostileInputTest, RemoteConfigurations) {
  using nlohmann::json;
  const json values[] = {0,
                         1,
                         -1,
                         INT32_MAX,
                         INT32_MIN,
                         INT64_MIN,
                         1e308,
                         true,
                         nullptr,
                         json::array({1}),
                         "",
                         ",,",
                         "7",
                         "-",
                         "id",
                         "qbm:,zq:../..,jp.co",
                         "file:///etc/passwd",
                         "http://127.0.0.1:1/..,/,%00",
                         "ytv:{} %s,javascript:1,https://a.example/a b",
                         std::string(20'000, ',')};
  options.settings.config.source = folder / "config.json";
  support::WriteText(options.settings.config.source, "{}");
  EnterCafe();
  for (int round = 0; round < Rounds(10); ++round) {
    json config;
    // Runs through the enumerators up to goodsLinkUrls, so a name added after it would not be
    // drawn.
    for (int name = 0; name <= static_cast<int>(RConfigName::goodsLinkUrls); ++name) {
      config[RConfigNameExtensions::tos(static_cast<RConfigName>(name))] = mutator.Pick(values);
    }
    const std::string text = config.dump();
    const Bytes bytes(text.begin(), text.end());
    // About one text in three is damaged as text and may not even parse; the others are valid JSON
    // with odd values.
    support::WriteText(options.settings.config.source, AsText(mutator.OneIn(3) ? mutator.Mutate(bytes, 2) : bytes));
    DeviceClock().Advance(24 * 3600);  // the menu asks once a day
    ASSERT_TRUE(ReachCafe()) << text;
    for (int button = 0; button < 4; ++button) AdConfigManager::Instance()->ClickButton(button);
    Cafe().RewardPopup();
    Wait(0.5);
    ASSERT_TRUE(TryToOpen({"Yes"}));
    Wait(0.5);
  }
  EXPECT_TRUE(ReachCafe());
  // Looks at the addresses opened in all rounds together, so a file or script address that got
  // through even once is caught here.
  for (const std::string& address : device->OpenedUrls()) EXPECT_TRUE(platform::IsWebAddress(address)) << address;
}

}  // namespace
}  // namespace Qb::Kivo
