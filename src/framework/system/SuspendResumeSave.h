// Remembers where the player left the café view, so that it opens at the same
// scroll position and zoom after a pause or a restart.
#pragma once

#include <array>
#include <string_view>

namespace Qb::Kivo {

class SuspendResumeSave {
 public:
  static constexpr std::string_view saveLoadSuspendsaveFileName = "susresuData";

  // x, y, zoom; the other seven are reserved and written back as they were loaded.
  std::array<float, 10> m_floatArray{};

  void Init() { SaveLoadSuspendResume(false); }
  // A load that finds no file writes one.
  void SaveLoadSuspendResume(bool save);

  void SetPosXY(float x, float y, float zoom);
  float GetPosX() const { return m_floatArray[PosX]; }
  float GetPosY() const { return m_floatArray[PosY]; }
  float GetZoom() const { return m_floatArray[Zoom]; }

 private:
  enum Slot { PosX, PosY, Zoom };
};

}  // namespace Qb::Kivo
