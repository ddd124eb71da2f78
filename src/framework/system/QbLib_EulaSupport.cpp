/*
 * Compares the accepted document versions with the current ones and keeps the accepted pair in a
 * small record file.
 */
#include "framework/system/QbLib_EulaSupport.h"

#include "framework/save/RecordFile.h"

namespace Qb::Kivo {
namespace {

constexpr int kRecordSize = 16;  // the last 8 bytes are reserved

}  // namespace

void QbLib_EulaSupport::Init(int termsVersion, int privacyVersion) {
  if (termsVersion > 0) EulaVersion = termsVersion;
  if (privacyVersion > 0) PrivacyPolicyVersion = privacyVersion;
  // Zeroed before the load, so that a record that cannot be read counts as never accepted.
  eulaVer = 0;
  ppVer = 0;
  SaveLoadEulaSupport(false);
}

void QbLib_EulaSupport::SaveLoadEulaSupport(bool save) {
  // Written again with the next change; the game runs on without it meanwhile.
  static_cast<void>(SaveLoadRecordFile(save, eulaSupportsaveFileName, kRecordSize,
                                       [](RecordPacker& record) { record.Fields(eulaVer, ppVer); }));
}

QbLib_EulaSupport::State QbLib_EulaSupport::GetState(int storedVersion, int currentVersion) {
  // Must come first: 0 is also below the current version and would otherwise pass for an update.
  if (storedVersion == 0) return StateFirst;
  return storedVersion < currentVersion ? StateUpdate : StateAccepted;
}

void QbLib_EulaSupport::SaveAccepted() {
  eulaVer = EulaVersion;
  ppVer = PrivacyPolicyVersion;
  SaveLoadEulaSupport(true);
}

void QbLib_EulaSupport::SaveVersion(int type, int version) {
  // A negative type passes both tests, so -1 sets both versions and 1 only the privacy policy's.
  if (type == Terms || type < 0) eulaVer = version;
  if (type == PrivacyPolicy || type < 0) ppVer = version;
  SaveLoadEulaSupport(true);
}

}  // namespace Qb::Kivo
