/*
 * Turns a character's TOML files into a Rig and works out what its motions do at a tick. Load
 * first merges the given file with those it uses into one table and reads everything from that, so
 * a used file's pose picks up bones that the using file changes. MovementsAt then adds up an
 * action's motions, whose keys Sample interpolates. The movements point into the rig, which must
 * outlive them.
 */
#include "bake/birds/Rig.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <iterator>
#include <sstream>

namespace bake {
namespace {

using View = toml::node_view<const toml::node>;

// Degrees. ReadBone fills it in because Skeleton divides by the step, and the struct's own 0 would
// make the angle NaN.
constexpr double kUsualStep = 1.5;
const std::map<std::string_view, double Movement::*> kChannels = {
    {"x", &Movement::x},           {"y", &Movement::y},       {"turn", &Movement::turn},
    {"squash", &Movement::squash}, {"grow", &Movement::grow}, {"flip", &Movement::flip}};

Names Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  return {std::istream_iterator<std::string>(in), {}};
}

std::string TextOf(View view) { return view.value_or(std::string()); }

const toml::table& TableOf(View view) {
  static const toml::table none;
  return view.is_table() ? *view.as_table() : none;
}

template <class T>
std::vector<T> ListOf(View view) {
  std::vector<T> list;
  if (!view.is_array()) return list;
  for (const auto& item : *view.as_array()) list.push_back(item.value<T>().value());
  return list;
}

// Two numbers, or one for both.
glm::dvec2 PairOf(View view, double otherwise) {
  // A lone 2 gives (2, 2), while [3] with a fallback of 1 gives (3, 1).
  const double both = view.value_or(otherwise);
  return {view[0].value_or(both), view[1].value_or(both)};
}

// Merges tables key by key at every depth; anything else, arrays included, replaces what the base
// had.
void Overlay(toml::table& base, const toml::table& over) {
  for (const auto& [key, value] : over) {
    if (auto* inner = base.get_as<toml::table>(key); inner && value.is_table()) {
      Overlay(*inner, *value.as_table());
    } else {
      value.visit([&, &name = key](const auto& typed) { base.insert_or_assign(name, typed); });
    }
  }
}

// Used files go in first and this one is laid over them, so its own values win. Its art goes to
// the front of the drawings for the same reason, the last one named coming first. Paths start from
// the folder, not from the file that names them.
void ReadInto(toml::table& merged, Rig& rig, const fs::path& folder, const fs::path& file) {
  // This also ends a circle of files that use one another.
  if (std::ranges::count(rig.files, file) > 0) throw std::runtime_error(fmt::format("{} is used twice", file.string()));
  rig.files.push_back(file);
  toml::table table;
  try {
    table = toml::parse(ReadText(file));
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
  }
  const View top(table);
  for (const auto& used : ListOf<std::string>(top["uses"])) ReadInto(merged, rig, folder, folder / used);
  for (const auto& art : ListOf<std::string>(top["art"])) rig.drawings.insert(rig.drawings.begin(), folder / art);
  Overlay(merged, table);
}

Bone ReadBone(View bone) {
  return {.parent = TextOf(bone["parent"]),
          .part = TextOf(bone["part"]),
          .at = PairOf(bone["at"], 0),
          .pivot = PairOf(bone["pivot"], 0),
          .size = PairOf(bone["size"], 1),
          .turn = bone["turn"].value_or(0.0),
          .step = bone["step"].value_or(kUsualStep),
          .stiff = bone["stiff"].value_or(false),
          .reach = TextOf(bone["reach"]),
          .length = bone["length"].value_or(1.0)};
}

// A curve needs at least one key, since Sample takes a remainder by their number.
void ReadTrack(Motion& motion, const std::string& bone, std::string_view channel, View keys) {
  if (channel == "part") {
    auto& swap = motion.swaps.emplace_back(Motion::Swap{bone});
    for (const auto& [tick, part] : TableOf(keys)) swap.partFromTick[std::stoi(tick.data())] = TextOf(View(part));
  } else if (kChannels.contains(channel) && keys[0]) {
    motion.curves.push_back({bone, kChannels.at(channel), ListOf<double>(keys)});
  } else {
    throw std::runtime_error(fmt::format("{}.{} is not a list of keys for a known channel", bone, channel));
  }
}

Motion ReadMotion(View table, int lead) {
  Motion motion{.ticks = std::max(1, table["ticks"].value_or(1)), .lead = table["drifts"].value_or(false) ? lead : 0};
  // Settings such as ticks are not tables, so TableOf yields nothing for them and only tracks are
  // read. One heading may name several bones, which then share its tracks.
  for (const auto& [bones, tracks] : TableOf(table)) {
    for (const auto& [channel, keys] : TableOf(View(tracks))) {
      for (const auto& bone : Words(bones)) ReadTrack(motion, bone, channel, View(keys));
    }
  }
  return motion;
}

// Follows "like" back to a pose without one, which starts from the rig's shared bones, and lays
// the later poses over it on the way out.
toml::table ResolvePose(View top, std::string_view name) {
  const View pose = top["poses"][name];
  if (!pose) throw std::runtime_error(fmt::format("no pose {}", name));
  auto table = pose["like"] ? ResolvePose(top, TextOf(pose["like"])) : toml::table{{"bones", TableOf(top["bones"])}};
  Overlay(table, TableOf(pose));
  return table;
}

Pose ReadPose(const toml::table& table) {
  Pose pose{.layers = Words(TextOf(table["layers"])), .hold = std::max(1, table["hold"].value_or(1))};
  for (const auto& [name, bone] : TableOf(table["bones"])) pose.bones[name.data()] = ReadBone(View(bone));
  for (const auto& action : ListOf<std::string>(table["actions"])) pose.actions.push_back(Words(action));
  return pose;
}

Picture ReadPicture(View picture) {
  return {.back = TextOf(picture["back"]),
          .window = TextOf(picture["window"]),
          .front = TextOf(picture["front"]),
          .pose = TextOf(picture["pose"]),
          .action = picture["action"].value_or(0),
          .tick = picture["tick"].value_or(0),
          .at = PairOf(picture["at"], 0),
          .focus = TextOf(picture["focus"]),
          .zoom = picture["zoom"].value_or(1.0),
          .fit = PairOf(picture["fit"], 0),
          .scale = picture["scale"].value_or(1.0)};
}

// A cubic through the keys that comes to rest on peaks and never overshoots.
double Sample(const std::vector<double>& keys, double position) {
  // Offset 1 is the key at or just before the position, and 2 is the next. Adding the size first
  // keeps the unsigned index from falling below zero, and the remainder closes the loop.
  const auto key = [&](size_t offset) {
    return keys[(static_cast<size_t>(position) + keys.size() - 1 + offset) % keys.size()];
  };
  // The harmonic mean leans to the gentler side: 2 and 6 give 3. At a turn or beside a flat
  // stretch the slope is 0.
  const auto slope = [](double in, double out) { return in * out > 0 ? 2 * in * out / (in + out) : 0; };
  const double rise = key(2) - key(1), t = position - std::floor(position);
  const double start = slope(key(1) - key(0), rise), end = slope(rise, key(3) - key(2));
  // For keys 0 and 10, position 0.25 has two slopes of 0 and gives 1.5625, where a straight line
  // would give 2.5.
  return key(1) + t * (start + t * (3 * rise - 2 * start - end + t * (start + end - 2 * rise)));
}

}  // namespace

