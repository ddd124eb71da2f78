// Plays small named animations on a node and its descendants: a bounce, a pulse,
// a pop. One clip plays at a time and leaves its last pose standing.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct TweenTrack {
  enum class Property {
    OffsetX,  // added to wherever the node is anchored
    OffsetY,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,  // degrees, anticlockwise
    Alpha,     // of the node's group, or else of its graphic
  };

  Property property;
  Curve curve;       // over seconds
  std::string path;  // empty for the player's own node
};

struct TweenClip {
  std::vector<TweenTrack> tracks;
  bool loop = false;

  float Seconds() const;  // to the last key
};

// A curve through (seconds, value) points that eases in and out of each.
Curve Eased(std::initializer_list<Vec2> points);

class TweenPlayer : public Component {
 public:
  TweenPlayer& Define(std::string name, TweenClip clip);

  // From the start, posing the first frame at once. An unknown name changes nothing.
  void Play(std::string_view name);
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }
  const std::string& ClipName() const { return clipName; }  // of the clip played last
  float Progress() const;                                   // through that clip, from 0 to 1

  std::string playOnEnable;
  bool unscaledTime = true;

  void OnEnable() override { Play(playOnEnable); }
  void OnUpdate() override;

 private:
  struct Shift {
    Handle<Node> node;
    Vec2 offset;
  };

  void Pose();
  void Apply(const TweenTrack& track, Node& target, float value);

  std::map<std::string, TweenClip, std::less<>> clips;
  std::string clipName;
  std::vector<Shift> shifts;  // what the present pose added to positions
  float time = 0;
  bool playing = false;
};

}  // namespace engine
