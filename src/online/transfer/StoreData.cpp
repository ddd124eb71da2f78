/*
 * Turns save files into a store document and back. To send, the listed files are packed, sealed
 * and put as Base64 into `data`, beside a salted password hash, and the document is written as
 * JSON. To receive, the JSON is checked field by field, the typed password is hashed again and
 * compared, and `data` is opened and either swapped in at once or staged and put in place later.
 * Both ways of swapping report through Settle, which stops the game when files are left half
 * replaced.
 */
#include "online/transfer/StoreData.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "framework/codec/Ciphers.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace QbLib::DataTransfer {
namespace {

using nlohmann::json;

constexpr int kMostGenerations = 999'999;

// A stored password is this prefix, the salt, "$" and the hash.
constexpr std::string_view kHashPrefix = "pbkdf2-sha1$100000$";
// Must agree with the count spelled out in kHashPrefix. IsPassword refuses any other prefix, so a
// change there shuts out the documents already stored.
constexpr int kHashIterations = 100'000;
constexpr size_t kSaltSize = 16;
constexpr size_t kHashSize = 20;

// The salt goes in as its Base64 text, not as decoded bytes. That alphabet has no $, so IsPassword
// can cut the salt off at the next one.
std::string HashPassword(std::string_view password, std::string_view salt) {
  return fmt::format("{}{}${}", kHashPrefix, salt,
                     codec::ToBase64Url(codec::DeriveKey(password, salt, kHashIterations, kHashSize)));
}

// Serves both ToJson and FromJson: a field left out here is neither written nor read, and a
// renamed key is no longer found in stored documents.
template <class Document, class Visit>
void ForEachField(Document& document, Visit visit) {
  visit("banFlag", document.banFlag);
  visit("data", document.data);
  visit("dataTypeCode", document.dataTypeCode);
  visit("delFlag", document.delFlag);
  visit("generateCount", document.generateCount);
  visit("password", document.password);
  visit("time", document.time);
  visit("type", document.type);
  visit("version", document.version);
  visit("createDate", document.createDate);
  visit("updateDate", document.updateDate);
}

SwapResult Settle(SwapResult result) {
  if (result == SwapResult::Unfinished && engine::Engine::Exists()) {
    engine::Engine::Get().Fail("the saves could not be replaced; the next start will finish that");
  }
  return result;
}

json Written(const auto& field) { return field; }
json Written(const DateTime& field) { return platform::FormatIsoTime(field.UnixMillis()); }

template <class T>
bool Read(const json& value, T& field) {
  if constexpr (std::same_as<T, DateTime>) {
    const auto utcMs = value.is_string() ? platform::ParseIsoTime(value.get<std::string>()) : std::nullopt;
    if (utcMs) field = DateTime::FromUnixMillis(*utcMs);
    return utcMs.has_value();
  } else {
    // The parser marks a plain 3 as unsigned, while json makes an int signed, so whole numbers are
    // matched by kind and not by exact type. 1.5 and null are refused.
    const bool fits = json(field).is_number() ? value.is_number_integer() : value.type() == json(field).type();
    if (fits) value.get_to(field);
    return fits;
  }
}

}  // namespace

StoreData::StoreData(const Path& root, FileList fileList, const TransferState& state, std::string_view typedPassword,
                     int dataVersion, DateTime currentTime)
    : createDate(currentTime) {
  SetData(root, fileList, state, typedPassword, dataVersion, currentTime);
}

bool StoreData::SetData(const Path& root, FileList fileList) {
  const std::optional<Bytes> sealed = CreateData(root, fileList);
  data = sealed ? Util::ConvertBytesToBase64String(*sealed) : "";
  return sealed.has_value();
}

