/*
 * Turns SVG and PNG pictures into RGBA pixels in two stages. The factories only work out a
 * picture's size and set up a shared Picture; pixels come later, when raster() has no entry for
 * the wanted size and calls load(). For SVGs, load() first looks for a stored raster on disk and
 * stores a freshly drawn one. Regions share their source's Picture, and with it the size cache,
 * the id and the failed flag. An image from raster() belongs to that cache and lives until its
 * size is evicted or the picture's last sprite goes.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/TextureStore.h"

namespace engine {

namespace {
// Drawn SVGs are kept in the data folder, named by their text and the size asked for, so a
// later start reads the pixels instead of drawing the picture again. A file that does not read
// back whole (cut short, damaged) is drawn anew and replaced: it is a copy, never player data.
constexpr char kRasterMagic[8] = {'S', 'P', 'R', 'R', 'G', 'B', 'A', '1'};
// Packed rows of 4 bytes per pixel follow the header, so a 100x50 raster makes a file of exactly
// 16 + 100·50·4 = 20016 bytes; any other length is refused on reading.
constexpr size_t kRasterHeader = 16;  // magic, width, height (little-endian 32-bit)

// An empty result means there is no data folder, and load() then neither reads nor writes the disk
// cache. The size in the name is the one asked for, so each size of a text has its own file.
std::string rasterCacheFile(const std::string& text, int w, int h) {
  const std::string& dir = Paths::dataDir();
  std::error_code ec;
  if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return {};
  uint64_t hash = 1469598103934665603ull;  // FNV-1a of the SVG text
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  char name[96];
  std::snprintf(name, sizeof name, "%016llx-%zu-%dx%d.rgba", static_cast<unsigned long long>(hash),
                text.size(), w, h);
  return Files::join(Files::join(dir, "svg-cache"), name);
}

// Read straight into the surface: no copy of the whole file on the way.
SDL_Surface* readCachedRaster(const std::string& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return nullptr;
  SDL_Surface* s = nullptr;
  char header[kRasterHeader];
  uint32_t w = 0, h = 0;
  long size = -1;
  // A failed step leaves w and h at 0, so the test below rejects the file before `size` is used.
  if (std::fread(header, 1, kRasterHeader, in) == kRasterHeader &&
      std::memcmp(header, kRasterMagic, sizeof kRasterMagic) == 0 &&
      std::fseek(in, 0, SEEK_END) == 0 && (size = std::ftell(in)) >= 0 &&
      std::fseek(in, long(kRasterHeader), SEEK_SET) == 0) {
    std::memcpy(&w, header + 8, 4);
    std::memcpy(&h, header + 12, 4);
  }
  if (w > 0 && h > 0 && w <= 8192 && h <= 8192 &&
      size_t(size) == kRasterHeader + size_t(w) * size_t(h) * 4)
    s = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_RGBA32);
  bool whole = s != nullptr;
  // Read row by row because the surface's pitch may exceed w·4, while the file has no padding.
  for (uint32_t y = 0; whole && y < h; ++y) {
    whole = std::fread(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch), 1,
                       size_t(w) * 4, in) == size_t(w) * 4;
  }
  std::fclose(in);
  if (!whole && s) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  return s;
}

// Expects an RGBA32 surface, which load() has made sure of. A failed write only logs a warning, as
// the caller already has its pixels.
void writeCachedRaster(const std::string& file, const SDL_Surface& s) {
  std::string out(kRasterHeader + size_t(s.w) * size_t(s.h) * 4, '\0');
  std::memcpy(out.data(), kRasterMagic, sizeof kRasterMagic);
  uint32_t w = uint32_t(s.w), h = uint32_t(s.h);
  std::memcpy(out.data() + 8, &w, 4);
  std::memcpy(out.data() + 12, &h, 4);
  for (uint32_t y = 0; y < h; ++y)
    std::memcpy(out.data() + kRasterHeader + size_t(y) * w * 4,
                static_cast<const uint8_t*>(s.pixels) + size_t(y) * size_t(s.pitch), size_t(w) * 4);
  // rasterCacheFile() checks only that the data folder exists, so the cache folder inside it is
  // made here.
  Files::makeDirectories(std::filesystem::path(file).parent_path().string());
  std::string error;
  if (!Files::writeAtomic(file, out, &error))
    Log::warning("sprite cache: cannot keep " + file + ": " + error);
}
}  // namespace

// One counter serves both picture ids and raster keys, so the two never clash. It starts at 1,
// which leaves 0 for "no picture" in Sprite::pictureId().
uint64_t newRenderOwnerId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

const uint8_t* RasterImage::pixels() const {
  return surface ? static_cast<const uint8_t*>(surface->pixels) : nullptr;
}
int RasterImage::pitch() const {
  return surface ? surface->pitch : 0;
}
// The texture store is told to drop this key before the pixels go, so evicting a size from a
// picture's cache reaches its textures too.
RasterImage::~RasterImage() {
  TextureStore::get().forget(key);
  if (surface) SDL_FreeSurface(surface);
}

namespace detail {

// The file behind one or more sprites, with its pixels per size.
struct Picture {
  Sprite::Format format = Sprite::Format::Svg;
  std::string file;     // empty for SVG text held in memory
  std::string svgText;  // only for in-memory SVGs
  std::string name;     // for messages
  Vec2 size;
  uint64_t id = newRenderOwnerId();
  // Never cleared: raster() returns null at once from then on, so a broken picture is neither
  // loaded again nor logged on each draw.
  bool failed = false;
  uint64_t useClock = 0;
  struct Entry {
    // The size asked for, which is what raster() looks up; PNGs always ask for 0x0 and so hold a
    // single entry.
    int requestW = 0, requestH = 0;
    uint64_t lastUse = 0;
    // Held by pointer so the image keeps its address when the vector grows or an erase moves the
    // entries.
    std::unique_ptr<RasterImage> image;
  };
  std::vector<Entry> cache;

  static constexpr size_t kMaxSizes = 12;
  static constexpr int kMaxPixels = 4096;

  void fail(const std::string& why) {
    if (!failed) Log::error("sprite " + name + ": cannot draw the picture: " + why);
    failed = true;
  }

  // Gives the caller ownership of an RGBA32 surface, or null after fail() has been called. A PNG
  // ignores w and h and comes at its own size.
  SDL_Surface* load(int w, int h) {
    SDL_Surface* s = nullptr;
    std::string cacheFile;
    if (format == Sprite::Format::Png) {
      SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
      if (!rw) {
        fail(std::string("cannot open the file: ") + SDL_GetError());
        return nullptr;
      }
      s = IMG_LoadPNG_RW(rw);
      SDL_RWclose(rw);
    } else {
      std::string text;
      if (file.empty()) {
        text = svgText;
      } else if (auto t = Files::read(file)) {
        text = std::move(*t);
      } else {
        fail("cannot read the file");
        return nullptr;
      }
      cacheFile = rasterCacheFile(text, w, h);
      if (!cacheFile.empty() && (s = readCachedRaster(cacheFile))) return s;
      // SDL reads `text` in place without copying it, so the string has to outlive the stream.
      SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
      if (rw) {
        s = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
      }
    }
    if (!s || s->w <= 0 || s->h <= 0) {
      fail(s ? "the picture is empty" : IMG_GetError());
      if (s) SDL_FreeSurface(s);
      return nullptr;
    }
    if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
      SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
      s = c;
      if (!s) fail(SDL_GetError());
    }
    // Stored only after the conversion, since the file format holds plain RGBA bytes. For a PNG
    // the name is still empty, so it is not kept on disk.
    if (s && !cacheFile.empty()) writeCachedRaster(cacheFile, *s);
    return s;
  }

  const RasterImage* raster(float pixelsPerUnit) {
    if (failed) return nullptr;
    int w = 0, h = 0;
    if (format == Sprite::Format::Svg) {
      // Written as a negated test so that NaN is caught along with zero and negative scales.
      if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1;
      double fw = size.x * pixelsPerUnit, fh = size.y * pixelsPerUnit;
      double over = std::max(fw, fh) / kMaxPixels;
      // Both sides shrink by one factor to keep the shape: 8000x2000 becomes 4096x1024.
      if (over > 1) fw /= over, fh /= over;
      // A very thin side, say 0.3 pixels, would round to 0, so at least one pixel is kept.
      w = std::max(1, int(std::lround(fw)));
      h = std::max(1, int(std::lround(fh)));
    }
    ++useClock;
    for (Entry& e : cache) {
      if (e.requestW == w && e.requestH == h) {
        e.lastUse = useClock;
        return e.image.get();
      }
    }
    SDL_Surface* s = load(w, h);
    if (!s) return nullptr;
    // Evicting after the load means a failed load costs no held size. With 12 sizes held, a
    // thirteenth frees the least recently used image, and pointers to it from earlier raster()
    // calls become invalid.
    if (cache.size() >= kMaxSizes) {
      auto oldest =
          std::min_element(cache.begin(), cache.end(),
                           [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
      cache.erase(oldest);
    }
    Entry e;
    e.requestW = w;
    e.requestH = h;
    e.lastUse = useClock;
    e.image = std::make_unique<RasterImage>();
    e.image->surface = s;
    e.image->width = s->w;
    e.image->height = s->h;
    e.image->key = newRenderOwnerId();
    cache.push_back(std::move(e));
    return cache.back().image.get();
  }
};

namespace {

// A length attribute in CSS pixels, the way the SVG loader reads it; false for percentages and
// other relative units.
bool parseLength(const std::string& s, double& out) {
  const char* p = s.c_str();
  char* end = nullptr;
  double v = std::strtod(p, &end);
  if (end == p || !std::isfinite(v)) return false;
  std::string unit(end);
  unit.erase(
      std::remove_if(unit.begin(), unit.end(), [](char c) { return std::isspace(uint8_t(c)); }),
      unit.end());
  double k = 0;
  if (unit.empty() || unit == "px")
    k = 1;
  else if (unit == "pt")
    k = 96.0 / 72.0;
  else if (unit == "pc")
    k = 16;
  else if (unit == "mm")
    k = 96.0 / 25.4;
  else if (unit == "cm")
    k = 96.0 / 2.54;
  else if (unit == "in")
    k = 96;
  else
    return false;
  // CSS has 96 pixels to the inch, so "72pt" gives 72·96/72 = 96, and "2 in", its space removed
  // above, gives 192.
  out = v * k;
  return true;
}

// The attributes of the root <svg> tag.
bool rootAttributes(const std::string& text,
                    std::vector<std::pair<std::string, std::string>>& attrs, std::string& error) {
  size_t pos = 0;
  while (true) {
    pos = text.find('<', pos);
    if (pos == std::string::npos) {
      error = "no <svg> element";
      return false;
    }
    // Tested before other "<!" markup because a comment may contain '>' and has to be skipped up
    // to its "-->".
    if (text.compare(pos, 4, "<!--") == 0) {
      size_t e = text.find("-->", pos + 4);
      if (e == std::string::npos) break;
      pos = e + 3;
    } else if (text.compare(pos, 2, "<?") == 0) {
      size_t e = text.find("?>", pos + 2);
      if (e == std::string::npos) break;
      pos = e + 2;
    } else if (text.compare(pos, 2, "<!") == 0) {
      size_t e = text.find('>', pos + 2);
      if (e == std::string::npos) break;
      pos = e + 1;
    } else {
      size_t nameEnd = pos + 1;
      while (nameEnd < text.size() && !std::isspace(uint8_t(text[nameEnd])) &&
             text[nameEnd] != '>' && text[nameEnd] != '/')
        ++nameEnd;
      std::string name = text.substr(pos + 1, nameEnd - pos - 1);
      if (name != "svg" && name != "svg:svg") {
        error = "the first element is <" + name + ">, not <svg>";
        return false;
      }
      size_t i = nameEnd;
      while (i < text.size()) {
        while (i < text.size() && std::isspace(uint8_t(text[i]))) ++i;
        if (i >= text.size()) break;
        // The only successful way out: the tag's end was reached, as '>' or the '/' of "<svg/>".
        // The breaks in this loop lead to the "cut short" error instead.
        if (text[i] == '>' || text[i] == '/') return true;
        size_t k = i;
        while (k < text.size() && text[k] != '=' && !std::isspace(uint8_t(text[k])) &&
               text[k] != '>')
          ++k;
        std::string key = text.substr(i, k - i);
        while (k < text.size() && std::isspace(uint8_t(text[k]))) ++k;
        // A name without a value is passed over; k may now be on the closing '>', which the next
        // round handles.
        if (k >= text.size() || text[k] != '=') {
          i = k;
          continue;
        }
        ++k;
        while (k < text.size() && std::isspace(uint8_t(text[k]))) ++k;
        if (k >= text.size() || (text[k] != '"' && text[k] != '\'')) break;
        char q = text[k];
        size_t e = text.find(q, k + 1);
        if (e == std::string::npos) break;
        attrs.emplace_back(key, text.substr(k + 1, e - k - 1));
        i = e + 1;
      }
      break;
    }
  }
  error = "the <svg> tag is cut short";
  return false;
}

// Width and height count only as a pair: if either is missing, relative or not above zero, both
// come from the viewBox. So width="100%" height="50" viewBox="0 0 200 100" gives 200x100.
bool svgSize(const std::string& text, Vec2& size, std::string& error) {
  std::vector<std::pair<std::string, std::string>> attrs;
  if (!rootAttributes(text, attrs, error)) return false;
  double w = 0, h = 0;
  bool hasW = false, hasH = false;
  double vb[4] = {0, 0, 0, 0};
  bool hasViewBox = false;
  for (auto& [k, v] : attrs) {
    if (k == "width")
      hasW = parseLength(v, w);
    else if (k == "height")
      hasH = parseLength(v, h);
    else if (k == "viewBox") {
      std::string s = v;
      std::replace(s.begin(), s.end(), ',', ' ');
      const char* p = s.c_str();
      int n = 0;
      for (; n < 4; ++n) {
        char* end = nullptr;
        vb[n] = std::strtod(p, &end);
        if (end == p) break;
        p = end;
      }
      hasViewBox = n == 4 && vb[2] > 0 && vb[3] > 0;
    }
  }
  if (!(hasW && hasH && w > 0 && h > 0)) {
    if (!hasViewBox) {
      error = "the <svg> element has no usable width and height or viewBox";
      return false;
    }
    w = vb[2];
    h = vb[3];
  }
  if (!std::isfinite(w) || !std::isfinite(h) || w > 1e5 || h > 1e5) {
    error = "the picture size is out of range";
    return false;
  }
  size = {float(w), float(h)};
  return true;
}

// Looks only at the fixed opening of a PNG: 8 signature bytes, a 4-byte chunk length, the chunk
// type at byte 12, width at 16 and height at 20. Damage further on shows up only when load()
// decodes the file.
bool pngSize(const std::string& file, Vec2& size, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
    error = "the file is too short to be a PNG";
    return false;
  }
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (std::memcmp(head, sig, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
    error = "not a PNG file";
    return false;
  }
  // PNG numbers are big-endian: 00 00 01 00 gives 256. Bytes are widened to unsigned first, as
  // shifting an int by 24 could overflow.
  auto be32 = [&](int o) {
    return (uint32_t(head[o]) << 24) | (uint32_t(head[o + 1]) << 16) |
           (uint32_t(head[o + 2]) << 8) | uint32_t(head[o + 3]);
  };
  uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > 16384 || h > 16384) {
    error = "the PNG size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range";
    return false;
  }
  size = {float(w), float(h)};
  return true;
}

// Ignores case in `s` only, so the suffix must be given in lower case.
bool endsWith(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(uint8_t(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

}  // namespace
}  // namespace detail

// The extension, not the content, picks the format, and `error` is written only on failure. An
// SVG's text is dropped once measured; load() reads the file again when pixels are needed.
std::shared_ptr<Sprite> Sprite::fromFile(const std::string& file, std::string& error) {
  auto pic = std::make_shared<detail::Picture>();
  pic->file = file;
  pic->name = file;
  std::string why;
  bool ok = false;
  if (detail::endsWith(file, ".svg")) {
    pic->format = Format::Svg;
    auto text = Files::read(file);
    if (!text)
      why = "cannot read the file";
    else
      ok = detail::svgSize(*text, pic->size, why);
  } else if (detail::endsWith(file, ".png")) {
    pic->format = Format::Png;
    ok = detail::pngSize(file, pic->size, why);
  } else {
    why = "a sprite is an .svg or .png file";
  }
  if (!ok) {
    error = file + ": " + why;
    return nullptr;
  }
  auto s = std::make_shared<Sprite>();
  s->picture_ = std::move(pic);
  s->rect_ = {0, 0, s->picture_->size.x, s->picture_->size.y};
  return s;
}

std::shared_ptr<Sprite> Sprite::fromSvgText(std::string text, const std::string& name,
                                            std::string& error) {
  auto pic = std::make_shared<detail::Picture>();
  pic->name = name;
  std::string why;
  if (!detail::svgSize(text, pic->size, why)) {
    error = name + ": " + why;
    return nullptr;
  }
  // With `file` left empty, load() takes the text from here.
  pic->svgText = std::move(text);
  auto s = std::make_shared<Sprite>();
  s->picture_ = std::move(pic);
  s->rect_ = {0, 0, s->picture_->size.x, s->picture_->size.y};
  s->path = name;
  return s;
}

// Cuts `rect` to the picture and returns null if nothing is left: on a 100x100 picture {-10, 0,
// 50, 20} becomes {0, 0, 40, 20}. Coordinates refer to the whole picture even when `source` is
// itself a region.
std::shared_ptr<Sprite> Sprite::region(const std::shared_ptr<Sprite>& source, Rect rect,
                                       Vec2 pivot) {
  if (!source || !source->picture_) return nullptr;
  Vec2 ps = source->picture_->size;
  float x0 = std::clamp(rect.x, 0.0f, ps.x), y0 = std::clamp(rect.y, 0.0f, ps.y);
  // With x0 and y0 as lower limits, a negative width or height ends as an empty part, not a
  // reversed one.
  float x1 = std::clamp(rect.x + rect.w, x0, ps.x), y1 = std::clamp(rect.y + rect.h, y0, ps.y);
  if (x1 - x0 <= 0 || y1 - y0 <= 0) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->picture_ = source->picture_;
  s->rect_ = {x0, y0, x1 - x0, y1 - y0};
  s->pivot_ = pivot;
  s->path = source->path;
  return s;
}

Sprite::Format Sprite::format() const {
  return picture_ ? picture_->format : Format::Svg;
}
Vec2 Sprite::pictureSize() const {
  return picture_ ? picture_->size : Vec2{};
}
const std::string& Sprite::source() const {
  static const std::string none;
  return picture_ ? picture_->name : none;
}

// A 200x100 rect measures 2x1 world units, so a centred pivot gives {-1, -0.5, 2, 1}.
Rect Sprite::localBounds() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

const RasterImage* Sprite::raster(float pixelsPerUnit) const {
  return picture_ ? picture_->raster(pixelsPerUnit) : nullptr;
}
size_t Sprite::rasterCount() const {
  return picture_ ? picture_->cache.size() : 0;
}
// A sprite without a picture counts as failed; one not drawn yet does not.
bool Sprite::failed() const {
  return !picture_ || picture_->failed;
}
uint64_t Sprite::pictureId() const {
  return picture_ ? picture_->id : 0;
}

}  // namespace engine
