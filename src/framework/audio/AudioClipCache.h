// The sound manager's bounded cache of clips. Dropping an entry only drops a
// reference: a channel that plays the clip goes on, and a load still calls back.
#pragma once

#include "engine/assets/Bundle.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

struct AudioKeepData {
  // Requests the clip at once.
  static std::shared_ptr<AudioKeepData> Load(std::string key, std::string resName, AssetCallback<AudioClip> callback);

  std::string m_key;
  std::string m_res_name;
  std::shared_ptr<AudioClip> m_clip;  // none until it is loaded
};

class AudioClipCache {
 public:
  // For a cached name the callback runs at once, with none if the clip is still loading.
  void Load(const std::string& name, int limit, AssetCallback<AudioClip> callback = {});
  // Ignored when there are more names than the limit.
  void LoadAll(std::span<const std::string> names, int limit, bool reset);
  void MakeRoom(int wanted, int limit);
  void Clear();

  std::shared_ptr<AudioClip> Clip(std::string_view name) const;

 private:
  const AudioKeepData* Find(std::string_view name) const;
  int Count() const { return static_cast<int>(slots.size() - freeSlots.size()); }

  // Eviction goes by slot, and a new entry takes the slot that was freed last.
  std::vector<std::shared_ptr<AudioKeepData>> slots;
  std::vector<size_t> freeSlots;
};

}  // namespace Qb::Kivo