void Motion::AddTo(Movements& movements, int tick) const {
  // With 12 ticks and a lead of 5, tick 10 becomes 3. The sum must not be negative, as Sample
  // casts the position to an unsigned index.
  tick = (tick + lead) % ticks;
  for (const auto& [bone, channel, keys] : curves) {
    movements[bone].*channel += Sample(keys, 1.0 * tick * keys.size() / ticks);
  }
  for (const auto& [bone, parts] : swaps) {
    // The last entry at or before the tick counts: with entries at 0 and 4, tick 5 takes the one
    // at 4. Before the first entry the part stays as it was. Curves of several motions add up, but
    // a later swap replaces an earlier one.
    const auto later = parts.upper_bound(tick);
    if (later != parts.begin()) movements[bone].part = &std::prev(later)->second;
  }
}

Rig Rig::Load(const fs::path& folder, const fs::path& file) {
  Rig rig;
  toml::table merged;
  ReadInto(merged, rig, folder, file);
  const View top(merged);
  rig.name = TextOf(top["name"]);
  rig.number = TextOf(top["number"]);
  for (const auto& [name, colour] : TableOf(top["colours"])) rig.colours[name.data()] = TextOf(View(colour));
  for (const auto& [name, word] : TableOf(top["words"])) rig.words[name.data()] = TextOf(View(word));
  for (const auto& [name, motion] : TableOf(top["motions"])) {
    rig.motions[name.data()] = ReadMotion(View(motion), top["lead"].value_or(0));
  }
  for (const auto& [name, pose] : TableOf(top["poses"])) rig.poses[name.data()] = ReadPose(ResolvePose(top, name));
  for (const auto& [name, picture] : TableOf(top["pictures"])) rig.pictures[name.data()] = ReadPicture(View(picture));
  // Removed last, so that a dropped pose can still be what another is "like".
  for (const auto& name : ListOf<std::string>(top["without"])) {
    rig.poses.erase(name);
    rig.pictures.erase(name);
  }
  return rig;
}

// Shorter motions repeat within the longest: 12 and 48 ticks give 48, and the first plays four
// times.
int Rig::TicksOf(const Names& action) const {
  int ticks = 1;
  for (const auto& motion : action) ticks = std::max(ticks, Named(motions, motion, "motion").ticks);
  return ticks;
}

Movements Rig::MovementsAt(const Names& action, int tick) const {
  Movements movements;
  for (const auto& motion : action) Named(motions, motion, "motion").AddTo(movements, tick);
  return movements;
}

}  // namespace bake
