// Showing photos, which are rendered on demand. A screen that asks for any calls
// Photos().UpdatePhoto() once a frame until they are there.
#pragma once

#include <optional>

#include "game/photo/PhotoAlbumManager.h"
#include "game/photo/PhotoManager.h"
#include "screens/base/Pictures.h"

namespace Qb::Kivo {

inline PhotoManager& Photos() { return *PhotoManager::Instance(); }
inline PhotoAlbumManager& Albums() { return *PhotoAlbumManager::Instance(); }

// Hides the image until the photo is rendered. It then has its own size, or fits a square of `longerSide`.
void RevealPhoto(Image& image, std::shared_ptr<PhotoData> photo, std::optional<float> longerSide = {});

// Waits for the photo's picture, but gives up after a minute's frames and leaves `picture` empty.
Routine AwaitPhoto(std::shared_ptr<PhotoData> photo, Sprite& picture);

}  // namespace Qb::Kivo
