// The textures that are in graphics memory. A texture enters when it is first
// needed and leaves when it is destroyed, has not been drawn for a while, or is
// the stalest while the store is over its budget.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/TextureNeeds.h"

namespace engine {

class TextureStore {
 public:
  struct Binding {
    unsigned name;
    bool opaque;
    bool distanceField;
  };

  static constexpr uint64_t kIdleSteps = 20 * 60;
  static constexpr size_t kBudgetBytes = size_t{96} << 20;

  TextureStore() = default;
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;
  ~TextureStore();

  // Both bring in what a drawing is about to use, after making room. `hidden` lies behind what the screen shows and is
  // kept for when it shows again; only a drawing into a target may take its room, and last of all.
  void ProvideForScreen(const TextureNeeds& shown, const TextureNeeds& hidden);
  void ProvideForTarget(const TextureNeeds& needs);
  // False too while it is not resident.
  static bool IsOpaque(const Texture& texture) { return texture.IsResident() && texture.traits.opaque; }
  // Binds the texture to the active unit, uploading it if need be.
  Binding Bind(const Texture& texture);
  void Evict(const Texture& texture);
  // Counts one game step and evicts what is due.
  void Age();
  uint64_t Step() const { return step; }
  // Counts whatever was in use at or after `since` as in use now, for a picture that stays as it was and is therefore
  // not collected again.
  void KeepUsedSince(uint64_t since);

 private:
  void Admit(const Texture& texture);
  // Makes the texture resident, with graphics memory that `upload` fills in the bound texture and describes.
  template <class Upload>
  void Admit(const Texture& texture, const Upload& upload);
  // Gives the bytes that are to come in.
  size_t MakeRoom(const TextureNeeds& needs, const TextureNeeds& alsoKept, size_t budget);
  void Load(const TextureNeeds& needs);
  // Gives back to the system what is free, the evicted textures too.
  void ReturnFreeMemory();
  // Null when there is none but those that `spares` is true of.
  template <class Predicate>
  const Texture* Stalest(const Predicate& spares) const;
  static size_t BytesOf(const Texture& texture);

  std::vector<const Texture*> resident;
  std::vector<const Texture*> onScreen;
  size_t evictableBytes = 0;
  uint64_t step = 0;
};

// Directs drawing and reading at a texture for as long as it lives, then back at the window.
class Framebuffer {
 public:
  explicit Framebuffer(unsigned textureName);
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  ~Framebuffer();

 private:
  unsigned name = 0;
};

}  // namespace engine
