/*
 * Draws a stack of pages and folds the top one after the pointer, by clipping and reflecting 2D
 * polygons. BookPage passes pointer events to its parent PageBook, which keeps the grabbed edge
 * point (grab_) and where it lies now (freeAt_); the fold, the turned fraction and the drawing all
 * follow from those two. A press is followed by drags, then a release or fallBack, then an
 * animation run by update. held_ and animating_ are not true together, and heldPage_ stays set
 * through both. turned_ indexes the list from pages(), splitting it into the turned pile, the top
 * page and the rest.
 */
#include "engine/render/PageCurl.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PointerSystem.h"
#include "engine/render/Geometry.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"

namespace engine {

SPRUCE_REGISTER(BookPage)
SPRUCE_REGISTER(PageBook, m("fallBack", &PageBook::fallBack);)

namespace {

float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

// The part of a convex polygon where dot(p - origin, normal) <= 0.
std::vector<Vec2> clipBehind(const std::vector<Vec2>& poly, Vec2 origin, Vec2 normal) {
  std::vector<Vec2> out;
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % n];
    float da = dot(a - origin, normal), db = dot(b - origin, normal);
    // A vertex on the line is kept here, and the crossing test below is strict on both sides, so
    // such a vertex is added once and not twice.
    if (da <= 0) out.push_back(a);
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
      // The signed distances give the crossing point: da = -1 and db = 3 make k = 0.25, a quarter
      // of the way from a to b.
      float k = da / (da - db);
      out.push_back(a + (b - a) * k);
    }
  }
  return out;
}

// The normal must have unit length, or the mirrored point lands at the wrong distance.
Vec2 reflect(Vec2 p, Vec2 origin, Vec2 normal) {
  return p - normal * (2 * dot(p - origin, normal));
}

// The order goes round the rectangle from the lower-left, as clipBehind needs neighbours to be
// adjacent; drawPage relies on entries 0 and 2 being opposite corners.
std::vector<Vec2> corners(const Rect& r) {
  return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}

// Picks the resolution by the larger of the two axis scales, so a stretched page is not blurred
// along its longer stretch. The result may be null, which callers check.
const RasterImage* rasterFor(const DrawContext& ctx, const Affine2D& world, const Sprite& s) {
  Pose2D p = decompose(world);
  float scale = std::max(std::abs(p.sx), std::abs(p.sy));
  return s.raster(ctx.rasterPixelsPerUnit / Sprite::kUnitsPerWorldUnit * rasterStep(scale));
}

// A triangle fan over a convex polygon, as one triangle-list command. `texAt` gives each
// vertex's texture point (normalised), `alphaAt` its alpha (0..1).
template <class TexAt, class AlphaAt>
void addFan(DrawContext& ctx, const Renderer* source, SDL_Texture* texture, const Affine2D& world,
            const std::vector<Vec2>& poly, TexAt texAt, AlphaAt alphaAt, SDL_Color tint) {
  // Clipping can leave nothing or a sliver of two points, which has no area to draw.
  if (poly.size() < 3) return;
  auto vertex = [&](size_t i) {
    Vec3 w = world.apply(Vec3{poly[i].x, poly[i].y, 0});
    Vec2 o = ctx.toOutput({w.x, w.y});
    SDL_Vertex v;
    v.position = {o.x, o.y};
    float a = std::clamp(alphaAt(i), 0.0f, 1.0f);
    v.color = {tint.r, tint.g, tint.b, uint8_t(std::lround(a * float(tint.a)))};
    Vec2 t = texAt(i);
    v.tex_coord = {t.x, t.y};
    return v;
  };
  DrawCommand c;
  c.texture = texture;
  c.source = source;
  c.vertices.reserve((poly.size() - 2) * 3);
  // Each triangle shares vertex 0, which is correct only for convex input. Four points give 0-1-2
  // and 0-2-3, the six vertices reserved above.
  for (size_t i = 1; i + 1 < poly.size(); ++i) {
    c.vertices.push_back(vertex(0));
    c.vertices.push_back(vertex(i));
    c.vertices.push_back(vertex(i + 1));
  }
  // One vertex that is not finite drops the whole fan, so the renderer gets no broken triangle.
  for (const SDL_Vertex& v : c.vertices)
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return;
  ctx.add(c);
}

}  // namespace

