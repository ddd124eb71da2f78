// A function to call later that can be recognised when it is offered twice. One made
// by Of equals any other with the same object and method, and does nothing once
// the object is gone; one made from a lambda equals none.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <vector>

namespace Qb::Kivo {

template <class... Arguments>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <std::invocable<Arguments...> Function>
  requires(!std::same_as<Function, Callback>) Callback(Function function) : function(std::move(function)) {}

  // PhotoCallback::Of<&Screen::OnPhoto>(*this), for a component.
  template <auto Method, class Owner>
  static Callback Of(Owner& owner) {
    static char methodTag;
    Callback callback(owner.Guard([&owner](Arguments... arguments) { (owner.*Method)(arguments...); }));
    callback.target = &owner;
    callback.method = &methodTag;
    return callback;
  }

  void operator()(Arguments... arguments) const {
    if (function) function(arguments...);
  }
  bool IsSameAs(const Callback& other) const { return target && target == other.target && method == other.method; }

 private:
  std::function<void(Arguments...)> function;
  const void* target = nullptr;
  const void* method = nullptr;
};

template <class... Arguments>
void AddOnce(std::vector<Callback<Arguments...>>& pending, Callback<Arguments...> callback) {
  if (std::ranges::none_of(pending, [&](const auto& other) { return other.IsSameAs(callback); })) {
    pending.push_back(std::move(callback));
  }
}

}  // namespace Qb::Kivo
