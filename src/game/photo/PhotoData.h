// A photo. What is stored is never its image but its setting, from which the café
// stage draws it again. The album, the cache and the screens share one PhotoData
// by shared_ptr, and with it the image while it is rendered.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"
#include "framework/codec/Bytes.h"
#include "game/photo/Callback.h"

namespace Qb::Kivo {

class CameraCaptureSupport;
class PhotoData;

using PhotoCallback = Callback<const std::shared_ptr<PhotoData>&>;

class PhotoData : public std::enable_shared_from_this<PhotoData> {
 public:
  // One object in the picture.
  struct AnimationData {
    enum Kind : int16_t { kGoods = 0, kBird = 1, kEffect = 2 };

    int16_t animeNo = kGoods;
    int16_t animeXml = 0;  // the animation's number in the photo file list or -1; an effect's ID
    int16_t animeAction = 0;
    int16_t animeTime = 0;  // ticks; for an effect hundredths of a second
    Vec3 animePosition{0};

    // An effect as photos show it: at its first point on the place and at its photo time. None for an unknown effect.
    static std::optional<AnimationData> OfEffect(int bgNo, int effectID);

    int GetSetDataBuffer(int version, bool save, ByteSpan buffer, int pos, bool getSizeOnly);
    static int GetSaveLoadSize(int version);
  };

  struct AnimationDataComparer {
    // Positions may differ by rounding.
    static bool Equals(const AnimationData& a, const AnimationData& b);
    static int GetHashCode(const AnimationData& obj);
  };

  struct PhotoSetting {
    enum Type : int32_t { kLandscape = 0, kPortrait = 1, kWholeCafe = 2, kFirstDecoration = 3 };

    static constexpr int DataFormatVersion = 4;
    static constexpr int animetionDataMax = 150;  // sets the slot's length
    static constexpr int kMaxObjects = 149;       // the count and the shot time take the room of one

    float cameraX = 0, cameraY = 0;
    float cameraFOV = 0;  // the capture camera's orthographic size
    int32_t photoType = kLandscape;
    int32_t bgNo = 0;
    int64_t shotTime = 0;                          // milliseconds since 1970
    std::vector<AnimationData> animetionDataList;  // goods, birds, effects; a redraw fills its slots in this order

    // Writes or reads the slot at `pos` and returns its length. Throws Util::PackingError when the buffer is short or
    // the object count is outside 0 to kMaxObjects.
    int GetSetDataBuffer(bool save, ByteSpan buffer, int pos);
    static int GetSaveLoadSize(int version);
  };

  enum class State { None = 0, Creating = 1, Created = 2 };
  static constexpr int kImageSlots = 2;  // slot 0 is the picture

  bool PhotoSettingEquals(const PhotoSetting& setting) const;
  void SetPhotoSetting(PhotoSetting setting) { photoSetting = std::move(setting); }
  // The day of the shot, in local time and the game's language.
  std::string GetDateString() const;

  // Adding a callback that is already pending does nothing.
  void AddCreatedAction(PhotoCallback callback) { AddOnce(actionCreatedMethod, std::move(callback)); }
  void SetCreatedAction(PhotoCallback callback) { actionCreatedMethod = {std::move(callback)}; }
  void AddDeletedAction(Callback<> callback) { AddOnce(actionDeletedMethod, std::move(callback)); }
  void SetDeletedAction(Callback<> callback) { actionDeletedMethod = {std::move(callback)}; }

  const Sprite& GetSprite(int slot) const { return photoSprite.at(slot); }
  const std::shared_ptr<Texture>& GetTexture2D(int slot) const { return photoTexture.at(slot); }
  void SetSprite(int slot, Sprite sprite) { photoSprite.at(slot) = std::move(sprite); }
  void SetTexture2D(int slot, std::shared_ptr<Texture> texture) { photoTexture.at(slot) = std::move(texture); }
  // An image that still shows the sprite keeps its memory until it lets go too.
  void DestroyTexture2DAndSprite();

  State GetState() const { return state; }
  bool isPhotoNone() const { return state == State::None; }
  bool isPhotoCreating() const { return state == State::Creating; }
  bool isPhotoCreated() const { return state == State::Created; }
  void SetStatePhotoNone() { state = State::None; }
  Routine& GetUpdateCafeRoutine() { return updateCafeRoutine; }
  void SetUpdateCafeRoutineNull() { updateCafeRoutine = {}; }

  // Rebuilds the scene on the stage's photo layer and captures it. The routine keeps the photo alive.
  Routine CreateCapturePicture(CameraCaptureSupport& capture);
  // Takes entry `bgNo` as the image instead.
  void SetDecorationSprite(std::span<const Sprite> decorationSprites);

  PhotoSetting photoSetting;
  std::array<std::shared_ptr<Texture>, kImageSlots> photoTexture;
  std::array<Sprite, kImageSlots> photoSprite;
  State state = State::None;
  bool delFlag = false;                            // marked while the cache is thinned
  std::vector<PhotoCallback> actionCreatedMethod;  // called once, when the image exists
  std::vector<Callback<>> actionDeletedMethod;
  Routine updateCafeRoutine;

 private:
  static Routine Render(std::shared_ptr<PhotoData> photo, Handle<CameraCaptureSupport> capture);
  void Finish();
};

}  // namespace Qb::Kivo
