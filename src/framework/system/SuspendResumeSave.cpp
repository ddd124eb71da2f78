#include "framework/system/SuspendResumeSave.h"

#include <algorithm>
#include <cmath>

#include "framework/save/RecordFile.h"

namespace Qb::Kivo {

void SuspendResumeSave::SaveLoadSuspendResume(bool save) {
  // These go straight into the camera.
  const auto keepFinite = [this] {
    std::ranges::replace_if(
        m_floatArray, [](float value) { return !std::isfinite(value); }, 0.f);
  };
  // Written again with the next change; the game runs on without it meanwhile.
  static_cast<void>(
      SaveLoadRecordFile(save, saveLoadSuspendsaveFileName, sizeof m_floatArray, [&](RecordPacker& record) {
        if (record.IsWriting()) keepFinite();
        record.Field(m_floatArray);
        if (record.IsReading()) keepFinite();
      }));
}

void SuspendResumeSave::SetPosXY(float x, float y, float zoom) {
  m_floatArray[PosX] = x;
  m_floatArray[PosY] = y;
  m_floatArray[Zoom] = zoom;
}

}  // namespace Qb::Kivo
