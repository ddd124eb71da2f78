// The picture book, the collection, and the bird's card that both of them and the
// dialog show.
#pragma once

#include "framework/Prelude.h"

namespace Qb::Kivo {

class CanvasCollection;
class CanvasZukan;

void BuildPictureBook(CanvasZukan& screen);
void BuildCollection(CanvasCollection& screen);

// A card that begins back side up is there to be written on, and cannot be turned.
enum class CardSide { Front, Back };
Node& BuildCollectionCard(Node& parent, CardSide side);

}  // namespace Qb::Kivo
