// Putting pictures that arrive later into images that are reused. A cell may show
// something else by the time its picture comes, so each node accepts only the
// answer to its latest request.
#pragma once

#include "engine/widgets/Image.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

// Voids the node's earlier requests. The result stays alive until its next request or its destruction.
std::weak_ptr<const void> BeginRequest(Node& node);
inline void CancelRequest(Node& node) { BeginRequest(node); }

// Wraps the callback of a request that is being made for `node`.
template <class Callback>
auto IfStillWanted(Node& node, Callback callback) {
  return [ticket = BeginRequest(node), callback = std::move(callback)](auto&&... arguments) {
    if (!ticket.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

// Shows the texture of that asset name ("Texture_goods_004") from the shared cache, usually at once. `then` runs
// afterwards; when there is no such texture the image is left as it was and `then` gets false.
void LoadPicture(Image& image, const std::string& assetName, Fit fit = Fit::NativeSize,
                 std::function<void(bool loaded)> then = {});
// The same for an image that is hidden until its picture is there.
void RevealPicture(Image& image, const std::string& assetName, Fit fit = Fit::NativeSize);

}  // namespace Qb::Kivo
