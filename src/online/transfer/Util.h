// The helpers of the device transfer: encodings, digests, codes and the device's description. Byte packing and the
// date and duration texts are the framework's own, under the same names.
#pragma once

#include <exception>
#include <functional>

#include "framework/codec/Codec.h"
#include "framework/save/BytePacking.h"
#include "framework/util/Arrays.h"
#include "framework/util/DateTime.h"
#include "online/transfer/FileUtil.h"

namespace platform {
class Platform;
}

namespace QbLib::DataTransfer {

using Qb::Kivo::DateTime;
namespace codec = Qb::Kivo::codec;

namespace Util {

using Qb::Kivo::Util::ByteConvertStringToUTF8, Qb::Kivo::Util::EncodingByteToString;
using Qb::Kivo::Util::ConnectRead, Qb::Kivo::Util::ConnectReadL, Qb::Kivo::Util::ConnectReadString;
using Qb::Kivo::Util::ConnectWrite, Qb::Kivo::Util::ConnectWriteL, Qb::Kivo::Util::ConnectWriteString;
using Qb::Kivo::Util::ConvertDateTimeToDayStringYYYYMMDDhhmmss, Qb::Kivo::Util::ConvertDayStringUnderYYYYMMDDhhmmss;
using Qb::Kivo::Util::ConvertSecondToTimeStringhhmmss, Qb::Kivo::Util::ConvertSecondToTimeStringHMSCustom;
using Qb::Kivo::Util::EncodingStringToByte, Qb::Kivo::Util::StringConvertByte, Qb::Kivo::Util::GetStringByteLength;
using Qb::Kivo::Util::IsNullOrEmpty, Qb::Kivo::Util::IsValidIndex;

// The length of a text in UTF-16, in which passwords and codes are measured.
int CodeUnits(std::string_view text);

inline constexpr int PasswordMinLength = 4;
inline constexpr int PasswordMaxLength = 16;
bool IsValidPassword(std::string_view text);

// URL-safe and without padding.
inline std::string ConvertBytesToBase64String(ByteView bytes) { return codec::ToBase64Url(bytes); }
inline std::optional<Bytes> ConvertBase64StringToBytes(std::string_view text) { return codec::FromBase64Url(text); }

// The MD5 trailer.
inline Bytes EncodeHashBytes(ByteView bytes) { return codec::AppendMd5(bytes); }
inline std::optional<Bytes> DecodeHashBytes(ByteView bytes) { return codec::StripMd5(bytes); }

std::string StrToHashHexStr(std::string_view text, codec::Digest digest);
inline std::string StrToMd5HexStr(std::string_view text) { return StrToHashHexStr(text, codec::Digest::Md5); }
inline std::string StrToSha256HexStr(std::string_view text) { return StrToHashHexStr(text, codec::Digest::Sha256); }

// Raw Deflate. A malformed stream gives none, and so does one far larger than any game's saves.
inline Bytes ConvertByteCompress(ByteView bytes) { return codec::Deflate(bytes); }
std::optional<Bytes> ConvertByteDeCompress(ByteView bytes);

std::string GenerateRandomString(int length, std::string_view chars);

// Letters and digits only.
std::string GetDeviceName();
// "R_And_Linuxx8664_English"
std::string GetTypeFieldString();
int64_t currentTimeMillisLocalMachineTime();
inline DateTime UtcNow() { return DateTime::FromUnixMillis(currentTimeMillisLocalMachineTime()); }
// On the desktop the platform stands for both.
platform::Platform& GetCurrentActivity();
inline platform::Platform& GetCurrentContext() { return GetCurrentActivity(); }

// In local time: "20260301", and "20260301_0900_05_123_DEVICE" with a random number in it.
std::string GetDateYMDString();
std::string GetDateYMDHMSString();

inline std::function<void(std::string_view)> CallbackLog;
void Log(std::string_view text);
inline void Log(const std::exception& error) { Log(error.what()); }

}  // namespace Util
}  // namespace QbLib::DataTransfer
