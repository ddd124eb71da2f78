// The steel pan with its sparrow, its buttons and the chart of its notes.
#pragma once

namespace Qb::Kivo {

class CanvasMusicalInstrument;

// It also adds the pan's player to the top of the scene, where notes ring on after the screen has closed.
void BuildSteelPan(CanvasMusicalInstrument& screen);

}  // namespace Qb::Kivo
