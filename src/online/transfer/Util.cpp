/*
 * Supplies the transfer's text measures, digests, random text, timestamps and logging on top of
 * ICU, the codecs and the platform. Date stamps read the local clock, while
 * currentTimeMillisLocalMachineTime reads the one that UtcNow treats as Unix time. Log hands its
 * text to CallbackLog and drops it while no callback is set.
 */
#include "online/transfer/Util.h"

#include <fmt/format.h>
#include <unicode/unistr.h>

#include "engine/Random.h"
#include "platform/Platform.h"

namespace QbLib::DataTransfer::Util {
namespace {

using platform::Platform;

// 64 MiB, or 67,108,864 bytes: the limit handed to Inflate, so that a small stream can't unpack
// without bound.
constexpr size_t kLargestPack = 64 << 20;
constexpr int kStampNumbers = 999;

Qb::Kivo::CalendarFields LocalNow() {
  return DateTime::FromUnixMillis(Platform::Get().GetClock().LocalNowMs()).Fields();
}

}  // namespace

// A character beyond the Basic Multilingual Plane counts as two, so two such emoji already make
// four units and pass as a password.
int CodeUnits(std::string_view text) { return icu::UnicodeString::fromUTF8(text).length(); }

bool IsValidPassword(std::string_view text) {
  const int length = CodeUnits(text);
  return length >= PasswordMinLength && length <= PasswordMaxLength;
}

std::string StrToHashHexStr(std::string_view text, codec::Digest digest) {
  return codec::ToHex(codec::Hash(digest, platform::AsBytes(text)));
}

std::optional<Bytes> ConvertByteDeCompress(ByteView bytes) { return codec::Inflate(bytes, kLargestPack); }

std::string GenerateRandomString(int length, std::string_view chars) {
  std::string text(length, ' ');
  for (char& letter : text) letter = chars[engine::Random::Global().Range(0, static_cast<int>(chars.size()))];
  return text;
}

std::string GetDeviceName() {
  std::string name = platform::DeviceModel();
  // The parameter is unsigned char because isalnum is undefined for negative values, which the
  // bytes of non-ASCII text can be as plain char.
  std::erase_if(name, [](unsigned char letter) { return !std::isalnum(letter); });
  return name;
}

std::string GetTypeFieldString() {
  return fmt::format("R_And_{}_{}", GetDeviceName(), Platform::Get().GetLocale().LanguageName());
}

int64_t currentTimeMillisLocalMachineTime() { return Platform::Get().GetClock().NowMs(); }
Platform& GetCurrentActivity() { return Platform::Get(); }

std::string GetDateYMDString() {
  const auto now = LocalNow();
  return fmt::format("{}{:02}{:02}", now.year, now.month, now.day);
}

std::string GetDateYMDHMSString() {
  const auto now = LocalNow();
  return fmt::format("{}{:02}{:02}_{:02}{:02}_{:02}_{:03}_{}", now.year, now.month, now.day, now.hour, now.minute,
                     now.second, engine::Random::Global().Range(0, kStampNumbers), GetDeviceName());
}

void Log(std::string_view text) {
  if (CallbackLog) CallbackLog(text);
}

}  // namespace QbLib::DataTransfer::Util
