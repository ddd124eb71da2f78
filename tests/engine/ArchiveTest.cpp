#include "engine/assets/Archive.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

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
  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(Archive::Parse({whole.begin(), whole.begin() + size})) << size;
  }
}

}  // namespace
}  // namespace engine
