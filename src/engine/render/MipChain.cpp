#include "engine/render/MipChain.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr int kWhole = 256;  // of a weight
// Small enough to stay in the processor's cache until the device has taken it.
constexpr int kBandBytes = 256 << 10;

PixelSize SizeAt(PixelSize size, int level) {
  return {std::max(size.width >> level, 1), std::max(size.height >> level, 1)};
}

// Two channels at a time.
Color32 Mix(Color32 from, Color32 to, uint32_t weight) {
  constexpr uint32_t kPair = 0x00FF00FF, kHalves = 0x00800080;
  const auto mixPair = [&](int shift) {
    const uint32_t a = std::bit_cast<uint32_t>(from) >> shift & kPair, b = std::bit_cast<uint32_t>(to) >> shift & kPair;
    return ((a * (kWhole - weight) + b * weight + kHalves) >> 8 & kPair) << shift;
  };
  return std::bit_cast<Color32>(mixPair(0) | mixPair(8));
}

// The two pixels of a level that a pixel of the next lies between. That is not half way where a side is odd.
struct Between {
  int low;
  int high;
  uint32_t weight;
};

std::vector<Between> Halving(int from, int to) {
  std::vector<Between> taps;
  for (int64_t index = 0; index < to; ++index) {
    const int64_t position = ((2 * index + 1) * from - to) * kWhole / (2 * to);
    const int low = static_cast<int>(position / kWhole);
    taps.push_back({low, std::min(low + 1, from - 1), static_cast<uint32_t>(position % kWhole)});
  }
  return taps;
}

// Takes a picture's rows from the top. Each level hands a row to the next as soon as it has the two to make it from.
class ChainBuilder {
 public:
  // Without a sink it keeps the levels whole, for Finish.
  ChainBuilder(PixelSize size, MipRange range, const MipChain::BandSink* sink = nullptr)
      : chain{.firstLevel = range.first}, sink(sink) {
    for (int level = 0; level <= range.last; ++level) {
      const PixelSize own = SizeAt(size, level), next = SizeAt(size, level + 1);
      stages.push_back({Halving(own.width, next.width), Halving(own.height, next.height),
                        std::vector<Color32>(own.width), std::vector<Color32>(own.width), own.height});
      if (level >= range.first && !sink) chain.levels.emplace_back(own.width, own.height);
    }
  }

  // Fill it with straight colours, then call TakeRow.
  Color32* Row() { return stages[0].row.data(); }

  void TakeRow() {
    for (Color32& c : stages[0].row) {
      if (c.a == 255) continue;
      chain.opaque = false;
      c = c.a == 0 ? Color32{0, 0, 0, 0}
                   : Color32{MultiplyBytes(c.r, c.a), MultiplyBytes(c.g, c.a), MultiplyBytes(c.b, c.a), c.a};
    }
    Take(0);
  }

  MipChain Finish() { return std::move(chain); }
  bool IsOpaque() const { return chain.opaque; }

 private:
  struct Stage {
    std::vector<Between> columns, rows;  // of the next level
    std::vector<Color32> row, above;
    int height;
    int taken = 0;
    MipBand band;
  };

  void Take(int level) {
    Stage& stage = stages[level];
    const int y = stage.taken++;
    if (level >= chain.firstLevel && sink) {
      AddToBand(level, stage, y);
    } else if (level >= chain.firstLevel) {
      Pixels& kept = chain.levels[level - chain.firstLevel];
      std::ranges::copy(stage.row, &kept.At(0, kept.height - 1 - y));
    }
    if (level + 1 == std::ssize(stages)) return;

    Stage& next = stages[level + 1];
    if (next.taken < std::ssize(stage.rows) && stage.rows[next.taken].high == y) {
      const Between down = stage.rows[next.taken];
      const Color32* upper = down.low == y ? stage.row.data() : stage.above.data();
      const Color32* lower = stage.row.data();
      std::ranges::transform(stage.columns, next.row.begin(), [=](const Between& across) {
        const Color32 a = upper[across.low], b = upper[across.high], c = lower[across.low], d = lower[across.high];
        if (Same(a, b) && Same(c, d) && Same(a, c)) return a;  // most of a flat picture
        return Mix(Mix(a, b, across.weight), Mix(c, d, across.weight), down.weight);
      });
      Take(level + 1);
    }
    std::swap(stage.row, stage.above);
  }

