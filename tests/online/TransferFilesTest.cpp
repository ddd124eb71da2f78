/*
 * Follows a game's files through a transfer: packed and sealed by StoreData, restored into a data
 * folder, and swapped in so that an interruption leaves one whole game. The tests compare full
 * folder listings, which also reveal leftovers, and use FileFault to break chosen file operations.
 * FinishSwap stands for the next start, which completes or discards a swap that was cut short.
 * Further tests cover the reset pack, the state file kept beside the saves, and the file helpers.
 */
#include <gmock/gmock.h>

#include "framework/util/DateTime.h"
#include "game/model/KivoDataManager.h"
#include "game/save/SaveDataManager.h"
#include "online/transfer/AesCrypt.h"
#include "online/transfer/FileSwap.h"
#include "online/transfer/GameFiles.h"
#include "online/transfer/StoreData.h"
#include "support/EngineTest.h"

namespace QbLib::DataTransfer {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::FileOperation;
using support::ReadText;
using support::WriteText;

class TransferFilesTest : public support::EngineTest {
 protected:
  using Listing = std::map<std::string, std::string>;

  // Applies the outer layers in the order compress, hash, encrypt. A malformed pack sealed this
  // way passes them, so its refusal has to come from the check of the layout itself.
  static Bytes Seal(std::string_view pack) {
    return AesCrypt::Encrypt(Util::EncodeHashBytes(Util::ConvertByteCompress(platform::AsBytes(pack))));
  }

  static Listing FilesIn(const fs::path& folder) {
    Listing files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = ReadText(entry);
    return files;
  }

  void WriteOldGame() {
    fs::remove_all(root);
    for (const auto& [name, content] : oldGame) WriteText(root / name, content);
  }

