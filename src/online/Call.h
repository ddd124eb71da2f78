// Calling a callback that its owner may have left empty.
#pragma once

namespace Qb::Kivo {

// It takes a copy, because a callback may replace itself.
void Call(auto action, const auto&... arguments) {
  if (action) action(arguments...);
}

}  // namespace Qb::Kivo
