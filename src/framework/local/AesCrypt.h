// The cipher of invitation links, under the link key and IV of the settings.
// Only games that share those can read each other's links.
#pragma once

#include "framework/codec/KeyedAes.h"
#include "framework/local/SecretConst.h"

namespace Qb::Kivo::LocalApplication {

using AesCrypt = codec::KeyedAes<SecretConst>;

}  // namespace Qb::Kivo::LocalApplication
