// The layouts of the song screen and the place screen: windows over the café that
// leave its feather counters in view.
#pragma once

namespace Qb::Kivo {

class CanvasMusic;
class CanvasPlace;

void BuildSongs(CanvasMusic& screen);
void BuildPlaces(CanvasPlace& screen);

}  // namespace Qb::Kivo