bool StoreData::SetData(const Path& root, FileList fileList, const TransferState& state, std::string_view typedPassword,
                        int dataVersion, DateTime currentTime) {
  dataTypeCode = state.DataTypeCode;
  time = state.Time;
  delFlag = false;
  password = HashPassword(typedPassword, codec::ToBase64Url(codec::SecureRandomBytes(kSaltSize)));
  type = Util::GetTypeFieldString();
  version = dataVersion;
  updateDate = currentTime;
  return SetData(root, fileList);
}

bool StoreData::IsPassword(std::string_view typedPassword) const {
  if (!password.starts_with(kHashPrefix)) return false;
  const std::string_view saltAndHash = std::string_view(password).substr(kHashPrefix.size());
  // Without a $ after the salt, the whole rest counts as salt. The new text is then longer than
  // the stored one, and the size check refuses it before CRYPTO_memcmp could read too far.
  const std::string hashed = HashPassword(typedPassword, saltAndHash.substr(0, saltAndHash.find('$')));
  return hashed.size() == password.size() && CRYPTO_memcmp(hashed.data(), password.data(), hashed.size()) == 0;
}

// Clamping before adding keeps the count within 0 to 999,999 and prevents overflow: 4 becomes 5,
// -7 becomes 0 and 999,999 stays.
void StoreData::IncrementGenerateCount() { generateCount = std::clamp(generateCount, -1, kMostGenerations - 1) + 1; }

void StoreData::Cancel(DateTime currentTime) {
  data = kCanceledData;
  updateDate = currentTime;
}

void StoreData::Delete(DateTime currentTime) {
  data.clear();
  delFlag = true;
  // Once per receipt: A becomes A/B, and a second call would make it A/B/B.
  type += "/" + Util::GetTypeFieldString();
  updateDate = currentTime;
}

std::optional<Bytes> StoreData::CreateData(const Path& root, FileList fileList) {
  const std::optional<FilePack> pack = ReadPack(root, fileList);
  if (!pack) return std::nullopt;
  return SealPack(*pack);
}

bool StoreData::Restore(const Path& root, ByteView bytes) {
  const std::optional<FilePack> pack = OpenPack(bytes);
  // False does not prove that the old files are all still there, since an unfinished swap gives
  // false too.
  return pack && Settle(SwapFiles(root, *pack)) == SwapResult::Done;
}

bool StoreData::Restore(const Path& root) const {
  const std::optional<Bytes> sealed = Util::ConvertBase64StringToBytes(data);
  return sealed && Restore(root, *sealed);
}

std::unique_ptr<StagedSwap> StoreData::Stage(const Path& root, bool* noRoom) const {
  if (noRoom) *noRoom = false;
  const std::optional<Bytes> sealed = Util::ConvertBase64StringToBytes(data);
  const std::optional<FilePack> pack = sealed ? OpenPack(*sealed) : std::nullopt;
  if (!pack) return nullptr;
  auto swap = std::make_unique<StagedSwap>(root, *pack);
  if (Settle(swap->Staged()) == SwapResult::Done) return swap;
  // Asked while the swap still exists; the return destroys it. A pack that does not open leaves
  // `noRoom` false.
  if (noRoom) *noRoom = swap->Written().IsNoRoom();
  return nullptr;
}

SwapResult StoreData::PutInPlace(StagedSwap& swap) { return Settle(swap.PutInPlace()); }

std::string StoreData::ToJson() const {
  json object;
  ForEachField(*this, [&](const char* name, const auto& field) { object[name] = Written(field); });
  return object.dump(2) + "\n";
}

std::optional<StoreData> StoreData::FromJson(std::string_view text) {
  const json object = json::parse(text, nullptr, false);
  StoreData document;
  bool sound = object.is_object();
  ForEachField(document, [&](const char* name, auto& field) {
    // The key is looked up first because reading an absent one from a const object is undefined.
    // After a bad field, or when the text is no JSON object, nothing more is read.
    sound = sound && (!object.contains(name) || Read(object[name], field));
  });
  if (!sound) return std::nullopt;
  return document;
}

}  // namespace QbLib::DataTransfer
