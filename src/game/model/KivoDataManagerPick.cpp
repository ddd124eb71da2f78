// The weighted pick.
#include "data/Table.h"
#include "game/model/KivoDataManager.h"

namespace Qb::Kivo {
namespace {

// An entry flagged to be skipped weighs nothing, but only when the caller asks for skipping.
int WeightOf(const HitListData& entry, bool skip) { return skip && entry.SkipFlag ? 0 : entry.Percent; }

}  // namespace

int KivoDataManager::GetHitPercentAll(HitList list, bool _skip) {
  int total = 0;
  for (const HitListData& entry : list) total += WeightOf(entry, _skip);
  return total;
}

// A non-negative _percentRandDef replaces the random draw, capped at total - 1 so that it still
// lands on an entry.
HitIndex KivoDataManager::GetHitIndex(HitList list, int _percentRandDef, bool _skip) {
  const int total = GetHitPercentAll(list, _skip);
  if (total <= 0) return {};
  const int drawn = _percentRandDef < 0 ? Random::Global().Range(0, total) : std::min(_percentRandDef, total - 1);
  int index = 0;
  // With weights 30, 0 and 50, a draw of 29 stops at index 0, while 30 passes the weightless entry
  // and stops at index 2.
  for (int rest = drawn; (rest -= WeightOf(list[index], _skip)) >= 0;) ++index;
  return {index, drawn};
}

int KivoDataManager::GetHitDataIDFromHitList(HitList list, HitIndex hit) {
  const HitListData* entry = GetHitDataFromHitList(list, hit);
  return entry ? entry->ID : -1;
}

const HitListData* KivoDataManager::GetHitDataFromHitList(HitList list, HitIndex hit) {
  return FindAt(list, hit.index);
}

}  // namespace Qb::Kivo
