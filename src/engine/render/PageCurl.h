#pragma once
// A book of pages turned by the pointer. The book (`PageBook`, a renderer that sorts like a
// sprite) draws every page; each page is a child object with a `BookPage` (its front and back
// pictures) and its own 2D collider, which takes the presses. A press on the top page takes its
// free edge; dragging moves the fold with the pointer (the turned part drawn mirrored with the
// page's back, a shadow along the fold, the rest flat); a release past the flip point finishes
// the turn over a short animation and raises `OnFlip`, once per page; a release short of it
// lets the page fall back, raising nothing.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

struct SDL_Texture;

namespace engine {

class PageBook;

// The edge of a page that is bound into the book; the opposite edge is the free one.
enum class PageBinding { Left = 0, Right = 1, Bottom = 2, Top = 3 };

// One page: its pictures and its collider (on this object). Its rectangle is the front
// picture's, at this object's local position in the book (the back is drawn over the same
// rectangle, seen from behind).
class BookPage : public Component {
  SPRUCE_COMPONENT(BookPage, Component)

  std::shared_ptr<Sprite> front;
  std::shared_ptr<Sprite> back;  // the front again when not set

  void fields(Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;

  // The page's rectangle in the book's space (x, y lower-left; world units).
  Rect rectInBook() const;
  const std::shared_ptr<Sprite>& backPicture() const { return back ? back : front; }

 private:
  PageBook* book() const;
};

class PageBook : public Renderer {
  SPRUCE_COMPONENT(PageBook, Renderer)

  PageBinding binding = PageBinding::Left;
  // The turned fraction (0 flat, 1 lying turned over the bound edge; 0.5 is the free edge over
  // the bound edge) past which a release finishes the turn.
  float flipPoint = 0.5f;
  float turnTime = 0.3f;     // seconds, for the rest of the turn or the fall back
  float shadowWidth = 0.4f;  // world units, along the fold
  float shadowAlpha = 0.45f;
  // The most the fold leans off the bound edge's direction, following the pointer (degrees).
  float maxLean = 25.0f;
  bool interactable = true;
  // Raised when a page has finished its turn (once per page).
  Event OnFlip;

  void fields(Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void update() override;

  // Pages in book order, the first on top (its children with a BookPage).
  std::vector<BookPage*> pages() const;
  // The page that takes the next turn (the first not turned), or null when all are turned.
  BookPage* topPage() const;
  int turnedCount() const { return turned_; }
  // The top page's turned fraction now, 0..1.
  float turnedFraction() const;
  // The pointer holds the top page.
  bool held() const { return held_; }
  // The top page is held or still moving (finishing its turn or falling back).
  bool turning() const { return held_ || animating_; }
  // A held page is let go and falls back, raising nothing (a pause, a time-out).
  void fallBack();

  Rect worldBounds(const Affine2D& world) const override;
  void draw(DrawContext& ctx, const Affine2D& world) override;

  // The page's pointer hooks.
  void pagePressed(BookPage& page);
  void pageDragged(BookPage& page);
  void pageReleased(BookPage& page);

 private:
  // The bound edge and the turn's direction of a page rectangle.
  struct Frame {
    Vec2 hingePoint;   // a point on the bound edge
    Vec2 across;       // unit, from the bound edge towards the free edge
    Vec2 along;        // unit, along the bound edge
    float length = 0;  // from the bound edge to the free edge
  };
  Frame frameOf(const Rect& r) const;
  Vec2 pointerInBook() const;
  // Where the grabbed point of the free edge lies now (`freeAt_`) from the pointer.
  void follow();
  void startAnimation(bool finish);
  // Only the top page's collider takes presses (the pages lie on top of each other).
  void pressOnlyTopPage();
  void drawPage(DrawContext& ctx, const Affine2D& world, const BookPage& page, bool turnedOver);
  void drawTurning(DrawContext& ctx, const Affine2D& world, const BookPage& page);

  bool held_ = false;
  bool animating_ = false;
  bool finishing_ = false;
  int turned_ = 0;
  Ref<BookPage> heldPage_;
  Vec2 pressedAt_;  // the pointer at the press, in the book
  Vec2 grab_;       // the grabbed point on the free edge
  Vec2 freeAt_;     // where the grabbed point lies now
  Vec2 animFrom_, animTo_;
  float animTime_ = 0;
};

}  // namespace engine
