#include "engine/assets/Bundle.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace engine {

std::shared_ptr<Texture> AssetTraits<Texture>::Load(Bundle& bundle, std::string_view name) {
  const auto png = bundle.Bytes(name, AssetKind::Texture);
  return png.empty() ? nullptr : Texture::FromPng(png, bundle.shared_from_this());
}

std::shared_ptr<Bundle> Bundle::Open(std::vector<uint8_t> bytes) {
  auto archive = Archive::Parse(std::move(bytes));
  return archive ? std::make_shared<Bundle>(std::move(*archive)) : nullptr;
}

std::span<const uint8_t> Bundle::Bytes(std::string_view name, AssetKind kind) const {
  const Archive::Entry* entry = archive.Find(name);
  return entry && entry->kind == kind ? archive.BytesOf(*entry) : std::span<const uint8_t>();
}

void Bundle::Later(std::function<void()> work) { World::Current().Post(std::move(work)); }

void Bundle::DecodeLater(std::string name, AssetCallback<AudioClip> done) {
  if (auto known = Living<AudioClip>(name)) return Later([known, done] { done(known); });
  auto clip = std::make_shared<std::shared_ptr<AudioClip>>();
  const auto self = shared_from_this();
  Assets::Current().RunInBackground([=] { *clip = AudioClip::Load(*self, name); },
                                    [=] {
                                      // Another request for the same name may have finished first.
                                      auto known = self->Living<AudioClip>(name);
                                      done(known ? known : self->Remember(name, *clip));
                                    });
}

}  // namespace engine