  // Rows come from the top, so a band fills from its last row on.
  void AddToBand(int level, Stage& stage, int y) {
    const int width = std::ssize(stage.row);
    if (stage.band.rows.colors.empty()) {
      const int rows =
          std::min(std::max(1, kBandBytes / (width * static_cast<int>(sizeof(Color32)))), stage.height - y);
      stage.band = {.level = level, .firstRow = stage.height - y - rows, .rows = Pixels(width, rows)};
    }
    const int row = stage.height - 1 - y - stage.band.firstRow;
    std::ranges::copy(stage.row, &stage.band.rows.At(0, row));
    if (row == 0) (*sink)(std::exchange(stage.band, {}));
  }

  static bool Same(Color32 a, Color32 b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

  MipChain chain;
  const MipChain::BandSink* sink;
  std::vector<Stage> stages;
};

// Reads the kind of file that the bake and EncodePng write: eight-bit RGBA, not interlaced.
class PngRows {
 public:
  explicit PngRows(std::span<const uint8_t> png) : rest(png) {}
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;
  ~PngRows() { png_destroy_read_struct(&reader, &info, nullptr); }

  // False for another kind or size of file, or a damaged one. libpng leaves by longjmp, so nothing here is
  // destructible.
  bool ReadInto(ChainBuilder& builder, PixelSize size) {
    if (!info) return false;
    if (setjmp(png_jmpbuf(reader))) return false;
    png_set_read_fn(reader, this, Read);
    png_read_info(reader, info);
    if (png_get_color_type(reader, info) != PNG_COLOR_TYPE_RGBA || png_get_bit_depth(reader, info) != 8 ||
        png_get_interlace_type(reader, info) != PNG_INTERLACE_NONE ||
        png_get_rowbytes(reader, info) != size.width * sizeof(Color32)) {
      return false;
    }
    for (int y = 0; y < size.height; ++y) {
      png_read_row(reader, reinterpret_cast<png_bytep>(builder.Row()), nullptr);
      builder.TakeRow();
    }
    return true;
  }

 private:
  static void Read(png_structp reader, png_bytep out, size_t count) {
    std::span<const uint8_t>& rest = static_cast<PngRows*>(png_get_io_ptr(reader))->rest;
    if (count > rest.size()) png_longjmp(reader, 1);
    std::memcpy(out, rest.data(), count);
    rest = rest.subspan(count);
  }
  static void OnError(png_structp reader, png_const_charp) { png_longjmp(reader, 1); }
  static void OnWarning(png_structp, png_const_charp) {}

  std::span<const uint8_t> rest;
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  png_infop info = png_create_info_struct(reader);
};

}  // namespace

namespace {

void ReadInto(ChainBuilder& builder, const Pixels& picture) {
  for (auto row = picture.colors.begin(); row != picture.colors.end(); row += picture.width) {
    std::copy_n(row, picture.width, builder.Row());
    builder.TakeRow();
  }
}

// A picture that cannot be read row by row is read whole, and failing that, or at another size, is clear.
Pixels WholeOrClear(std::span<const uint8_t> png, PixelSize size) {
  std::optional<Pixels> whole = DecodePng(png);
  return whole && PixelSize{whole->width, whole->height} == size ? std::move(*whole) : Pixels(size.width, size.height);
}

}  // namespace

MipChain MipChain::Of(const Pixels& picture, MipRange range) {
  if (picture.colors.empty()) return Of(Pixels(1, 1), range);
  ChainBuilder builder({picture.width, picture.height}, range);
  ReadInto(builder, picture);
  return builder.Finish();
}

MipChain MipChain::OfPng(std::span<const uint8_t> png, PixelSize size, MipRange range) {
  if (ChainBuilder builder(size, range); PngRows(png).ReadInto(builder, size)) return builder.Finish();
  return Of(WholeOrClear(png, size), range);
}

bool MipChain::StreamOf(const Pixels& picture, MipRange range, const BandSink& take) {
  if (picture.colors.empty()) return StreamOf(Pixels(1, 1), range, take);
  ChainBuilder builder({picture.width, picture.height}, range, &take);
  ReadInto(builder, picture);
  return builder.IsOpaque();
}

bool MipChain::StreamOfPng(std::span<const uint8_t> png, PixelSize size, MipRange range, const BandSink& take) {
  if (ChainBuilder builder(size, range, &take); PngRows(png).ReadInto(builder, size)) return builder.IsOpaque();
  return StreamOf(WholeOrClear(png, size), range, take);
}

size_t MipChain::BytesOf(PixelSize size, MipRange range) {
  size_t bytes = 0;
  for (int level = range.first; level <= range.last; ++level) {
    const auto [width, height] = SizeAt(size, level);
    bytes += sizeof(Color32) * width * height;
  }
  return bytes;
}

}  // namespace engine
