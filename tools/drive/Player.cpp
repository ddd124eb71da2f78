/*
 * Turns a person's gestures into platform events and engine frames. Input normally goes through
 * Send, which queues one event and steps one frame, so the game meets successive events in
 * successive frames. Waiting is counted in game frames, not in real time. Taps by text or path
 * look their target up afresh every frame and strike once it has settled. The last place of each
 * finger is kept, because Release, Move and Wheel start from it.
 */
#include "drive/Player.h"

#include <fmt/format.h>
#include <sndfile.h>

#include "drive/Script.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Inspect.h"
#include "platform/Address.h"

namespace drive {
namespace {

using engine::Node;
using engine::Vec2;
using Kind = platform::FingerEvent::Kind;

// A quick human tap, and the moment before the hand does anything else.
constexpr int kTapFrames = 4;
constexpr int kRestFrames = 4;
// A target counts as settled when it has not changed for this long. One that pulses for ever is tapped anyway.
constexpr int kSettleFrames = 8;
constexpr int kRestlessFrames = 120;

int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / engine::World::kStepSeconds)); }

// What has to hold still before a tap.
struct Target {
  const Node* node = nullptr;
  Vec2 point{};
  float alpha = 1;

  bool operator==(const Target&) const = default;
};

// The order of the candidates is their priority. The alpha is the product over the node and its
// ancestors, so groups at 0.5 and 0.5 give 0.25 and a parent's fade counts as a change too. With
// nothing reachable the node is null.
Target FirstReachable(const std::vector<Node*>& candidates) {
  for (Node* node : candidates) {
    const std::optional<Vec2> point = engine::TapPoint(*node);
    if (!point) continue;
    Target target{node, *point};
    for (const Node* above = node; above; above = above->Parent()) {
      if (const auto* group = above->Get<engine::GroupAlpha>()) target.alpha *= group->Alpha();
    }
    return target;
  }
  return {};
}

// Rows of a list share their names, so a path may fit several nodes.
void CollectByPath(Node& parent, std::string_view path, std::vector<Node*>& found) {
  if (path.empty()) return found.push_back(&parent);
  // For "/Menu/Play" the slash at index 5 gives the name "Menu", and the call below passes on
  // "/Play". There no further slash is found, and substr stops at the end.
  const std::string_view name = path.substr(1, path.find('/', 1) - 1);
  for (const auto& child : parent.Children()) {
    if (child->IsActive() && child->name == name) CollectByPath(*child, path.substr(name.size() + 1), found);
  }
}

// Counts from the top as scripts do, so a printed pair can be used in a tap command.
std::string Position(Vec2 point) { return fmt::format("{:4.0f} {:4.0f}", point.x, FlipY(point).y); }

}  // namespace

void Player::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    device.GetHttp().Wait(platform::Http::kUnpacedWaitMs);
    runner.Step();
    if (checkFrame) checkFrame();
    if (afterFrame) afterFrame();
  }
}

void Player::Wait(double seconds) { Step(FramesIn(seconds)); }

bool Player::Sees(std::string_view text) const {
  return std::ranges::any_of(engine::VisibleTexts(),
                             [&](const auto& shown) { return shown.text.find(text) != text.npos; });
}

void Player::WaitFor(const std::function<bool()>& condition, const std::string& complaint) {
  // The condition is asked once before each step, which TapWhenSettled relies on for its counts.
  // One that holds at once passes no frame.
  for (int frame = 0; !condition(); ++frame) {
    if (HasQuit()) throw PlayError("the game has quit");
    if (frame == FramesIn(kPatienceSeconds)) throw PlayError(complaint);
    Step();
  }
}

void Player::WaitForText(std::string_view text) {
  WaitFor([&] { return Sees(text); }, Quote(text) + " did not appear");
}

void Player::TapWhenSettled(const Candidates& candidates, const std::string& complaint) {
  Target target;
  int stillFor = 0, reachableFor = 0;
  WaitFor(
      [&] {
        const Target now = FirstReachable(candidates());
        // Any change of node, point or alpha restarts this count, while the next one restarts only
        // with another node. A still target is tapped at the ninth look: the first sets both
        // counts to 0 and eight equal ones follow. A pulsing one is tapped once the second count
        // reaches 120, if its alpha is above 0 then.
        stillFor = now == target ? stillFor + 1 : 0;
        reachableFor = now.node == target.node ? reachableFor + 1 : 0;
        target = now;
        return target.node && target.alpha > 0 && (stillFor >= kSettleFrames || reachableFor >= kRestlessFrames);
      },
      complaint);
  Tap(target.point);
}

void Player::TapText(std::string_view text) {
  const auto candidates = [text] {
    std::vector<Node*> whole, part;
    for (const engine::VisibleText& shown : engine::VisibleTexts()) {
      if (shown.text.find(text) != text.npos) (shown.text == text ? whole : part).push_back(shown.node);
    }
    // Whole matches go last, so that the reversal puts them first. Looking for "Play" among
    // "Play", "Play now" and a second "Play" tries the second "Play", then the first, then "Play
    // now".
    part.insert(part.end(), whole.begin(), whole.end());
    std::ranges::reverse(part);
    return part;
  };
  TapWhenSettled(candidates, Quote(text) + " did not appear where it can be tapped");
}

