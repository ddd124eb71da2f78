// The sounds of content/music/sounds.txt: interface sounds, goods, guests and ambiences, each a few layers of notes,
// tones and noise.
#pragma once

#include <string>
#include <vector>

#include "bake/music/Instrument.h"
#include "bake/music/Notation.h"
#include "bake/music/Sound.h"

namespace bake::music {

enum class LayerKind { Notes, Tone, Ping, Noise, Bed };

struct Layer {
  LayerKind kind = LayerKind::Tone;
  double start = 0;
  double seconds = 0;
  double level = 0;  // decibels
  double sharpness = 0;
  double sway = 0;
  std::vector<double> hertz;
  Instrument instrument;
  Bars bar;
};

// Layers that sound together: once, or `count` times at random moments, pitches and places.
struct LayerGroup {
  int count = 0;  // 0 when it is not scattered
  double from = 0;
  double to = 0;
  double octaves = 0;  // how far the pitch strays either way
  std::vector<Layer> layers;
};

struct Recipe {
  std::string name;
  double lufs = 0;
  double loopSeconds = 0;  // 0 for a sound that ends
  bool mono = false;
  bool silent = false;
  std::vector<LayerGroup> groups;
};

std::vector<Recipe> ParseRecipes(std::string_view text, std::string_view source, const Orchestra& orchestra);
Sound Cook(const Recipe& recipe);

}  // namespace bake::music
