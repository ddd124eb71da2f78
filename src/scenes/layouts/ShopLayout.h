// The layouts of the shop and of the goods screen, which share their cells, their
// windows and the view in which a seat is chosen.
#pragma once

namespace Qb::Kivo {

class CanvasGoods;
class CanvasShop;

void BuildShop(CanvasShop& screen);
void BuildGoods(CanvasGoods& screen);

}  // namespace Qb::Kivo
