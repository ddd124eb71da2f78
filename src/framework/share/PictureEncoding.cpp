/*
 * Spreads the cost of PNG encoding: EncodeAhead does the work in the background and leaves the
 * bytes on the texture, where PngOf picks them up instead of encoding on the spot.
 */
#include "framework/share/PictureEncoding.h"

#include "engine/assets/Assets.h"
#include "engine/render/PictureTexture.h"

namespace Qb::Kivo {

Routine EncodeAhead(std::shared_ptr<Texture> picture) {
  const auto texture = std::dynamic_pointer_cast<PictureTexture>(picture);
  if (!texture || texture->Encoded()) co_return;
  const auto png = std::make_shared<Bytes>();
  // Both steps share one buffer; handing it to the texture is what ends the wait below.
  Assets::Current().RunInBackground([=] { *png = EncodePng(texture->ReadPixels()); },
                                    [=] { texture->SetEncoded(std::move(*png)); });
  while (!texture->Encoded()) co_await NextFrame();
}

Bytes PngOf(const Texture& picture) {
  const auto* texture = dynamic_cast<const PictureTexture*>(&picture);
  const auto png = texture ? texture->Encoded() : nullptr;
  return png ? *png : EncodePng(picture.ReadPixels());
}

}  // namespace Qb::Kivo