void Player::TapNode(std::string_view path) {
  const auto candidates = [this, path] {
    std::vector<Node*> found;
    CollectByPath(runner.GetWorld().Top(), path, found);
    return found;
  };
  TapWhenSettled(candidates, fmt::format("{} did not appear where it can be tapped", path));
}

void Player::Tap(Vec2 at) {
  Press(at);
  // Press has stepped one frame already, so 3 more make the 4 of a tap.
  Step(kTapFrames - 1);
  Release();
  Step(kRestFrames);
}

void Player::Send(platform::Event event) {
  if (HasQuit()) throw PlayError("the game has quit");
  device.Push(std::move(event));
  Step();
}

void Player::SendFinger(Kind kind, Finger finger, Vec2 at) {
  fingers[static_cast<size_t>(finger)] = at;
  Send(platform::FingerEvent{kind, static_cast<int64_t>(finger), at});
}

void Player::Press(Vec2 at, Finger finger) { SendFinger(Kind::Down, finger, at); }

void Player::Move(Vec2 to, double seconds) {
  const Vec2 from = fingers.front();
  // At least one move is sent, even for no time at all. With 4 frames the finger stands at 1/4,
  // 1/2 and 3/4 of the way and then at the end.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int i = 1; i <= frames; ++i)
    SendFinger(Kind::Move, Finger::First, engine::Lerp(from, to, static_cast<float>(i) / frames));
}

void Player::Release(Finger finger) { SendFinger(Kind::Up, finger, fingers[static_cast<size_t>(finger)]); }

void Player::Wheel(float notches) { Send(platform::WheelEvent{notches, fingers.front()}); }

void Player::Type(std::string_view text) {
  using platform::EditKey, platform::TextEvent;
  if (!IsTyping()) throw PlayError("no text field has the focus");
  while (!text.empty()) {
    // A run of plain letters goes in as one event, and each control character as a key of its own:
    // "ab\nc" sends "ab", Enter and "c".
    const size_t letters = std::min(text.find_first_of("\n\b"), text.size());
    if (letters > 0) {
      Send(TextEvent{TextEvent::Kind::Insert, std::string(text.substr(0, letters))});
    } else {
      Send(TextEvent{TextEvent::Kind::Key, {}, text.front() == '\n' ? EditKey::Enter : EditKey::Backspace});
    }
    text.remove_prefix(std::max<size_t>(letters, 1));
  }
}

void Player::Back() {
  Send(platform::BackKeyEvent{true});
  // Pushed directly, since the press may have made the game quit, and Send would throw then.
  device.Push(platform::BackKeyEvent{false});
  Step(kRestFrames);
}

void Player::Away(double seconds) {
  Send(platform::AppEvent::Pause);
  // The pause gets its frame before the clock jumps, so the time passes while the game is away.
  device.GetClock().Advance(seconds);
  Send(platform::AppEvent::Resume);
}

void Player::OpenLink(std::string_view address) {
  if (const auto link = platform::FindInvitationLink(address)) Send(platform::LinkEvent{*link});
}

void Player::CloseWindow() {
  if (!HasQuit()) Send(platform::AppEvent::Quit);
}

std::string Player::DescribeTexts() const {
  std::string lines;
  for (const auto& shown : engine::VisibleTexts())
    lines += fmt::format("text {} {}\n", Position(shown.position), Quote(shown.text));
  return lines;
}

std::string Player::DescribeTappables() const {
  std::string lines;
  for (const auto& target : engine::TappableNodes())
    lines += fmt::format("node {} {}\n", Position(target.position), target.node->Path());
  return lines;
}

void Player::Shoot(const std::filesystem::path& png) {
  const engine::Pixels pixels = runner.GetRenderer().Screenshot(runner.GetWorld());
  if (!platform::WriteFile(png, engine::EncodePng(pixels))) throw PlayError("the picture cannot be written");
}

void Player::Record(const std::filesystem::path& wav, double seconds) {
  SF_INFO format{.samplerate = engine::Audio::kSampleRate,
                 .channels = engine::Audio::kChannels,
                 .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(wav.c_str(), SFM_WRITE, &format), sf_close);
  if (!file) throw PlayError(fmt::format("the recording cannot be written: {}", sf_strerror(nullptr)));
  // Samples beyond full scale are held at the limit; without this libsndfile would let them wrap
  // round in the 16-bit file.
  sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
  for (int frame = 0; frame < FramesIn(seconds); ++frame) {
    Step();
    if (HasQuit()) throw PlayError("the game has quit");
    const std::span<const float> samples = runner.Heard();
    if (sf_write_float(file.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
      throw PlayError(fmt::format("the recording cannot be written: {}", sf_strerror(file.get())));
    }
  }
}

}  // namespace drive
