// The textures that one drawing samples, and how finely. Knowing them beforehand lets
// the missing ones be decoded side by side, or in the background before the drawing.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/PictureTexture.h"

namespace engine {

class TextureNeeds {
 public:
  struct Need {
    const PictureTexture* texture;
    int level;  // the finest
  };

  // For a drawing whose scale may change from frame to frame.
  void AddInFull(const Batch& batch);
  // For one that is made once, at so many pixels to a unit of the batch.
  void AddAtScale(const Batch& batch, float pixelsPerUnit);

  void Add(const Texture* texture, int level);

  const std::vector<Need>& All() const { return needs; }
  bool Contains(const Texture& texture) const;

 private:
  std::vector<Need> needs;
};

// Decodes what some needs lack. The textures can take the results for as long as it lives.
class TextureLoad {
 public:
  explicit TextureLoad(const TextureNeeds& needs);

  // Decodes without blocking; IsDone tells when it has. With nothing lacking that is at once.
  static std::shared_ptr<const TextureLoad> InBackground(const TextureNeeds& needs);
  bool IsDone() const { return done; }

 private:
  struct Job {
    std::shared_ptr<const PictureTexture> texture;
    MipRange range;
    std::shared_ptr<MipChain> result;
  };

  void Decode();
  void Offer();

  std::vector<Job> jobs;
  bool done = false;
};

}  // namespace engine
