// Remembers which versions of the terms of use and of the privacy policy the
// player has accepted, so that the title screen asks again when one changes.
#pragma once

#include <cstdint>
#include <string_view>

namespace Qb::Kivo {

class QbLib_EulaSupport {
 public:
  enum State { StateFirst = 0, StateUpdate = 1, StateAccepted = 2 };
  // Any negative type means both documents.
  enum Document { Both = -1, Terms = 0, PrivacyPolicy = 1 };
  static constexpr std::string_view eulaSupportsaveFileName = "eula";

  // The current versions.
  static inline int32_t EulaVersion = 2;
  static inline int32_t PrivacyPolicyVersion = 2;
  // The accepted versions; 0 is never.
  static inline int32_t eulaVer = 0;
  static inline int32_t ppVer = 0;

  // Loads the record. A version above 0 replaces the current one.
  static void Init(int termsVersion = 0, int privacyVersion = 0);
  // A load that finds no file writes one.
  static void SaveLoadEulaSupport(bool save);

  static State GetState(int storedVersion, int currentVersion);
  static State GetEulaState() { return GetState(eulaVer, EulaVersion); }
  static State GetPrivacyPolicyState() { return GetState(ppVer, PrivacyPolicyVersion); }
  static bool IsAllAccepted() { return GetEulaState() == StateAccepted && GetPrivacyPolicyState() == StateAccepted; }
  static bool isEulaUpdate() { return GetEulaState() == StateUpdate; }
  static bool isPrivacyPolicyUpdate() { return GetPrivacyPolicyState() == StateUpdate; }

  static void SaveAccepted();
  static void ResetAccepted(int type) { SaveVersion(type, 0); }
  static void SetUpdateState(int type) { SaveVersion(type, 1); }

 private:
  static void SaveVersion(int type, int version);
};

}  // namespace Qb::Kivo
