// Where a bird sits on its goods.
#include "game/anim/Qb_XmlAnim_Ctrl.h"
#include "game/model/KivoDataManager.h"

namespace Qb::Kivo {

Vec3 KivoDataManager::GetGoodsCharaPos(const Qb_XmlAnim_Ctrl& _xmlCtrl, int _frameNo) {
  return _xmlCtrl.m_data ? GetGoodsCharaPos(*_xmlCtrl.m_data, _frameNo) : Vec3(0);
}

Vec3 KivoDataManager::GetGoodsCharaPos(const Qb_XmlAnim_Data& _xmlData, int _frameNo) {
  // Y is negated because the animation's frames and the scene count height in opposite directions;
  // the division turns texture pixels into scene units.
  return Vec3(_xmlData.GetFrameGX(_frameNo), -_xmlData.GetFrameGY(_frameNo), 0) / Qb_XmlAnim_Data::TEXTURE_PER_UNIT;
}

}  // namespace Qb::Kivo
