#include "framework/share/PictureEncoding.h"

#include "engine/assets/Assets.h"
#include "engine/render/PictureTexture.h"

namespace Qb::Kivo {

Routine EncodeAhead(std::shared_ptr<Texture> picture) {
  const auto texture = std::dynamic_pointer_cast<PictureTexture>(picture);
  if (!texture || texture->encoded) co_return;
  const auto png = std::make_shared<Bytes>();
  Assets::Current().RunInBackground([=] { *png = EncodePng(texture->ReadPixels()); },
                                    [=] { texture->encoded = std::move(*png); });
  while (!texture->encoded) co_await NextFrame();
}

Bytes PngOf(const Texture& picture) {
  const auto* texture = dynamic_cast<const PictureTexture*>(&picture);
  return texture && texture->encoded ? *texture->encoded : EncodePng(picture.ReadPixels());
}

}  // namespace Qb::Kivo
