// A bird's two-sided card: its face and its keepsake on the front, its species and
// three secrets on the back. The collection, the picture book and the dialog that
// writes a new secret each show one.
#pragma once

#include <array>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

struct CharaData;

class CollectionCard : public Component {
 public:
  static constexpr char secretStr[] = "??????";  // in place of a secret that is not earned yet
  static constexpr int kSecretCount = 3;

  struct Entry {
    Label* title = nullptr;
    Label* text = nullptr;
  };

  // --- Set by the layout
  Node* frontPage = nullptr;
  Image* charaIcon = nullptr;
  Image* collectionImage = nullptr;
  Node* backPage = nullptr;
  Entry kind;
  std::array<Entry, kSecretCount> secrets;  // each text carries a TextFeeder

  // Front side up, with as many secrets as the bird has told.
  void SetCollectionCard(const CharaData& charaData);
  void SetBackPage(const CharaData& charaData, int secretState);
  void Reverse();
  // Writes secret 1, 2 or 3 onto the back, a character at a time, to the sound of a pen.
  Routine OpenSecretRoutine(const CharaData& charaData, int secret, std::function<void()> onFinish = {});
};

}  // namespace Qb::Kivo
