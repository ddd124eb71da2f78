// The menu with its sub-window and update news, and the gift log.
#pragma once

namespace Qb::Kivo {

class CanvasMenu;
class CanvasOreiLog;

void BuildMenu(CanvasMenu& screen);
void BuildGiftLog(CanvasOreiLog& screen);

}  // namespace Qb::Kivo
