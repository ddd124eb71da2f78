/*
 * Keeps clips by name in slots that are reused. An evicted slot stays in the vector as null and is
 * listed in freeSlots, so the entry count is the difference of the two sizes. Load looks a name
 * up, makes room and then fills a slot, while the clip itself arrives later through the completion
 * handler.
 */
#include "framework/audio/AudioClipCache.h"

#include "engine/audio/AudioClip.h"
#include "framework/assets/Addressables_Porting.h"

namespace Qb::Kivo {

std::shared_ptr<AudioKeepData> AudioKeepData::Load(std::string key, std::string resName,
                                                   AssetCallback<AudioClip> callback) {
  auto data = std::make_shared<AudioKeepData>(AudioKeepData{std::move(key), std::move(resName)});
  Addressables_Porting::LoadAsset<AudioClip>(data->m_res_name)
      ->Completed.push_back([data, callback = std::move(callback)](const auto& load) {
        data->m_clip = load.Result();
        if (callback) callback(data->m_clip);
      });
  return data;
}

void AudioClipCache::Load(const std::string& name, int limit, AssetCallback<AudioClip> callback) {
  if (const AudioKeepData* cached = Find(name)) {
    if (callback) callback(cached->m_clip);
    return;
  }
  MakeRoom(1, limit);
  auto data = AudioKeepData::Load(name, name, std::move(callback));
  if (freeSlots.empty()) return slots.push_back(std::move(data));
  slots[freeSlots.back()] = std::move(data);
  freeSlots.pop_back();
}

void AudioClipCache::LoadAll(std::span<const std::string> names, int limit, bool reset) {
  if (std::ssize(names) > limit) return;
  if (reset) Clear();
  // Room for the whole batch is made first, so that loading a later name does not evict an earlier
  // one.
  MakeRoom(static_cast<int>(names.size()), limit);
  for (const std::string& name : names) Load(name, limit);
}

void AudioClipCache::MakeRoom(int wanted, int limit) {
  if (wanted <= 0) return;
  if (Count() < wanted) return Clear();
  for (size_t slot = 0; slot < slots.size() && Count() + wanted > limit; ++slot) {
    // A slot that was already null is not listed a second time.
    if (std::exchange(slots[slot], nullptr)) freeSlots.push_back(slot);
  }
}

void AudioClipCache::Clear() {
  // Both go together, because freeSlots holds indices into slots.
  slots.clear();
  freeSlots.clear();
}

std::shared_ptr<AudioClip> AudioClipCache::Clip(std::string_view name) const {
  const AudioKeepData* cached = Find(name);
  return cached ? cached->m_clip : nullptr;
}

const AudioKeepData* AudioClipCache::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(slots, [&](const auto& data) { return data && data->m_key == name; });
  return found == slots.end() ? nullptr : found->get();
}

}  // namespace Qb::Kivo
