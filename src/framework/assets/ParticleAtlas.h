// The pictures of particles, baked side by side into one texture of the interface, so that particles of every kind go
// to the graphics device together. Each lies in a square cell of its own, in the order of kParticleShapes, amid a
// transparent margin that keeps its neighbours out of the smaller mipmap levels. The baker writes it; the game reads
// it.
#pragma once

#include <array>
#include <string_view>

namespace Qb::Kivo {

inline constexpr std::string_view kParticleAtlas = "particles";
// Each is drawn by content/art/ui/particles/particle_NAME.svg.
inline constexpr std::array<std::string_view, 6> kParticleShapes = {"clover", "heart", "paper",
                                                                    "ribbon", "spark", "star"};
inline constexpr int kParticlePixels = 96;  // the drawings' size
inline constexpr int kParticleCellPixels = 128;
inline constexpr int kParticleMargin = (kParticleCellPixels - kParticlePixels) / 2;

}  // namespace Qb::Kivo