  const fs::path root = options.folders.data;
  const Listing oldGame{{"a", "old"}, {"b", "old"}, {"c", "old"}, {"other", "stays"}};
  const Listing newGame{{"a", "new"}, {"c", ""}, {"d", "x"}, {"other", "stays"}};
  // Replaces a, deletes b, empties c and adds d.
  const std::string pack = "\4\0\0\0\1\0\0\0a\1\0\0\0b\1\0\0\0c\1\0\0\0d\3\0\0\0new\xff\xff\xff\xff\0\0\0\0\1\0\0\0x"s;
};

TEST_F(TransferFilesTest, ThePackHasItsFixedLayoutAndRestoresElsewhere) {
  for (const auto& [name, content] : newGame) WriteText(folder / "sender" / name, content);
  const std::vector<std::string> names{"a", "b", "c", "d"};
  // The sender has no b, which gives the length -1. "other" is not among the names, so it is not
  // packed and the restore must leave it alone.
  EXPECT_EQ(StoreData::CreateData(folder / "sender", names), Seal(pack));
  StoreData document;
  ASSERT_TRUE(document.SetData(folder / "sender", names));
  WriteOldGame();
  EXPECT_TRUE(document.Restore(root));
  EXPECT_EQ(FilesIn(root), newGame);
}

TEST_F(TransferFilesTest, AnUnsoundPackTouchesNothing) {
  // No bytes at all, a count of -1, a count of 2,147,483,647, and a good pack that gets one bit
  // flipped after sealing.
  std::vector<Bytes> unsound{{}, Seal("\xff\xff\xff\xff"), Seal("\xff\xff\xff\x7f"), Seal(pack)};
  unsound.back()[20] ^= 1;
  // The pack is 44 bytes long, so this adds the 44 shorter prefixes, each correctly sealed.
  for (size_t length = 0; length < pack.size(); ++length) unsound.push_back(Seal(pack.substr(0, length)));
  for (const std::string& name : {""s, "."s, ".."s, "../x"s, "a\\b"s, "a\0b"s, "incoming"s, std::string(300, 'n')}) {
    // The valid entry for a comes first. A restore that wrote files before checking every name
    // would change a, and the listing below would show it.
    unsound.push_back(SealPack({{"a", Bytes{1}}, {name}}));
  }
  WriteOldGame();
  for (const Bytes& bytes : unsound) EXPECT_FALSE(StoreData::Restore(root, bytes));
  EXPECT_EQ(FilesIn(root), oldGame);
  EXPECT_FALSE(runner->ExitStatus());
}

TEST_F(TransferFilesTest, ACrashAtAnyPointLeavesTheOldGameOrTheNewAfterTheNextStart) {
  struct Crash {};
  std::set<Listing> outcomes;
  for (int survived = 0;; ++survived) {
    WriteOldGame();
    try {
      // The filter lets `survived` file operations pass and throws at the next one: 0 stops the
      // first, 1 the second. The loop ends when a restore needs no more operations than that.
      const platform::FileFault fault(
          [left = survived](FileOperation, const fs::path&) mutable { return left-- == 0 ? throw Crash() : false; });
      ASSERT_TRUE(StoreData::Restore(root, Seal(pack)));
      break;
    } catch (Crash) {
      // The fault went out of scope with the try block, so this recovery runs undisturbed.
      ASSERT_TRUE(FinishSwap(root));
      outcomes.insert(FilesIn(root));
    }
  }
  // Both outcomes must occur: a set holding only one of them would fail too.
  EXPECT_THAT(outcomes, testing::UnorderedElementsAre(oldGame, newGame));
}

TEST_F(TransferFilesTest, AFullDiskKeepsTheOldGameAndALaterFaultStopsTheGameRatherThanMixThem) {
  WriteOldGame();
  {
    const platform::FileFault fault(FileOperation::Write, "+d");
    EXPECT_FALSE(StoreData::Restore(root, Seal(pack)));
    EXPECT_EQ(FilesIn(root), oldGame);
    // Nothing has been replaced yet, so the game can go on running with its old files.
    EXPECT_EQ(runner->ExitStatus(), 0);
  }
  {
    // This fault comes once the swap is under way. The restore can no longer back out, so the game
    // is told to stop, and FinishSwap brings in the new files.
    const platform::FileFault fault(FileOperation::Rename, "c");
    EXPECT_FALSE(StoreData::Restore(root, Seal(pack)));
    EXPECT_NE(runner->ExitStatus(), 0);
  }
  EXPECT_TRUE(FinishSwap(root));
  EXPECT_EQ(FilesIn(root), newGame);
}

TEST_F(TransferFilesTest, TheResetPackStartsANewGameButKeepsClockTermsAndLanguage) {
  using namespace Qb::Kivo;
  const std::vector<std::string> names = TransferredFiles();
  ASSERT_EQ(names.size(), 29u);
  Node& managers = Top().AddChild("Managers");
  auto& game = managers.Add<KivoDataManager>();
  auto& saves = managers.Add<SaveDataManager>();
  game.Cafe().lastGetTime = 777;
  for (const std::string& name : names) WriteText(root / name, "old");

  const Bytes reset = SealInitializePack();
  // Building the reset pack must not disturb the running game, whose marker value 777 is still
  // there.
  EXPECT_EQ(game.Cafe().lastGetTime, 777);
  ASSERT_TRUE(StoreData::Restore(root, reset));
  using testing::Key, testing::Pair;
  // Of the files just written, three keep their old content; apart from them only SD_SHARE.sav is
  // left.
  EXPECT_THAT(FilesIn(root), testing::ElementsAre(Key("SD_SHARE.sav"), Pair("ejroewrisq7ba.sav", "old"),
                                                  Pair("eula.sav", "old"), Pair("languageFile.sav", "old")));
  ASSERT_TRUE(saves.LoadShared());
  EXPECT_EQ(game.Cafe().lastGetTime, KivoCafeSaveData().lastGetTime);
  EXPECT_EQ(saves.Sys_GetBgmVolume(), 80);
}

TEST_F(TransferFilesTest, TheStateFileHasItsFixedLayout) {
  // Eight bytes of time, highest first (1 * 256 + 2 = 258), a code of 16 characters, a lineage of
  // 24 and one mark byte make 49 bytes. A mark of 1 means that the game is not on offer.
  const std::string file = "\0\0\0\0\0\0\1\2ABCDEFGH34567899abcdefghijklmnopqrstuvw0\1"s;
  WriteText(DataFile("datacode.sav"), file + "later additions");
  TransferState state;
  ASSERT_TRUE(state.Load());
  EXPECT_EQ(state.Time, 258);
  EXPECT_EQ(state.TransferCode, "ABCDEFGH34567899");
  EXPECT_FALSE(state.IsBackupTransferred());
  ASSERT_TRUE(state.Save());
  EXPECT_EQ(ReadText(DataFile("datacode.sav")), file);
  // Rewriting drops the bytes after the 49th, so the file as it was found is kept under another
  // name.
  EXPECT_EQ(ReadText(DataFile("datacode.sav.bad")), file + "later additions");
  TransferState whole;  // a record read whole needs no copy
  ASSERT_TRUE(whole.Load());
  EXPECT_FALSE(platform::FileExists(DataFile("datacode.sav.bad.2")));

  // No lineage, and a mark that is not a 1: offered, with a lineage drawn that reaches the file at once.
  const std::string unmarked = file.substr(0, 24) + std::string(24, '\0') + "\2";
  WriteText(DataFile("datacode.sav"), unmarked);
  TransferState offered;
  ASSERT_TRUE(offered.Load());
  EXPECT_TRUE(offered.IsBackupTransferred());
  EXPECT_THAT(offered.DataTypeCode, testing::MatchesRegex("[a-zA-Z0-9]{24}"));
  EXPECT_EQ(ReadText(DataFile("datacode.sav")), unmarked.substr(0, 24) + offered.DataTypeCode + '\0');
  EXPECT_EQ(ReadText(DataFile("datacode.sav.bad.2")), unmarked);

  // A lineage longer than 24 characters is not cut down; a new one is drawn.
  state.InitAfterRestore("far too long a lineage code to fit");
  EXPECT_THAT(state.DataTypeCode, testing::MatchesRegex("[a-zA-Z0-9]{24}"));
}

TEST_F(TransferFilesTest, AStateFileThatIsShortOrHoldsNoCodeIsKeptAndStartedAfresh) {
  // The first is one byte short of 49. The second has the full length, but a code cannot contain a
  // slash.
  for (const std::string& damaged : {std::string(48, 'A'), std::string(49, '/')}) {
    WriteText(DataFile("datacode.sav"), damaged);
    TransferState state;
    // LoadSimply only reports the failure, while Load sets the file aside and writes a fresh state
    // at once.
    EXPECT_FALSE(state.LoadSimply());
    ASSERT_TRUE(state.Load());
    EXPECT_THAT(state.TransferCode, testing::MatchesRegex("[A-HJ-NP-Y3-9]{16}"));
    EXPECT_FALSE(state.IsBackupTransferred());
    EXPECT_EQ(ReadText(DataFile("datacode.sav")).substr(8, 16), state.TransferCode);
  }
  // The second damaged file did not overwrite the copy of the first.
  EXPECT_EQ(ReadText(DataFile("datacode.sav.bad")), std::string(48, 'A'));
}

TEST_F(TransferFilesTest, FileHelpersFillGivenBuffersAndNeverReplaceUnasked) {
  ASSERT_TRUE(FileUtil::Save("a.txt", platform::AsBytes("ab"), ""));
  Bytes buffer{1, 2, 3};
  EXPECT_TRUE(FileUtil::Load("a.txt", buffer, ""));
  // The buffer is longer than the file: two bytes are filled in, and the third keeps its value and
  // its place.
  EXPECT_EQ(buffer, (Bytes{'a', 'b', 3}));
  EXPECT_TRUE(FileUtil::Copy("a.txt", "inner/b.txt", false));
  // The target exists, so both calls must refuse. Had the copy succeeded, the move would not even
  // be tried.
  EXPECT_FALSE(FileUtil::Copy("a.txt", "inner/b.txt", false) || FileUtil::Move("a.txt", "inner/b.txt"));
  EXPECT_TRUE(FileUtil::Move("a.txt", "a.bin"));
  EXPECT_THAT(FileUtil::Search("*.txt"), testing::ElementsAre(options.folders.publicData / "inner/b.txt"));
}

}  // namespace
}  // namespace QbLib::DataTransfer