// ------------------------------------------------------------------------------- BookPage

void BookPage::fields(Fields& f) {
  Super::fields(f);
  f("front", front);
  f("back", back);
}

void BookPage::validate(std::vector<std::string>& problems) const {
  if (!front) problems.push_back("BookPage: its front picture is not set");
  if (!getComponent<Collider2D>()) problems.push_back("BookPage: it has no 2D collider to press");
  if (!book()) problems.push_back("BookPage: it is not a child of a PageBook");
}

// Only the direct parent is looked at; a page nested deeper finds no book and its pointer hooks do
// nothing.
PageBook* BookPage::book() const {
  GameObject* parent = gameObject().parent();
  return parent ? parent->getComponent<PageBook>() : nullptr;
}

// Only the local position is added to the picture's bounds, so a rotation or scale on the page
// object does not show in the book.
Rect BookPage::rectInBook() const {
  if (!front) return {};
  Rect l = front->localBounds();
  Vec3 p = transform().localPosition();
  return {l.x + p.x, l.y + p.y, l.w, l.h};
}

void BookPage::onPointerDown() {
  if (PageBook* b = book()) b->pagePressed(*this);
}

void BookPage::onPointerDrag() {
  if (PageBook* b = book()) b->pageDragged(*this);
}

void BookPage::onPointerUp() {
  if (PageBook* b = book()) b->pageReleased(*this);
}

// ------------------------------------------------------------------------------- PageBook

void PageBook::fields(Fields& f) {
  Super::fields(f);
  f("binding", binding);
  f("flipPoint", flipPoint);
  f("turnTime", turnTime);
  f("shadowWidth", shadowWidth);
  f("shadowAlpha", shadowAlpha);
  f("maxLean", maxLean);
  f("interactable", interactable);
  f("OnFlip", OnFlip);
}

void PageBook::validate(std::vector<std::string>& problems) const {
  if (pages().empty()) problems.push_back("PageBook: it has no BookPage child");
  // Written as a negated range so that NaN is reported too.
  if (!(flipPoint > 0 && flipPoint <= 1))
    problems.push_back("PageBook: flipPoint must lie in (0, 1]");
}

// A child without a front picture is left out and takes no index. Since turned_ counts into this
// list, adding, removing or reordering pages during play changes which page is on top.
std::vector<BookPage*> PageBook::pages() const {
  std::vector<BookPage*> out;
  for (GameObject* child : gameObject().children())
    if (BookPage* p = child->getComponent<BookPage>(); p && p->front) out.push_back(p);
  return out;
}

BookPage* PageBook::topPage() const {
  std::vector<BookPage*> all = pages();
  return turned_ < int(all.size()) ? all[size_t(turned_)] : nullptr;
}

// Lets the other methods work the same for all four bindings. For a rectangle at (0, 0), 4 wide
// and 6 high, Left gives hinge (0, 0), across (1, 0) and length 4, while Right gives hinge (4, 0)
// and across (-1, 0).
PageBook::Frame PageBook::frameOf(const Rect& r) const {
  Frame fr;
  switch (binding) {
    case PageBinding::Left:
      fr = {{r.x, r.y}, {1, 0}, {0, 1}, r.w};
      break;
    case PageBinding::Right:
      fr = {{r.x + r.w, r.y}, {-1, 0}, {0, 1}, r.w};
      break;
    case PageBinding::Bottom:
      fr = {{r.x, r.y}, {0, 1}, {1, 0}, r.h};
      break;
    case PageBinding::Top:
      fr = {{r.x, r.y + r.h}, {0, -1}, {1, 0}, r.h};
      break;
  }
  return fr;
}

// The pointer is taken at the book's own depth and then brought into its local space, so a moved,
// turned or scaled book still follows it.
Vec2 PageBook::pointerInBook() const {
  Vec3 w = PointerSystem::of(world()).pointerWorld(transform().position().z);
  Vec3 l = transform().inverseTransformPoint(w);
  return {l.x, l.y};
}

