/*
 * Checks how values become bytes and how those bytes reach the disk. The packing tests work on
 * buffers in memory, where a field that does not fit throws and leaves the buffer unchanged. The
 * file tests go through SaveDataFile and LoadDataFile, or through classes that keep small files of
 * their own, and use FileFault to make chosen operations fail while it is in scope.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "framework/save/DataFiles.h"
#include "framework/save/RecordPacker.h"
#include "framework/system/QbLib_EulaSupport.h"
#include "framework/system/SuspendResumeSave.h"
#include "support/PlatformTest.h"

namespace Qb::Kivo {
namespace {

using platform::FileFault;
using platform::FileOperation;
using testing::ElementsAre;
using Util::PackingError;

TEST(Packing, WritesIntegersBigEndianAndFloatsLittleEndian) {
  int16_t small = -1;
  int32_t word = 0x01020304;
  bool flag = true;
  float number = 1;
  std::string text = "abc";
  // One byte that is skipped, then 2 + 4 + 1 + 4 for the numbers and the flag, and 2 + 3 for the
  // text with its length in front: 17 in all.
  Bytes buffer(17);
  RecordPacker(true, buffer, 1).Fields(small, word, flag, number, text);
  EXPECT_THAT(buffer, ElementsAre(0, 0xFF, 0xFF, 1, 2, 3, 4, 1, 0, 0, 0x80, 0x3F, 0, 3, 'a', 'b', 'c'));
  // The plain read does not extend the sign, so the two bytes of -1 come back as 65,535. The
  // int16_t field below gets -1 from the same bytes.
  EXPECT_EQ(Util::ConnectRead(buffer, 1, 2), 65'535);

  // Only a byte of 1 is read as true. The flag still holds true from the writing, so the false
  // below must come from this 2.
  buffer[7] = 2;
  small = word = number = 0;
  text.clear();
  RecordPacker(false, buffer, 1).Fields(small, word, flag, number, text);
  EXPECT_EQ(std::tie(small, word, flag, number, text), std::make_tuple(-1, 0x01020304, false, 1.f, "abc"));

  Util::ConnectWriteL(INT64_MIN + 5, buffer, 0, 8);
  EXPECT_EQ(Util::ConnectReadL(buffer, 0, 8), INT64_MIN + 5);
}

TEST(Packing, FailsRatherThanLeaveTheBuffer) {
  // The first two bytes are a text length of 9, but only two bytes follow.
  Bytes buffer{0, 9, 'a', 'b'};
  const Bytes before = buffer;
  EXPECT_THROW(Util::ConnectWrite(1, buffer, 1, 4), PackingError);
  EXPECT_THROW(Util::ConnectRead(buffer, -1, 1), PackingError);
  // Position plus size would overflow an int32_t here, so a bounds check that simply adds the two
  // could let it through.
  EXPECT_THROW(Util::ConnectRead(buffer, INT32_MAX, 4), PackingError);
  EXPECT_THROW(Util::ConnectReadString(buffer, 0), PackingError);
  EXPECT_THROW(Util::ConnectWriteString("abc", buffer, 0), PackingError);
  EXPECT_THROW(RecordPacker(false, buffer, 0).Skip(5), PackingError);
  // The text of 3 needed 5 bytes and had 4. Not even its length was written before the throw.
  EXPECT_EQ(buffer, before);

  Bytes roomy(70'000);
  // The buffer has room enough, but 65,536 is one more than a length of two bytes can express.
  EXPECT_THROW(Util::ConnectWriteString(std::string(65'536, 'x'), roomy, 0), PackingError);
}

TEST(Packing, MarksACharacterThatAReadLimitCuts) {
  Bytes buffer(8);
  EXPECT_EQ(Util::ConnectWriteString("すず", buffer, 0), 8);
  // The limit of 4 bytes takes in the three of す and the first of ず, and that stray byte becomes
  // U+FFFD.
  EXPECT_EQ(Util::ConnectReadString(buffer, 0, 4), "す\uFFFD");
}

using DataFiles = support::PlatformTest;

TEST_F(DataFiles, LoadsIntoTheBufferItIsGiven) {
  Bytes buffer{9, 9, 9};
  EXPECT_FALSE(Util::LoadDataFile("note", buffer));
  ASSERT_TRUE(Util::SaveDataFile("note", Bytes{1, 2}));
  EXPECT_TRUE(platform::FileExists(DataFile("note.sav")));

  // A longer buffer keeps its tail, a shorter one gets as much as fits, and an empty one grows to
  // the size of the file.
  for (auto [given, loaded] : std::vector<std::pair<Bytes, Bytes>>{{buffer, {1, 2, 9}}, {{9}, {1}}, {{}, {1, 2}}}) {
    EXPECT_TRUE(Util::LoadDataFile("note", given));
    EXPECT_EQ(given, loaded);
  }
}

TEST_F(DataFiles, ReportsFailuresAndKeepsTheOldFile) {
  // Deleting a file that does not exist counts as success.
  EXPECT_TRUE(Util::DeleteDataFile("note"));
  ASSERT_TRUE(Util::SaveDataFile("note", AsBytes("old")));
  const FileFault fault([](FileOperation operation, const auto&) { return operation != FileOperation::Read; });
  EXPECT_FALSE(Util::SaveDataFile("note", AsBytes("new")));
  EXPECT_FALSE(Util::DeleteDataFile("note"));
  EXPECT_EQ(support::ReadText(DataFile("note.sav")), "old");
}

TEST_F(DataFiles, AsksAgainForTermsThatHaveChanged) {
  using Eula = QbLib_EulaSupport;
  Eula::Init();
  EXPECT_EQ(support::ReadText(DataFile("eula.sav")), std::string(16, '\0'));
  EXPECT_EQ(Eula::GetEulaState(), Eula::StateFirst);

  Eula::SaveAccepted();
  Eula::Init();
  EXPECT_TRUE(Eula::IsAllAccepted());

  // Two big-endian words, 1 and 2. The first is behind, so the terms are asked for again, while
  // the second still counts as accepted. A file of 8 bytes is read as well, although Init writes
  // 16.
  ASSERT_TRUE(Util::SaveDataFile("eula", Bytes{0, 0, 0, 1, 0, 0, 0, 2}));
  Eula::Init();
  EXPECT_TRUE(Eula::isEulaUpdate());
  EXPECT_EQ(Eula::GetPrivacyPolicyState(), Eula::StateAccepted);
  EXPECT_FALSE(Eula::IsAllAccepted());
}

TEST_F(DataFiles, ASmallFileThatCouldNotBeKeptIsNotReplacedUntilItIs) {
  using Eula = QbLib_EulaSupport;
  // The length is given because the text contains zero bytes, at which a plain literal would end.
  const std::string damaged("\0\0\0\2\0\0\0\2\0\0\0\7", 12);  // a reserved word that is not 0
  support::WriteText(DataFile("eula.sav"), damaged);
  {
    // Blocks just the copy set aside as .bad. While that copy cannot be made, neither Init nor
    // SaveAccepted may overwrite the damaged file.
    const FileFault fullDisk(FileOperation::Write, "eula.sav.bad");
    Eula::Init();
    Eula::SaveAccepted();
    EXPECT_EQ(support::ReadText(DataFile("eula.sav")), damaged);
  }
  // With the fault gone, the same call first keeps the damaged bytes as .bad and then writes a
  // full file.
  Eula::SaveAccepted();
  EXPECT_EQ(support::ReadText(DataFile("eula.sav.bad")), damaged);
  EXPECT_EQ(std::filesystem::file_size(DataFile("eula.sav")), 16u);
}

TEST_F(DataFiles, RestoresTheCafeViewWithoutValuesThatAreNotFinite) {
  SuspendResumeSave left;
  left.SetPosXY(1.5f, std::nanf(""), 0.75f);
  left.m_floatArray[3] = INFINITY;
  left.SaveLoadSuspendResume(true);
  // Ten floats of 4 bytes each.
  EXPECT_EQ(std::filesystem::file_size(DataFile("susresuData.sav")), 40u);

  SuspendResumeSave back;
  back.Init();
  // The NaN at index 1 and the infinity at index 3 come back as 0, while the finite values beside
  // them are kept.
  EXPECT_THAT(back.m_floatArray, ElementsAre(1.5f, 0, 0.75f, 0, 0, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace Qb::Kivo
