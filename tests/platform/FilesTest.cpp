/*
 * Exercises the file helpers, the device's gallery and SingleInstance against real files in the
 * folders of the PlatformTest fixture. Tests prepare a file with WriteText, call the helper and
 * then look at what lies on the disk. A FileFault makes the named operation fail for as long as
 * the object lives, so its scope decides which calls are hit. The list behind TakeKeptFiles is
 * shared by the tests of one process and has to be emptied before its size can be checked.
 */
#include "platform/Files.h"

#include <gmock/gmock.h>

#include <future>

#include "platform/SingleInstance.h"
#include "support/PlatformTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using support::ReadText;
using support::WriteText;

class FilesTest : public support::PlatformTest {
 protected:
  const fs::path file = DataFile("a.sav");
};

TEST_F(FilesTest, TellsFoundMissingAndFailedApart) {
  EXPECT_EQ(ReadFile(file).status, ReadStatus::Missing);
  WriteText(file, "");
  EXPECT_EQ(ReadFile(file).status, ReadStatus::Found);
  // A folder is there but cannot be read as a file, which gives Failed without any FileFault.
  EXPECT_EQ(ReadFile(file.parent_path()).status, ReadStatus::Failed);
  EXPECT_TRUE(RemoveFile(file));
  // Removing what is already gone still counts as success.
  EXPECT_TRUE(RemoveFile(file));
  EXPECT_FALSE(RemoveFile(file.parent_path()));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileAndNothingElse) {
  WriteText(file, "old");
  const FileFault fault(FileOperation::Write);
  EXPECT_FALSE(WriteFile(file, AsBytes("new")));
  EXPECT_EQ(ReadText(file), "old");
  // A temporary file left behind by the failed write would make this 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(FilesTest, KeepsEveryDifferentBadFileOnce) {
  // The last "first" has to be compared with every kept copy and not just with the newest, which
  // is "second".
  for (const char* content : {"first", "first", "second", "first"}) {
    WriteText(file, content);
    EXPECT_TRUE(KeepAsBad(file));
  }
  EXPECT_EQ(ReadText(DataFile("a.sav.bad")), "first");
  EXPECT_EQ(ReadText(DataFile("a.sav.bad.2")), "second");
  EXPECT_FALSE(FileExists(DataFile("a.sav.bad.3")));
}

TEST_F(FilesTest, KeepsAFileThatCannotBeRead) {
  WriteText(file, "precious");
  {
    const FileFault fault(FileOperation::Read, "a.sav");
    EXPECT_TRUE(KeepAsBad(file));
  }
  WriteText(file, "defaults");
  EXPECT_EQ(ReadText(DataFile("a.sav.bad")), "precious");
}

TEST_F(FilesTest, TellsWhereEachFileThatWasKeptLies) {
  TakeKeptFiles();  // what the tests before this one kept, when they ran in this process
  const fs::path other = DataFile("b.sav");
  // No file has been written yet. That is a success, but it must add no entry to the list below.
  EXPECT_TRUE(KeepAsBad(file));
  WriteText(file, "first");
  WriteText(other, "other");
  {
    const FileFault fullDisk(FileOperation::Write, "b.sav.bad", ENOSPC);
    // The second round must not list the same files again: two entries, not four.
    for (int again = 0; again < 2; ++again) {
      EXPECT_TRUE(KeepAsBad(file));
      EXPECT_EQ(KeepAsBad(other).Error(), ENOSPC);
    }
  }
  const auto kept = TakeKeptFiles();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].copy, DataFile("a.sav.bad"));
  EXPECT_EQ(kept[1].file, other);
  EXPECT_EQ(kept[1].copy, other);  // it stays where it is
  EXPECT_TRUE(TakeKeptFiles().empty());
}

TEST_F(FilesTest, GalleryNeverReplacesAnotherPictureNorLeavesItsFolder) {
  const fs::path album = options.folders.gallery / "Kivora";
  EXPECT_EQ(device->SaveToGallery("Kivora", "a.png", AsBytes("one")).path, album / "a.png");
  EXPECT_EQ(device->SaveToGallery("Kivora", "a.png", AsBytes("two")).path, album / "a_2.png");
  // The same content under the same name gives the existing picture back, where "two" had to move
  // on to a_2.png.
  EXPECT_EQ(device->SaveToGallery("Kivora", "a.png", AsBytes("one")).path, album / "a.png");
  const SavedPicture outside = device->SaveToGallery("..", "a.png", AsBytes("one"));
  EXPECT_TRUE(!outside.written && outside.path.empty());
}

TEST_F(FilesTest, SecondStartHandsItsLinkToTheFirst) {
  // Declared outside the block so that it outlives the listener of `first`, which refers to it.
  std::promise<std::string> received;
  {
    SingleInstance first(options.folders.data);
    ASSERT_TRUE(first.IsFirst());
    first.Listen([&](std::string link) { received.set_value(link); });
    // The added "." spells the same folder differently and must still find the first instance.
    const SingleInstance second(options.folders.data / ".");
    EXPECT_FALSE(second.IsFirst());
    ASSERT_TRUE(second.HandOver("link"));
    EXPECT_EQ(received.get_future().get(), "link");
    EXPECT_TRUE(SingleInstance(folder / "other").IsFirst());
  }
  EXPECT_TRUE(SingleInstance(options.folders.data).IsFirst());
  WriteText(file, "");
  EXPECT_THROW(SingleInstance{file}, StartError);
}

}  // namespace
}  // namespace platform
