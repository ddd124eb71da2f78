// The developer's level meter: a waveform of bars, and a mark that stands at the level.
#include "engine/widgets/Image.h"
#include "game/music/CafeMusicPlayer.h"

namespace Qb::Kivo {
namespace {

// Copies the mark's node into a row of bars, then on a reading moves the bars to the source's
// output samples and turns those samples into the decibel level at which the mark can stand. GetdB
// also works without the graph, since with no bars its first loop does nothing.
constexpr float kMeterWidth = 1000;
constexpr float kUnitsPerSample = 1000;
constexpr float kUnitsPerDecibel = 10;

void MoveToHeight(Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }

}  // namespace

void CafeMusicPlayer::CreateDBGraph() {
  if (!_imageDBGraph) return;
  Node& mark = _imageDBGraph->GetNode();
  if (!enableDBGraph) return mark.SetActive(false);
  for (int i = 0; i < m_spectrumSize; ++i) {
    Node& bar = mark.Parent()->AddChild(mark.name).SetSize(mark.Size());
    bar.SetAnchoredPosition({-kMeterWidth / 2 + i * kMeterWidth / m_spectrumSize, 0});
    bar.Add<Image>(_imageDBGraph->GetSprite(), _imageDBGraph->GetColor());
    meterBars.push_back(&bar);
  }
}

float CafeMusicPlayer::GetdB(const AudioSource& source) {
  if (!source.Clip()) return kSilentDecibels;
  std::array<float, m_spectrumSize> samples;
  source.ReadOutput(samples);
  for (size_t i = 0; i < meterBars.size(); ++i) MoveToHeight(*meterBars[i], samples[i] * kUnitsPerSample);

  float mean = 0;
  for (const float sample : samples) mean += std::abs(sample) / m_spectrumSize;
  // A mean below 0.001, such as 0.0005, counts as silence, so zero never reaches ToDecibels.
  return mean * kUnitsPerSample < 1 ? kSilentDecibels : ToDecibels(mean);
}

void CafeMusicPlayer::UpdataDB(float dB) {
  if (_imageDBGraph) MoveToHeight(_imageDBGraph->GetNode(), dB * kUnitsPerDecibel);
}

}  // namespace Qb::Kivo
