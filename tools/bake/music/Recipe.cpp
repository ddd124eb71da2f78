/*
 * Parses each "sound" line and the layers under it into a Recipe, and cooks that into audio.
 * Parsing always appends to the last group of the last recipe, so the order of the lines decides
 * what belongs together. Cook plays the layers at full scale, mixes them by their levels in
 * decibels, and shapes the whole at the end. A single set of dice serves the entire sound, so an
 * extra draw anywhere shifts the ones after it.
 */
#include "bake/music/Recipe.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/music/Performer.h"
#include "bake/music/Synth.h"
#include "bake/music/Waves.h"

namespace bake::music {
namespace {

double NumberAt(Words words, size_t index) { return ParseNumber(WordAt(words, index)); }

// Takes NAME silence SECONDS, or NAME LUFS followed by nothing, "mono" or "loop SECONDS". The
// recipe starts with one group that is not scattered, so that layers have a place to go before any
// "scatter" line.
Recipe ParseHeading(Words words) {
  Recipe recipe{.name = WordAt(words, 0), .silent = WordAt(words, 1) == "silence", .groups = {{}}};
  if (recipe.silent) {
    recipe.loopSeconds = NumberAt(words, 2);
    return recipe;
  }
  recipe.lufs = NumberAt(words, 1);
  if (words.size() == 2) return recipe;
  recipe.mono = words[2] == "mono";
  if (!recipe.mono && words[2] != "loop") throw std::runtime_error("expected \"mono\" or \"loop\"");
  if (!recipe.mono) recipe.loopSeconds = NumberAt(words, 3);
  return recipe;
}

// START SECONDS LEVEL, which leaves at least one more word.
Layer TakeTiming(LayerKind kind, Words& words) {
  // Called only for its exception: it makes sure that the three numbers are there and that
  // something follows them.
  WordAt(words, 3);
  Layer layer{.kind = kind, .start = NumberAt(words, 0), .seconds = NumberAt(words, 1), .level = NumberAt(words, 2)};
  words = words.subspan(3);
  return layer;
}

Layer ParseNotes(Words words, const Orchestra& orchestra) {
  const Instrument& instrument = orchestra.Get(WordAt(words, 0));
  words = words.subspan(1);
  Layer layer = TakeTiming(LayerKind::Notes, words);
  layer.instrument = instrument;
  // The layer's seconds serve as the bar length, so the steps are timed in seconds: "c5 e5 g5" in
  // 0.6 seconds start at 0, 0.2 and 0.4.
  layer.bar.Append(words, layer.seconds);
  return layer;
}

Layer ParseWave(LayerKind kind, Words words) {
  Layer layer = TakeTiming(kind, words);
  size_t next = 0;
  if (kind == LayerKind::Noise) layer.sharpness = NumberAt(words, next++);
  // Reads before it checks, so a noise that gives its sharpness but no frequency is an error.
  do {
    layer.hertz.push_back(NumberAt(words, next));
  } while (++next < words.size());
  return layer;
}

Layer ParseLayer(const std::string& keyword, Words words, const Recipe& recipe, const Orchestra& orchestra) {
  if (keyword == "notes") return ParseNotes(words, orchestra);
  if (keyword == "tone") return ParseWave(LayerKind::Tone, words);
  if (keyword == "ping") return ParseWave(LayerKind::Ping, words);
  if (keyword == "noise") return ParseWave(LayerKind::Noise, words);
  // A bed lasts exactly as long as the loop, so it has no timing of its own and is refused where
  // no loop length is set. Its words are LEVEL SHARPNESS HERTZ SWAY, in another order than the
  // fields.
  if (keyword != "bed" || recipe.loopSeconds == 0)
    throw std::runtime_error(fmt::format("\"{}\" means nothing here", keyword));
  return {.kind = LayerKind::Bed,
          .seconds = recipe.loopSeconds,
          .level = NumberAt(words, 0),
          .sharpness = NumberAt(words, 1),
          .sway = NumberAt(words, 3),
          .hertz = {NumberAt(words, 2)}};
}

// At full scale, like the waves.
Sound PlayNotes(const Layer& layer) {
  Notes notes;
  for (const auto& step : layer.bar.steps) {
    notes.push_back({.start = step.start,
                     .length = step.staccato ? step.length / 2 : step.length,
                     .key = layer.instrument.IsDrum() ? layer.instrument.Stroke(step.text[0]) : ParseKey(step.text),
                     .velocity = kPlainVelocity + kAccentVelocity * step.accent});
  }
  Sound sound = Synthesise(layer.instrument, notes);
  // Takes out the instrument's own loudness, so that the layer's level means the same as for a
  // wave; accents still set the balance between the notes.
  sound.Scale(1 / sound.Peak());
  return sound;
}

// The layer is a copy because its frequencies are changed here. Notes layers take their pitch from
// the steps, so the factor leaves them alone.
Sound PlayLayer(Layer layer, double pitchFactor, Dice& dice) {
  for (double& hertz : layer.hertz) hertz *= pitchFactor;
  switch (layer.kind) {
    case LayerKind::Notes:
      return PlayNotes(layer);
    case LayerKind::Tone:
      return Tone(layer.seconds, layer.hertz);
    case LayerKind::Ping:
      return Ping(layer.seconds, layer.hertz);
    case LayerKind::Noise:
      return Noise(layer.seconds, layer.sharpness, layer.hertz, dice);
    case LayerKind::Bed:
      break;
  }
  // Other noise on each side makes it wide.
  Sound wide;
  // Both calls draw from the same dice one after the other, which is what makes the two sides
  // differ.
  for (const double side : {-1, 1})
    wide.Add(Bed(layer.seconds, layer.sharpness, layer.hertz[0], layer.sway, dice), 1, side);
  return wide;
}

// The defaults change nothing, and serve the group that is not scattered.
struct Placing {
  double start = 0;
  double level = 0;
  double pan = 0;
  double pitchFactor = 1;
};

void AddGroup(Sound& mix, const LayerGroup& group, const Placing& placing, Dice& dice) {
  for (const auto& layer : group.layers) {
    // Decibels add where gains would multiply: a layer at -6 in a placing at -4 is mixed at -10.
    // All layers of a group share the placing, so they keep their distance in time.
    mix.Add(PlayLayer(layer, placing.pitchFactor, dice), GainOf(layer.level + placing.level), placing.pan,
            FramesIn(placing.start + layer.start));
  }
}

// Each time falls in its own share of the span, so that there are neither heaps nor long gaps.
Placing Scatter(const LayerGroup& group, int index, Dice& dice) {
  constexpr double kFaintest = -10, kWidth = 0.8;
  // With 4 sounds between 0 and 12 seconds, index 2 starts somewhere from 6 to 9. Braces evaluate
  // from left to right, which fixes the order of the draws.
  return {.start = std::lerp(group.from, group.to, (index + dice.Between(0, 1)) / group.count),
          .level = dice.Between(kFaintest, 0),
          .pan = dice.Around(kWidth),
          .pitchFactor = std::exp2(dice.Around(group.octaves))};
}

}  // namespace

std::vector<Recipe> ParseRecipes(std::string_view text, std::string_view source, const Orchestra& orchestra) {
  std::vector<Recipe> recipes;
  ForEachLine(text, source, [&](const std::string& keyword, Words words) {
    if (keyword == "sound") {
      recipes.push_back(ParseHeading(words));
    } else if (recipes.empty()) {
      throw std::runtime_error("expected \"sound\"");
    } else if (keyword == "scatter") {
      // Opens a new group from COUNT FROM TO OCTAVES. The layers that follow go into it until the
      // next "scatter" or "sound".
      recipes.back().groups.push_back(
          {static_cast<int>(NumberAt(words, 0)), NumberAt(words, 1), NumberAt(words, 2), NumberAt(words, 3)});
    } else {
      recipes.back().groups.back().layers.push_back(ParseLayer(keyword, words, recipes.back(), orchestra));
    }
  });
  return recipes;
}

Sound Cook(const Recipe& recipe) {
  constexpr float kCeiling = 0.4f;
  // Made from the name alone, so a sound comes out the same whichever others are cooked before it;
  // renaming it changes its noise and scatter.
  Dice dice(recipe.name);
  Sound mix;
  for (const auto& group : recipe.groups) {
    if (group.count == 0) AddGroup(mix, group, {}, dice);
    for (int i = 0; i < group.count; ++i) AddGroup(mix, group, Scatter(group, i, dice), dice);
  }
  if (recipe.mono) mix.MakeMono();
  if (recipe.loopSeconds > 0) {
    mix.Wrap(FramesIn(recipe.loopSeconds));
  } else {
    mix.Trim();
  }
  // Silence has no loudness that could be brought to a target.
  if (recipe.silent) return mix;
  mix.SetLoudness(recipe.lufs);
  // Only ever turns down: a peak of 0.8 is halved, which leaves the sound quieter than its target,
  // while a peak of 0.3 stays.
  mix.Scale(std::min(1.f, kCeiling / mix.Peak()));
  return mix;
}

}  // namespace bake::music