float PageBook::turnedFraction() const {
  BookPage* page = heldPage_.get();
  if (!page || !turning()) return 0;
  Frame fr = frameOf(page->rectInBook());
  if (!(fr.length > 0)) return 0;
  float s = dot(freeAt_ - fr.hingePoint, fr.across);
  // s runs from length (flat) down to -length (turned over). With length 4 and the free edge at s
  // = 1, the fraction is (4 - 1) / 8 = 0.375.
  return std::clamp((fr.length - s) / (2 * fr.length), 0.0f, 1.0f);
}

void PageBook::pagePressed(BookPage& page) {
  // A press during a fall back or a finishing turn is ignored, so one page moves at a time. With
  // all pages turned topPage() is null and no page matches.
  if (!interactable || turning() || &page != topPage()) return;
  Frame fr = frameOf(page.rectInBook());
  if (!(fr.length > 0)) return;
  held_ = true;
  heldPage_ = &page;
  pressedAt_ = pointerInBook();
  float along = dot(pressedAt_ - fr.hingePoint, fr.along);
  // The press may land anywhere on the page: only its position along the bound edge is kept, and
  // the grabbed point is moved out to the free edge.
  grab_ = fr.hingePoint + fr.across * fr.length + fr.along * along;
  freeAt_ = grab_;
}

// Works from the movement since the press, not from the pointer's position, so the page does not
// jump when it is pressed far from its free edge.
void PageBook::follow() {
  BookPage* page = heldPage_.get();
  if (!page) return;
  Frame fr = frameOf(page->rectInBook());
  Vec2 moved = pointerInBook() - pressedAt_;
  float s = std::clamp(fr.length + dot(moved, fr.across), -fr.length, fr.length);
  float back = fr.length - s;  // how far the free edge has come towards the bound edge
  float lean = dot(moved, fr.along);
  // The allowed lean grows with the distance travelled, which keeps the fold's angle bounded and
  // makes the lean zero while the page is flat. The clamp to 60 degrees keeps the tangent small.
  float most = back * std::tan(std::clamp(maxLean, 0.0f, 60.0f) * kDeg2Rad);
  lean = std::clamp(lean, -most, most);
  freeAt_ = grab_ - fr.across * back + fr.along * lean;
}

void PageBook::pageDragged(BookPage& page) {
  if (held_ && heldPage_.get() == &page) follow();
}

void PageBook::pageReleased(BookPage& page) {
  if (!held_ || heldPage_.get() != &page) return;
  follow();
  // Must be read while held_ is still true, because turnedFraction() gives 0 once the page is
  // neither held nor animating.
  bool past = turnedFraction() >= flipPoint;
  held_ = false;
  startAnimation(interactable && past);
}

// Does nothing unless the pointer holds the page, so a turn already finishing after a release is
// not called back.
void PageBook::fallBack() {
  if (!held_) return;
  held_ = false;
  startAnimation(false);
}

void PageBook::startAnimation(bool finish) {
  BookPage* page = heldPage_.get();
  if (!page) return;
  Frame fr = frameOf(page->rectInBook());
  animating_ = true;
  finishing_ = finish;
  animTime_ = 0;
  animFrom_ = freeAt_;
  // A finished turn ends at the grabbed point's mirror image across the bound edge, two page
  // lengths away; otherwise the page returns to where it was grabbed.
  animTo_ = finish ? grab_ - fr.across * (2 * fr.length) : grab_;
}

void PageBook::start() {
  pressOnlyTopPage();
}

// Must run again whenever turned_ changes. Once all pages are turned there is no top page, and
// every page's collider is switched off.
void PageBook::pressOnlyTopPage() {
  BookPage* top = topPage();
  for (BookPage* p : pages())
    if (Collider2D* c = p->getComponent<Collider2D>()) c->setEnabled(p == top);
}

