/*
 * Checks the ciphers and text coding first, and then the two formats built on top of them: save
 * files that hold their payload four times, and links that carry bytes in a query value. The
 * format tests make a good file or link, damage it in a known way and expect nullopt instead of
 * wrong bytes. Passwords and keys come from the options, which take effect when the platform is
 * started again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/codec/Ciphers.h"
#include "framework/codec/Codec.h"
#include "framework/local/AesCrypt.h"
#include "framework/local/LinkCodec.h"
#include "framework/save/SaveProtection.h"
#include "support/PlatformTest.h"

namespace Qb::Kivo {
namespace {

using codec::ToHex;

// Reads two digits for each byte, as the reverse of ToHex.
Bytes Hex(std::string_view text) {
  Bytes bytes;
  for (size_t i = 0; i < text.size(); i += 2) bytes.push_back(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
  return bytes;
}

// The i / 256 term keeps the pattern from repeating every 256 bytes: byte 0 is 0, while byte 256
// is 1. Blocks that were swapped or doubled would therefore show.
Bytes Counting(size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
  return bytes;
}

TEST(Ciphers, MatchThePublishedVectors) {
  // RFC 2268. One block under an IV of zeros is the bare cipher.
  const Bytes zeros(codec::kRc2BlockSize);
  // Eight bytes go in and eight come out, so no padding is added here, unlike with AES below.
  EXPECT_EQ(ToHex(codec::Rc2Encrypt({Hex("ffffffffffffffff"), zeros}, Hex("ffffffffffffffff"))), "278b27e42e2f0d49");
  EXPECT_EQ(ToHex(codec::Rc2Encrypt({Hex("3000000000000000"), zeros}, Hex("1000000000000001"))), "30649edf9be7d2c2");
  EXPECT_EQ(ToHex(codec::Rc2Encrypt({Hex("88bca90e90875a7f0f79c384627bafb2"), zeros}, zeros)), "2269552ab0f85ca6");
  // RFC 6070
  EXPECT_EQ(ToHex(codec::DeriveKey("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
  // RFC 3602, followed by a whole block of padding
  const codec::CipherKey aes{Hex("06a9214036b8a15b512e03d534120006"), Hex("3dafba429d9eb430b422da802c9fac41")};
  // The text fills one block of 16 bytes, and the padding adds a second, so the result is 32 bytes
  // or 64 hex digits.
  const Bytes sealed = codec::AesEncrypt(aes, AsBytes("Single block msg"));
  EXPECT_THAT(ToHex(sealed),
              testing::AllOf(testing::StartsWith("e353779c1079aeb82708942dbe77181a"), testing::SizeIs(64)));
  EXPECT_EQ(AsText(codec::AesDecrypt(aes, sealed).value()), "Single block msg");
  // RFC 1321
  EXPECT_EQ(ToHex(codec::Hash(codec::Digest::Md5, AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Base64, RoundTripsAndRefusesMalformedText) {
  // One, two and three bytes cover each possible tail, written without =. The last case needs -
  // and _, where the ordinary alphabet has + and /.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""}, {"f", "Zg"}, {"fo", "Zm8"}, {"foo", "Zm9v"}, {"\xfb\xff\xfe", "-__-"}};
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(codec::ToBase64Url(AsBytes(plain)), text);
    EXPECT_EQ(AsText(codec::FromBase64Url(text).value()), plain);
  }
  // A single leftover character holds 6 bits, too few for a byte, which rules out Z and Zm9vY. The
  // others have a misplaced =, white space or a character outside the alphabet.
  for (const char* bad : {"Z", "Zm9vY", "Zg=v", "=Zg=", "====", "Zm 9", "Zm9\n", "Zm9é"}) {
    EXPECT_EQ(codec::FromBase64Url(bad), std::nullopt) << bad;
  }
}

class Protection : public support::PlatformTest {
 protected:
  static constexpr size_t kSize = 1024;
  const Bytes payload = Counting(kSize);
};

TEST_F(Protection, NeedsTwoCopiesThatAgree) {
  const struct {
    std::vector<size_t> damaged;
    bool survives;
  } cases[] = {{{}, true}, {{0}, true}, {{0, 1}, true}, {{1, 2}, true}, {{0, 1, 3}, false}, {{0, 1, 2, 3}, false}};
  for (const auto& [damaged, survives] : cases) {
    Bytes file = Util::EncodeProtectBytes(payload);
    ASSERT_EQ(file.size(), 4 * kSize);
    // Flips one bit at the same offset in each chosen copy. Two whole copies are enough, whichever
    // they are, but a single one is not, even though the three others share the same flipped bit.
    for (const size_t copy : damaged) file[copy * kSize + 100] ^= 1;
    EXPECT_EQ(Util::DecodeProtectBytes(file), survives ? std::optional(payload) : std::nullopt)
        << testing::PrintToString(damaged);
  }
}

TEST_F(Protection, RefusesCutFilesAndOtherPasswords) {
  const Bytes file = Util::EncodeProtectBytes(payload);
  EXPECT_EQ(Util::DecodeProtectBytes(ByteView(file).first(file.size() - 1)), std::nullopt);
  EXPECT_EQ(Util::DecodeProtectBytes(ByteView(file).first(file.size() - 8)), std::nullopt);
  // No bytes at all are not a failure: they decode to an empty payload, not to nullopt.
  EXPECT_EQ(Util::DecodeProtectBytes({}), Bytes());

  options.settings.save.password[0] ^= 1;
  // The changed password is taken up by the restart, so the file made before it no longer opens.
  StartPlatform();
  EXPECT_EQ(Util::DecodeProtectBytes(file), std::nullopt);
}

class Link : public support::PlatformTest {
 protected:
  // Takes the page and the ?d= off the link, since ConvertFromUrlString expects the bare value.
  std::string PayloadOf(ByteView bytes) {
    const std::string start = options.settings.link.page + "?d=";
    const std::string link = Util::ConvertToUrlString(bytes);
    EXPECT_THAT(link, testing::StartsWith(start));
    return link.substr(start.size());
  }
};

TEST_F(Link, CarriesItsBytesUpToTheLimit) {
  for (const size_t size : {size_t{0}, size_t{614}, Util::kMaxLinkBytes}) {
    const std::string payload = PayloadOf(Counting(size));
    // None of these characters appear, so the value can stand in a query without escaping.
    EXPECT_EQ(payload.find_first_of("=+/"), std::string::npos);
    EXPECT_EQ(Util::ConvertFromUrlString(payload), Counting(size));
  }
  // One byte over the limit still makes a link, but reading refuses it. Zeros deflate to very
  // little, so it is the size after unpacking that counts, not the length of the link.
  EXPECT_EQ(Util::ConvertFromUrlString(PayloadOf(Bytes(Util::kMaxLinkBytes + 1))), std::nullopt);
}

TEST_F(Link, RefusesWhatWasAlteredCutOrMadeWithAnotherKey) {
  const std::string payload = PayloadOf(Counting(100));
  for (size_t i = 0; i + 1 < payload.size(); ++i) {  // the last character holds spare bits
    std::string altered = payload;
    // Picks B where the character is already A, so that every round really changes the text.
    altered[i] = altered[i] == 'A' ? 'B' : 'A';
    EXPECT_EQ(Util::ConvertFromUrlString(altered), std::nullopt) << i;
    EXPECT_EQ(Util::ConvertFromUrlString(payload.substr(0, i)), std::nullopt) << i;
  }

  Bytes unfinished = codec::Deflate(Counting(100));
  unfinished.pop_back();
  // The digest covers the cut stream and the key is the right one, so both of those checks pass.
  // Only the missing end of the deflate stream can give this payload away.
  const Bytes forged = LocalApplication::AesCrypt::Encrypt(codec::AppendMd5(unfinished));
  EXPECT_EQ(Util::ConvertFromUrlString(codec::ToBase64Url(forged)), std::nullopt);

  options.settings.link.key = LocalApplication::AesCrypt::GenerateAesKeyString();
  StartPlatform();
  EXPECT_EQ(Util::ConvertFromUrlString(payload), std::nullopt);
}

}  // namespace
}  // namespace Qb::Kivo
