// The cipher of device transfers, under the transfer key and IV of the settings. Only games that share those can
// read each other's uploads.
#pragma once

#include "framework/codec/KeyedAes.h"
#include "platform/Platform.h"

namespace QbLib::DataTransfer {

// Base64 of 16 bytes each; never to be logged or shown.
struct FireStoreSecretConst {
  static std::string InitialAesKey() { return platform::Platform::Get().GetSettings().transfer.key; }
  static std::string InitialAesIV() { return platform::Platform::Get().GetSettings().transfer.iv; }
};

using AesCrypt = Qb::Kivo::codec::KeyedAes<FireStoreSecretConst>;

}  // namespace QbLib::DataTransfer
