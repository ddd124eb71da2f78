/*
 * Fills both sides of a bird's card, turns it over and writes a newly told secret one character at
 * a time. Both the plain display and the writing go through SetBackPage, which puts the full texts
 * in place; the writing then hides its target and uncovers it step by step. Layout elements that
 * are null are skipped.
 */
#include "screens/collection/CollectionCard.h"

#include "screens/base/Pictures.h"
#include "screens/base/Shorthands.h"
#include "ui/text/TextEffects.h"

namespace Qb::Kivo {
namespace {

constexpr double kSecondsPerCharacter = 0.1;
constexpr int kWholeText = -1;

// The pen stops and the text is left whole however the writing ends, also when its routine is stopped.
class Writing {
 public:
  explicit Writing(TextFeeder& feeder) : feeder(&feeder) {
    AudioManager::Instance()->SE_PlayLoop(SeNames::se13_pen);
    feeder.SetCount(0);
  }
  ~Writing() {
    // The audio manager may already be gone when a routine is destroyed late, so it is looked up
    // again and checked.
    if (auto* sound = AudioManager::Instance()) sound->SE_StopLoop();
    if (feeder) feeder->SetCount(kWholeText);
  }
  Writing(const Writing&) = delete;
  Writing& operator=(const Writing&) = delete;

  // False once the card has been put away.
  bool Show(int characters) {
    if (!feeder || !feeder->IsRunning()) return false;
    feeder->SetCount(characters);
    return true;
  }

 private:
  Handle<TextFeeder> feeder;
};

// A card may be laid out without some of its elements.
void SetActive(Node* object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(Label* text, std::string_view str) {
  if (text) text->SetText(str);
}

void LoadSprite(Image* image, const std::string& spriteName) {
  if (image) RevealPicture(*image, spriteName);
}

}  // namespace

void CollectionCard::SetCollectionCard(const CharaData& charaData) {
  SetActive(frontPage, true);
  SetActive(backPage, false);
  LoadSprite(charaIcon, KivoDataManager::GetCharaFaceImageName(&CafeSave(), charaData.ID));
  LoadSprite(collectionImage, KivoDataManager::GetCollectionImageName(charaData.ID));
  SetBackPage(charaData, CafeSave().GetSecretState(charaData.ID));
}

void CollectionCard::SetBackPage(const CharaData& charaData, int secretState) {
  const CharaDataText& texts = DataSet::GetCharaText();
  SetText(kind.title, SystemText(TextId::kSpeciesTitle));
  SetText(kind.text, texts.Kind.at(charaData.CharaTextID));
  const std::array columns = {&texts.Secret1, &texts.Secret2, &texts.Secret3};
  for (int i = 0; i < kSecretCount; ++i) {
    SetText(secrets[i].title, SystemText(TextId::kSecret1Title + i));
    // `secretState` counts the secrets told. With 2, entries 0 and 1 get their text and entry 2
    // gets the question marks.
    SetText(secrets[i].text, i < secretState ? columns[i]->at(charaData.CharaTextID) : secretStr);
  }
}

void CollectionCard::Reverse() {
  PlaySe(SeNames::se06_yajirushi);
  // Each side is flipped by itself, so exactly one shows afterwards only if exactly one showed
  // before, as SetCollectionCard arranges.
  for (Node* page : {frontPage, backPage}) SetActive(page, page && !page->IsActive());
}

Routine CollectionCard::OpenSecretRoutine(const CharaData& charaData, int secret, std::function<void()> onFinish) {
  SetBackPage(charaData, secret);
  // A number outside 1 to 3 leaves no target: the writing is skipped and `onFinish` still runs.
  Label* target = secret >= 1 && secret <= kSecretCount ? secrets[secret - 1].text : nullptr;
  if (auto* feeder = target ? target->GetNode().Get<TextFeeder>() : nullptr) {
    // Counts the quads laid out for the text, which sets the number of steps. Thirty of them take
    // about 3 seconds at 0.1 seconds each.
    const auto length = static_cast<int>(target->Layout().vertices.size() / kVerticesPerQuad);
    // Lives in this inner block so that the pen has stopped and the text is whole before
    // `onFinish` is called.
    Writing writing(*feeder);
    for (int shown = 1; shown <= length && writing.Show(shown); ++shown) {
      co_await WaitUnscaledSeconds(kSecondsPerCharacter);
    }
  }
  if (onFinish) onFinish();
}

}  // namespace Qb::Kivo