void PageBook::update() {
  // Switching interactable off drops a held page, but an animation already running goes on to its
  // end.
  if (held_ && !interactable) fallBack();
  if (!animating_) return;
  animTime_ += Time::deltaTime();
  float k = turnTime > 0 ? std::min(1.0f, animTime_ / turnTime) : 1.0f;
  // Starts fast and slows down: half the time (k = 0.5) covers 0.75 of the way. A turnTime of zero
  // or less ends the animation in this update.
  float eased = 1 - (1 - k) * (1 - k);
  freeAt_ = animFrom_ + (animTo_ - animFrom_) * eased;
  if (k < 1) return;
  animating_ = false;
  if (!finishing_) {
    heldPage_.reset();
    return;
  }
  // The count moves on before the colliders are set, as they depend on it, and the event comes
  // last so that listeners find the book already settled and can read the new turnedCount().
  ++turned_;
  heldPage_.reset();
  pressOnlyTopPage();
  OnFlip.invoke();
}

Rect PageBook::worldBounds(const Affine2D& world) const {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (BookPage* p : pages()) {
    Rect r = p->rectInBook();
    Frame fr = frameOf(r);
    // The page, and where it lies once turned over its bound edge.
    for (Vec2 c : corners(r)) {
      Vec2 mirrored = c - fr.across * (2 * dot(c - fr.hingePoint, fr.across));
      for (Vec2 q : {c, mirrored}) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
      }
    }
  }
  // With no pages the limits are still infinite and inverted, which this test catches.
  if (!(x1 > x0) || !(y1 > y0)) return {};
  // The turning page's lean may take its corners a little past that.
  float m = 0.5f * std::max(x1 - x0, y1 - y0);
  // Pages of 4 by 6 bound at the left span -4..4 and 0..6; the margin is 4, so the result spans
  // -8..8 and -4..10 before the transform.
  return transformedBounds(world, {x0 - m, y0 - m, x1 - x0 + 2 * m, y1 - y0 + 2 * m});
}

void PageBook::draw(DrawContext& ctx, const Affine2D& world) {
  // With five pages and one turned, the order is 4, 3, 2, then 0 turned over, then 1. The turned
  // pile goes from the first page up, so the latest turned lies on top.
  std::vector<BookPage*> all = pages();
  BookPage* top = topPage();
  // Pages under the top one, the lowest first; then the turned pile; then the top page.
  for (size_t i = all.size(); i-- > size_t(turned_) + 1;) drawPage(ctx, world, *all[i], false);
  for (int i = 0; i < turned_ && i < int(all.size()); ++i)
    drawPage(ctx, world, *all[size_t(i)], true);
  if (!top) return;
  if (turning() && heldPage_.get() == top)
    drawTurning(ctx, world, *top);
  else
    drawPage(ctx, world, *top, false);
}

void PageBook::drawPage(DrawContext& ctx, const Affine2D& world, const BookPage& page,
                        bool turnedOver) {
  const std::shared_ptr<Sprite>& pic = turnedOver ? page.backPicture() : page.front;
  if (!pic) return;
  const RasterImage* raster = rasterFor(ctx, world, *pic);
  if (!raster) return;
  SDL_Texture* texture = TextureStore::get().textureOf(ctx.sdl, *raster);
  Rect r = page.rectInBook();
  if (turnedOver) {
    Frame fr = frameOf(r);
    Vec2 a = corners(r)[0], b = corners(r)[2];
    // Two opposite corners are mirrored over the bound edge and put back in order by the minimum
    // below: x from 0 to 4 becomes -4 to 0. The picture itself is not flipped, which matches how
    // the flap shows it at the end of a turn.
    a = a - fr.across * (2 * dot(a - fr.hingePoint, fr.across));
    b = b - fr.across * (2 * dot(b - fr.hingePoint, fr.across));
    r = {std::min(a.x, b.x), std::min(a.y, b.y), r.w, r.h};
  }
  addQuad(ctx, this, texture, regionInRaster(*pic, *raster), r, world, false, false,
          {255, 255, 255, 255}, raster->key);
}

