/*
 * Writes small archives and reads them back, from memory through Archive::Parse and from a
 * scrambled file through Bundle::OpenFile. BundleFileTest scrambles a whole archive into a
 * temporary folder, and the tests hand the same function to OpenFile to undo it. Both ways of
 * reading must also refuse input that has been cut short.
 */
#include "engine/assets/Archive.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/assets/Bundle.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// "copy" has the bytes of "one" under another name, so both should share one offset, and the
// single byte of "two" is the last one stored.
const std::vector<ArchiveItem> kItems = {
    {"one", AssetKind::Texture, {1, 2, 3}}, {"two", AssetKind::Audio, {4}}, {"copy", AssetKind::Texture, {1, 2, 3}}};

TEST(Archive, FindsEntriesByNameAndStoresEqualBytesOnce) {
  const auto archive = Archive::Parse(WriteArchive(kItems));
  ASSERT_TRUE(archive);
  EXPECT_EQ(archive->Find("two")->kind, AssetKind::Audio);
  EXPECT_TRUE(std::ranges::equal(archive->BytesOf(*archive->Find("copy")), kItems[2].bytes));
  EXPECT_EQ(archive->Find("copy")->offset, archive->Find("one")->offset);
  EXPECT_EQ(archive->Find("three"), nullptr);
}

TEST(Archive, RefusesEveryTruncation) {
  const auto whole = WriteArchive(kItems);
  // Covers each length from empty to one byte short of the whole.
  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(Archive::Parse({whole.begin(), whole.begin() + size})) << size;
  }
}

// Reversible, and different at every position of the file, so that a stretch unscrambled as if it lay elsewhere
// comes out wrong.
void Scramble(std::span<uint8_t> bytes, uint64_t offset, uint64_t) {
  // XOR with the same key undoes itself, so one function serves for both directions. The keys
  // start with 7, 138 and 13 (269 cut to a byte).
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<uint8_t>((offset + i) * 131 + 7);
}

class BundleFileTest : public testing::Test {
 protected:
  std::filesystem::path Write(std::span<const ArchiveItem> items) {
    auto bytes = WriteArchive(items);
    Scramble(bytes, 0, bytes.size());
    EXPECT_TRUE(platform::WriteFile(folder / "bundle", bytes));
    return folder / "bundle";
  }

  support::TempFolder folder;
};

TEST_F(BundleFileTest, ReadsEachEntryFromTheFileWhenAskedFor) {
  // Enough entries for an index longer than the first read of the file.
  std::vector<ArchiveItem> items;
  for (int i = 0; i < 3000; ++i) {
    // The bytes are the low and high half of the number, 44 and 1 for entry 300, so no two of
    // these entries share their storage and a wrong offset shows.
    items.push_back({fmt::format("entry_with_a_long_name_{:04}", i), AssetKind::Data, {uint8_t(i), uint8_t(i >> 8)}});
  }
  items.push_back({"picture", AssetKind::Texture, EncodePng(Pixels(3, 2))});
  const auto bundle = Bundle::OpenFile(Write(items), Scramble);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Entries().size(), items.size());
  for (const auto& item : items) {
    ASSERT_EQ(bundle->Bytes(item.name, item.kind), item.bytes) << item.name;
  }
  // A name asked for with the wrong kind counts as not found and gives no bytes.
  EXPECT_EQ(bundle->Bytes("picture", AssetKind::Data), std::vector<uint8_t>());
  // The last argument limits how much is read: the entry holds 1 and 0, and only the 1 comes back.
  EXPECT_EQ(bundle->Bytes("entry_with_a_long_name_0001", AssetKind::Data, 1), std::vector<uint8_t>{1});
  EXPECT_EQ(bundle->Get<Texture>("picture")->ReadPixels(), Pixels(3, 2));
  EXPECT_FALSE(bundle->Get<Texture>("entry_with_a_long_name_0001"));
}

TEST_F(BundleFileTest, RefusesDamageAndReadsNothingOnceTheFileIsCut) {
  EXPECT_FALSE(Bundle::OpenFile(folder / "missing"));
  const auto file = Write(kItems);
  EXPECT_FALSE(Bundle::OpenFile(file));  // still scrambled

  const auto bundle = Bundle::OpenFile(file, Scramble);
  ASSERT_TRUE(bundle);
  // The missing byte is that of "two". The bundle is already open, so "one" can still be read,
  // while an entry that reaches past the new end comes back empty.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
  EXPECT_EQ(bundle->Bytes("one", AssetKind::Texture), kItems[0].bytes);
  EXPECT_EQ(bundle->Bytes("two", AssetKind::Audio), std::vector<uint8_t>());
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
  EXPECT_FALSE(Bundle::OpenFile(file, Scramble));
}

}  // namespace
}  // namespace engine
