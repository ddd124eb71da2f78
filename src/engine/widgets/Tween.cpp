/*
 * Samples the curves of the current clip and writes the values to the nodes its tracks name. Play
 * rewinds and OnUpdate moves the time on; both finish in Pose. Position offsets are added and
 * taken back again at the next pose, while scale, rotation and alpha are simply overwritten.
 */
#include "engine/widgets/Tween.h"

#include "engine/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"

namespace engine {

float TweenClip::Seconds() const {
  float seconds = 0;
  for (const TweenTrack& track : tracks) {
    if (!track.curve.Keys().empty()) seconds = std::max(seconds, track.curve.Keys().back().time);
  }
  return seconds;
}

Curve Eased(std::initializer_list<Vec2> points) {
  std::vector<Curve::Key> keys;
  for (const Vec2& point : points) keys.push_back({point.x, point.y});
  return Curve(std::move(keys));
}

TweenPlayer& TweenPlayer::Define(std::string name, TweenClip clip) {
  clips.insert_or_assign(std::move(name), std::move(clip));
  return *this;
}

void TweenPlayer::Play(std::string_view name) {
  if (!clips.contains(name)) return;
  clipName = name;
  time = 0;
  playing = true;
  Pose();
}

float TweenPlayer::Progress() const {
  const auto clip = clips.find(clipName);
  if (clip == clips.end()) return 0;
  const float length = clip->second.Seconds();
  // A clip without length counts as finished as soon as it is played.
  return length > 0 ? time / length : 1;
}

void TweenPlayer::OnUpdate() {
  if (!playing) return;
  // The lookup can't fail: playing is set only once the name was found, and clips are replaced but
  // never removed.
  const TweenClip& clip = clips.at(clipName);
  const float length = clip.Seconds();
  time += static_cast<float>(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  if (time >= length) {
    // A loop of length zero stops here, since fmod by zero gives no number. With length 0.5, a
    // time of 0.6 becomes 0.1 in a loop and 0.5 otherwise.
    playing = clip.loop && length > 0;
    time = playing ? std::fmod(time, length) : length;
  }
  Pose();
}

void TweenPlayer::Pose() {
  // Subtracting the old offset, rather than restoring a saved position, keeps moves made by others
  // since. A node at 100 shifted by 10 and then moved on by 50 stands at 160 and returns to 150.
  for (const Shift& shift : shifts) {
    if (shift.node) shift.node->SetAnchoredPosition(shift.node->AnchoredPosition() - shift.offset);
  }
  shifts.clear();
  for (const TweenTrack& track : clips.at(clipName).tracks) {
    if (Node* target = GetNode().Find(track.path)) Apply(track, *target, track.curve.At(time));
  }
}

void TweenPlayer::Apply(const TweenTrack& track, Node& target, float value) {
  using enum TweenTrack::Property;
  // Read afresh for each track, so a ScaleX and a ScaleY track on one node combine.
  const Vec3 scale = target.LocalScale();
  switch (track.property) {
    case OffsetX:
    case OffsetY:
      shifts.push_back({&target, track.property == OffsetX ? Vec2(value, 0) : Vec2(0, value)});
      target.SetAnchoredPosition(target.AnchoredPosition() + shifts.back().offset);
      break;
    case Scale:
      target.SetLocalScale(value);
      break;
    case ScaleX:
      target.SetLocalScale({value, scale.y, scale.z});
      break;
    case ScaleY:
      target.SetLocalScale({scale.x, value, scale.z});
      break;
    case Rotation:
      target.SetLocalRotation({0, 0, value});
      break;
    case Alpha:
      if (auto* group = target.Get<GroupAlpha>()) {
        group->SetAlpha(value);
      } else if (auto* graphic = target.Get<Graphic>()) {
        graphic->SetAlpha(value);
      }
      break;
  }
}

}  // namespace engine
