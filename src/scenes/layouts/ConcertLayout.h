// The invitation screen, the concert screen with its session editor, and the curtain
// that opens a concert.
#pragma once

namespace Qb::Kivo {

class CanvasEnsou;
class CanvasEnsouOpening;
class CanvasSyoutai;
struct Stage;

void BuildInvitations(CanvasSyoutai& screen, const Stage& stage);
void BuildConcert(CanvasEnsou& screen, const Stage& stage);
void BuildConcertOpening(CanvasEnsouOpening& screen);

}  // namespace Qb::Kivo
