// The dialog's five panels, and the busy overlay.
#pragma once

namespace Qb::Kivo {

class CanvasLoading;
class CanvasSystem;

void BuildDialog(CanvasSystem& screen);
void BuildBusyOverlay(CanvasLoading& screen);

}  // namespace Qb::Kivo
