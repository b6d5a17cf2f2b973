#pragma once

// The CPU mask behind a scratch surface: one byte per texel, 0 = the surface picture shows,
// 255 = it is hidden. Brush stamps raise (Erase) or lower (Restore) it, saturating, and the
// hidden fraction is kept as an exact running sum so reading it costs nothing.
//
// Coordinates: texel (column i, row j) has row 0 at the BOTTOM of the surface. Rectangles are
// given in mask UV, (0, 0) the lower-left and (1, 1) the upper-right corner of the mask. A texel
// is covered by a rectangle (x, y, w, h) when its centre ((i + 0.5) / W, (j + 0.5) / H) lies in
// [x, x + w) x [y, y + h) (evaluated in double precision). The brush is sampled nearest at the
// texel centre's position within the rectangle, its top row at the rectangle's top edge.
//
// Pictures handed in (brushes, the surface picture's alpha) are stored top row first, as image
// files and SVG rasterisations produce them.
//
// Bad input never crashes: empty or malformed brushes draw nothing, rectangles with non-finite
// or non-positive sizes draw nothing, a malformed alpha picture is refused (the caller logs).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct MaskVec2 {
  float x = 0.0f;
  float y = 0.0f;
};

// A rectangle in mask UV.
struct MaskRect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
};

// Texels [x0, x1) x [y0, y1), row 0 at the bottom.
struct MaskTexelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  int width() const { return empty() ? 0 : x1 - x0; }
  int height() const { return empty() ? 0 : y1 - y0; }
};

// Erase adds the brush to the mask (saturating at 255); Restore subtracts it (saturating at 0).
enum class BlendOp : std::uint8_t { Add, Subtract };

// An 8-bit brush coverage picture, rows top first.
class BrushImage {
 public:
  BrushImage() = default;  // empty: stamps with it draw nothing

  // `coverage` holds width * height bytes. Wrong sizes give an empty brush.
  static BrushImage fromCoverage(int width, int height, std::span<const std::uint8_t> coverage);
  // `rgba` holds width * height RGBA8 pixels. The coverage is the alpha channel alone: brush
  // pictures are white shapes whose softness lives in their alpha, and a tinted brush must not
  // rub weaker. Wrong sizes give an empty brush.
  static BrushImage fromRgba(int width, int height, std::span<const std::uint8_t> rgba);
  // A round brush `size` pixels across: fully opaque out to half its radius, then fading
  // linearly to nothing at the rim. Size <= 0 gives an empty brush.
  static BrushImage softRound(int size);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Row `rowFromTop` (0 = top), `width()` bytes.
  const std::uint8_t* row(int rowFromTop) const {
    return bytes_.data() + static_cast<std::size_t>(rowFromTop) * static_cast<std::size_t>(width_);
  }
  std::uint8_t at(int col, int rowFromTop) const { return row(rowFromTop)[col]; }
  std::span<const std::uint8_t> bytes() const {
    return {bytes_.data(), static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)};
  }

  // Columns [begin, end) of a row outside which the row is all zero (begin == end: all zero).
  struct Span {
    int begin = 0;
    int end = 0;
  };
  Span rowSpan(int rowFromTop) const { return rowSpans_[static_cast<std::size_t>(rowFromTop)]; }

 private:
  void findRowSpans();

  int width_ = 0;
  int height_ = 0;
  std::vector<Span> rowSpans_;
  // width * height bytes plus 16 bytes of slack, so the stamp loop may read whole 16-byte
  // chunks past the end of a row.
  std::vector<std::uint8_t> bytes_;
};

struct MaskStampJob;  // the plan of one stamp, inside MaskTexture.cpp

class MaskTexture {
 public:
  // All texels start at 0 (shown). Non-positive sizes give an empty mask.
  MaskTexture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Texel (col, row), row 0 at the bottom.
  std::uint8_t at(int col, int row) const { return rowData(row)[col]; }
  // Row `row` (0 = bottom), `width()` bytes.
  const std::uint8_t* rowData(int row) const {
    return bytes_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
  }
  // All texels, bottom row first.
  std::span<const std::uint8_t> bytes() const { return bytes_; }

  // Sets every texel (FillInstantly = 255, ClearInstantly = 0).
  void fill(std::uint8_t value);

  // Draws `brush` over `rect` (mask UV). Parts outside the mask are clipped. No in-bounds test
  // is applied here: callers skip rectangles that fail isInBounds, as the stamps do.
  void stampRect(const MaskRect& rect, const BrushImage& brush, BlendOp op);
  // One line stamp: every rectangle applies in turn, overlaps accumulating.
  void stampRects(std::span<const MaskRect> rects, const BrushImage& brush, BlendOp op);

  // Cut-off surfaces: only texels whose picture alpha is at least 1/3 (byte >= 85) count
  // toward sum and progress. `alpha` is pictureWidth * pictureHeight bytes, top row first,
  // resampled nearest onto the mask. Returns false and changes nothing when the picture is
  // malformed. A picture with no texel opaque enough counts every texel, like a surface
  // without cut-off, so the surface can still be finished in both modes.
  bool setCoverageFromAlpha(std::span<const std::uint8_t> alpha, int pictureWidth,
                            int pictureHeight);
  // The same from an RGBA picture (alpha the fourth byte of each pixel), rows `pitch` bytes
  // apart, top row first. Refused when the bytes cannot hold such a picture.
  bool setCoverageFromRgba(std::span<const std::uint8_t> rgba, int pictureWidth, int pictureHeight,
                           int pitch);
  bool hasCoverage() const { return !coverage_.empty(); }
  // Whether texel (col, row) counts.
  bool counts(int col, int row) const;

