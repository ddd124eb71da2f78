#include "framework/system/SuspendResumeSave.h"

#include <algorithm>
#include <cmath>

#include "framework/save/RecordFile.h"

namespace Qb::Kivo {

void SuspendResumeSave::SaveLoadSuspendResume(bool save) {
  SaveLoadRecordFile(save, saveLoadSuspendsaveFileName, sizeof m_floatArray,
                     [this](RecordPacker& record) { record.Field(m_floatArray); });
  // These go straight into the camera.
  std::ranges::replace_if(
      m_floatArray, [](float value) { return !std::isfinite(value); }, 0.f);
}

void SuspendResumeSave::SetPosXY(float x, float y, float zoom) {
  m_floatArray[PosX] = x;
  m_floatArray[PosY] = y;
  m_floatArray[Zoom] = zoom;
}

}  // namespace Qb::Kivo
