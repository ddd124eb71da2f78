// The game that steps/tour.play starts from: something to show on every screen, and received invitations that all
// look different, so that each needs a preview of its own.
#pragma once

#include "support/SavedGame.h"

namespace Qb::Kivo::fixture {

inline void WriteTourGame(int invitations) {
  constexpr std::array kPlaces = {KivoCafeSaveData::kNone, 31, 33};
  SavedGame save;
  save.MakeRich().AddGift(0, 0, 10).AddGift(8, 1, 3);
  const auto seatBand = [&](int first) {
    for (auto& bird : save.Cafe().kivoStateData) bird.taizaiTimeNokori = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      save.Seat(kFirstSeat + seat, (first + seat) % kGoodsCount, (first + seat) % kCharaCount);
    }
  };
  for (int left = invitations - 1; left >= 0; --left) {
    seatBand(left);
    save.AddInvitations(PhotoInvitationManager::InvitationTypePresent, 1, kPlaces[left % kPlaces.size()]);
  }
  save.AddPhotos(0, 7).AddInvitations(PhotoInvitationManager::InvitationTypeCreate, 3).Write();
}

}  // namespace Qb::Kivo::fixture