  // Sum of the counted texels' bytes, kept up to date by every write: O(1).
  std::uint64_t sum() const { return sum_; }
  std::uint64_t countedTexels() const { return counted_; }
  // The same sum, recounted texel by texel.
  std::uint64_t recount() const;
  // The hidden fraction: the mean counted byte rounded half up to 0..255, divided by 255 in
  // single precision. A mask with no texels reads 0.
  float progress() const;

  // Whether any write since the last takeDirty() changed a texel's value (even if a later
  // write put it back). Writes that change nothing (rubbing where the mask is already full,
  // filling with what is there) do not count.
  bool changed() const { return !dirty_.empty(); }
  // A rectangle holding every texel changed since the last takeDirty() (it may hold unchanged
  // texels too); empty when nothing changed.
  MaskTexelRect dirty() const { return dirty_; }
  // Returns dirty() and starts a new frame.
  MaskTexelRect takeDirty();

  // The brush rectangle of a stamp centred at `centre` (surface-texture pixels), for a brush
  // of `brushSize` pixels scaled by `brushScale` and `multiplier`, on a surface texture of
  // `imageSize` pixels. Result in mask UV.
  static MaskRect brushRect(MaskVec2 centre, MaskVec2 brushSize, MaskVec2 brushScale,
                            float multiplier, MaskVec2 imageSize);
  // True when at least one corner of `rect` lies in the unit square, edges included. A stamp
  // that fails it is not drawn (so a brush larger than the whole mask, centred on it, draws
  // nothing).
  static bool isInBounds(const MaskRect& rect);
  // The stamp centres of a line from `start` to `end` (surface-texture pixels): n = (integer
  // part of the distance) / quality, centres start + (end - start) * i / n for i = 0 .. n - 1.
  // The end point is not stamped (the next line starts there); n = 0 gives none. A quality
  // below 1 counts as 1. Replaces the contents of `out` (reuse it to avoid allocating).
  static void lineStampCentres(MaskVec2 start, MaskVec2 end, int quality,
                               std::vector<MaskVec2>& out);

  // The loops that draw a stamp's rows: Plain is one texel at a time, Sse2 16 at a time over a
  // brush resampled beforehand, Avx2 32 at a time, resampling the brush as it reads it and
  // adding up a line stamp's brushes before blending them in once. All give the same texels,
  // sums and changed(); a line stamp's dirty rectangle may differ (each holds every texel the
  // stamp changed). Stamps use the fastest one the build and processor run unless told
  // otherwise (tests compare them).
  enum class StampKernel : std::uint8_t { Plain, Sse2, Avx2 };
  static bool runs(StampKernel kernel);
  static StampKernel fastestKernel();
  // Asking for one that does not run here gives the fastest one that does.
  static void useKernel(StampKernel kernel);
  static StampKernel kernel();

 private:
  // A 16-byte copy from brush column `src` to column `dst` of the stamp, resampling the brush.
  struct Chunk {
    int dst;
    int src;
  };

  // Works out what `rect` draws; false when it draws nothing.
  bool planStamp(const MaskRect& rect, const BrushImage& brush, MaskStampJob& job);
  // Which AVX2 loops can resample the planned stamp's brush as they read it.
  struct Shuffles {
    bool rows = false;        // stampRowsAvx2
    bool accumulate = false;  // accumulateRowsAvx2
  };
  Shuffles planShuffles(MaskStampJob& job);
  void drawStamp(MaskStampJob& job, BlendOp op, bool shuffled);
  void stampTogether(std::span<const MaskRect> rects, const BrushImage& brush, BlendOp op);
  void addDirty(const MaskTexelRect& r);
  // Coverage from the alpha bytes at `alpha`, `step` bytes apart along a row and `rowBytes`
  // apart down the picture (sizes checked by the callers).
  void setCoverage(const std::uint8_t* alpha, std::size_t pictureWidth, std::size_t pictureHeight,
                   std::size_t step, std::size_t rowBytes);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint8_t> coverage_;  // 0xFF = counts, 0x00 = ignored; empty = all count
  std::uint64_t sum_ = 0;
  std::uint64_t counted_ = 0;
  MaskTexelRect dirty_;

  // Per-stamp scratch, kept so steady stamping does not allocate.
  std::vector<int> columnTable_;         // stamp column -> brush column
  std::vector<int> firstColumn_;         // brush column -> first stamp column showing it or later
  std::vector<Chunk> chunks_;            // how to resample one brush row to the stamp's width
  std::vector<int> chunkAt_;             // stamp column -> the chunk that writes it
  std::vector<std::uint8_t> resampled_;  // the brush rows the stamp uses, resampled
  std::vector<int> chunkBase_;           // 16-column chunk -> the brush column it starts from
  std::vector<std::uint8_t> shuffle_;    // 16 bytes a chunk: brush column - chunkBase_
  std::vector<std::uint8_t> acc_;        // the summed brushes of stampTogether, all 0 between
  std::vector<int> accLo_, accHi_;       // each summed row's drawn columns
};

}  // namespace engine