void PageBook::drawTurning(DrawContext& ctx, const Affine2D& world, const BookPage& page) {
  const Rect r = page.rectInBook();
  const Frame fr = frameOf(r);
  Vec2 gap = grab_ - freeAt_;
  float len = std::sqrt(dot(gap, gap));
  // A page just pressed has not moved yet; the fold's direction would need a division by zero.
  if (len < 1e-4f) {
    drawPage(ctx, world, page, false);
    return;
  }
  const Vec2 n = gap * (1 / len);              // towards the free edge
  const Vec2 fold = (grab_ + freeAt_) * 0.5f;  // a point on the fold
  const std::vector<Vec2> page4 = corners(r);

  // Texture point (normalised) of a page point in a picture drawn over r, seen from the front or
  // from behind (mirrored about the page's middle, across the bound edge).
  auto texPoint = [&](const RasterImage& raster, const Sprite& pic, Vec2 q, bool behind) {
    // Seen from behind, a point 1 from the bound edge of a page 4 long reads the picture at 3, so
    // the back reads the right way round once folded over.
    if (behind) {
      float s = dot(q - fr.hingePoint, fr.across);
      q = q + fr.across * (fr.length - 2 * s);
    }
    SDL_Rect reg = regionInRaster(pic, raster);
    float nx = (q.x - r.x) / r.w, ny = (q.y - r.y) / r.h;
    // The book's y points up and the raster's rows run down, hence 1 - ny.
    return Vec2{(float(reg.x) + nx * float(reg.w)) / float(raster.width),
                (float(reg.y) + (1 - ny) * float(reg.h)) / float(raster.height)};
  };
  auto textured = [&](const std::shared_ptr<Sprite>& pic, const std::vector<Vec2>& drawn,
                      const std::vector<Vec2>& source, bool behind) {
    if (!pic) return;
    const RasterImage* raster = rasterFor(ctx, world, *pic);
    if (!raster || raster->width <= 0 || raster->height <= 0) return;
    SDL_Texture* texture = TextureStore::get().textureOf(ctx.sdl, *raster);
    if (!texture) return;
    addFan(
        ctx, this, texture, world, drawn,
        [&](size_t i) { return texPoint(*raster, *pic, source[i], behind); },
        [](size_t) { return 1.0f; }, {255, 255, 255, 255});
  };
  // Fades in over the first bit of the turn, so the fold does not pop up.
  const float grow = std::min(1.0f, len / std::max(1e-3f, shadowWidth));
  auto shade = [&](std::vector<Vec2> poly, float alpha, float width, Vec2 shift) {
    // A shade that fades over `width` covers only that strip, so its gradient is exact.
    if (width > 0) poly = clipBehind(poly, fold - n * width, n * -1.0f);
    std::vector<Vec2> moved = poly;
    for (Vec2& p : moved) p = p + shift;
    addFan(
        ctx, this, nullptr, world, moved, [](size_t) { return Vec2{}; },
        [&](size_t i) {
          if (!(width > 0)) return alpha * grow;
          // Measured on the unshifted polygon, whose indices match those of moved. At a width of
          // 0.4, a point 0.1 from the fold gets 0.75 of the shade.
          float d = -dot(poly[i] - fold, n);  // distance from the fold, on its flat side
          return alpha * grow * (1 - d / width);
        },
        {0, 0, 0, 255});
  };

  // The flat part, on the bound side of the fold.
  std::vector<Vec2> flat = clipBehind(page4, fold, n);
  textured(page.front, flat, flat, false);
  // The turned part, folded over: its back shows, mirrored.
  std::vector<Vec2> flap = clipBehind(page4, fold, n * -1.0f);
  // laid holds the places to draw and flap the places to read the picture from, so both must keep
  // the same order and count.
  std::vector<Vec2> laid = flap;
  for (Vec2& p : laid) p = reflect(p, fold, n);
  // Its shadow on what lies under it, a little off towards the bound edge, then the flap and
  // the shade along its crease.
  shade(laid, shadowAlpha * 0.5f, 0, n * (-0.25f * shadowWidth));
  textured(page.backPicture(), laid, flap, true);
  shade(laid, shadowAlpha, shadowWidth, {});
}

}  // namespace engine
