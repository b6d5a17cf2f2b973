/*
 * Builds the screens the simulated services show, out of small helpers that create a canvas and
 * place panels, labels and buttons on it. A full-screen card is driven from outside: its owner
 * calls step with the elapsed time and pointer events and acts on the returned outcome, as the
 * card does not remove itself until destroyed. A placeholder box stays on its canvas and is merely
 * shown, hidden or moved. Both keep references to their objects and check them before use, since
 * the objects may be gone.
 */
#include "game/services/sdk/ServiceCards.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace spruce::sdk {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace cards {
namespace {

constexpr const char* kArt = "art/common/";

// Anchors at the parent's lower left corner with the pivot in the middle, so a centre is measured
// from that corner, y upwards. Nested items thus use their parent's own size: {75, 75} is the
// middle of a 150 by 150 button.
RectTransform* place(GameObject* go, Vec2 centre, Vec2 size) {
  auto* rt = go->addComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = centre;
  rt->sizeDelta = size;
  return rt;
}

std::shared_ptr<engine::Sprite> art(const char* name) {
  // A null name means no sprite, leaving the panel with its colour alone.
  if (!name) return nullptr;
  return engine::Resources::load<engine::Sprite>(std::string(kArt) + name);
}

}  // namespace

GameObject* canvas(const std::string& name, int order) {
  engine::World& w = engine::World::get();
  GameObject* root = w.createObject(name);
  auto* rt = root->addComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  rt->sizeDelta = {engine::kReferenceWidth, engine::kReferenceHeight};
  root->addComponent<engine::Canvas>()->sortingOrder = order;
  root->addComponent<engine::GraphicRaycaster>();
  // Keeps the card through a scene change, so whoever made the canvas has to remove it.
  w.dontDestroyOnLoad(root);
  return root;
}

GameObject* panel(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, Color color,
                  const char* sprite) {
  GameObject* go = engine::World::get().createObject(name, parent);
  place(go, centre, size);
  auto* img = go->addComponent<engine::Image>();
  img->color = color;
  img->sprite = art(sprite);
  return go;
}

engine::Text* label(GameObject* parent, const std::string& name, const std::string& text,
                    Vec2 centre, Vec2 size, int fontSize, Color color) {
  GameObject* go = engine::World::get().createObject(name, parent);
  place(go, centre, size);
  auto* t = go->addComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->bold = true;
  t->color = color;
  return t;
}

engine::Button* button(GameObject* parent, const std::string& name, const std::string& text,
                       Vec2 centre, Vec2 size, const char* sprite, std::function<void()> onClick) {
  GameObject* go = panel(parent, name, centre, size, Color::white(), sprite);
  auto* b = go->addComponent<engine::Button>();
  b->onClick.addListener(std::move(onClick));
  // The label is a child of the button, hence half the button's size as its centre: {210, 65} for
  // 420 by 130.
  label(go, name + "Label", text, {size.x / 2, size.y / 2}, size, 52, Color::white());
  return b;
}

void remove(engine::Ref<GameObject>& root) {
  // Without a live world (one torn down, or the program ending) there is nothing to remove.
  if (ServiceQueue::anyWorld())
    if (engine::World* w = engine::World::current())
      if (GameObject* go = root.get()) w->destroy(go);
  // Cleared even when nothing was destroyed, so the caller's reference is empty afterwards in
  // every case.
  root.reset();
}

}  // namespace cards

// ---- FullScreenCard ----

FullScreenCard::FullScreenCard(const FullScreenRequest& request)
    : countdown_(std::max(0.0, request.countdown)),
      closeAt_(request.closedEarly ? std::max(0.0, request.countdown) / 2
                                   : std::max(0.0, request.countdown)) {
  const Color ink = Color::fromHex("#3B3F51");
  GameObject* root = cards::canvas("AdCard", cards::kFullScreenOrder);
  root_ = root;
  cards::panel(root, "AdBackdrop", {540, 960}, {1080, 1920}, Color::fromHex("#E8F6FF"));
  cards::panel(root, "AdPanel", {540, 1000}, {860, 900}, Color::white(), "panel.svg");
  cards::panel(root, "AdIcon", {540, 1270}, {200, 200}, Color::white(), "icon_ad.svg")
      ->getComponent<engine::Image>()
      ->preserveAspect = true;
  cards::label(root, "AdTitle", "Ad", {540, 1100}, {800, 160}, 120, ink);
  cards::label(root, "AdFormat", request.format, {540, 960}, {800, 100}, 64, ink);
  countdownText_ =
      cards::label(root, "AdCountdown", "", {540, 820}, {800, 100}, 56, Color::fromHex("#5D9CEC"));
  GameObject* close =
      cards::panel(root, "AdClose", {900, 1760}, {150, 150}, Color::white(), "button_round.svg");
  cards::panel(close, "AdCloseIcon", {75, 75}, {90, 90}, Color::white(), "icon_close.svg");
  close_ = close->getComponent<RectTransform>();
  // A step of zero time fills in the countdown text, which was created empty. Its outcome can be
  // dropped: with a countdown of 0 the next step reports the closing again.
  step(0, {});
}

FullScreenCard::~FullScreenCard() {
  cards::remove(root_);
}

double FullScreenCard::secondsLeft() const {
  // Counts towards the full countdown, not towards closeAt_: a 10 second card closed early ends at
  // 5 seconds with 5 still left.
  return std::max(0.0, countdown_ - elapsed_);
}

Vec2 FullScreenCard::closeButtonPosition() const {
  RectTransform* rt = close_.get();
  // With the button gone the origin is returned, which a caller cannot tell from a real position.
  if (!rt) return {};
  engine::Rect r = rt->canvasBounds();
  return RectTransform::canvasToReference({r.x + r.w / 2, r.y + r.h / 2});
}

bool FullScreenCard::onClose(Vec2 referencePixels) const {
  RectTransform* rt = close_.get();
  return rt && rt->containsCanvasPoint(RectTransform::referenceToCanvas(referencePixels));
}

// Advances the clock, refreshes the text, then handles the events, and looks at the time last, so
// a tap on the close button wins over the card ending in the same step. Negative deltas count as
// zero.
FullScreenCard::Outcome FullScreenCard::step(double realDelta,
                                             std::deque<engine::PointerEvent> events) {
  elapsed_ += std::max(0.0, realDelta);
  if (engine::Text* t = countdownText_.get())
    t->text = watched() ? "Reward earned" : std::to_string(int(std::ceil(secondsLeft()))) + " s";
  using Type = engine::PointerEvent::Type;
  for (const auto& e : events) {
    // Just pointer 0 can operate the card; other pointers' events are skipped and not kept.
    if (e.id != 0) continue;
    // A tap needs both press and release on the button. Sliding off before the release cancels it.
    if (e.type == Type::Down) armed_ = onClose(e.position);
    if (e.type != Type::Up) continue;
    if (armed_ && onClose(e.position)) return Outcome::ClosedByTap;
    // A release whose press did not start on the button, such as one begun before the card opened,
    // is kept in leftovers_ instead of being swallowed.
    if (!armed_) leftovers_.push_back(e);
    armed_ = false;
  }
  // The tolerance covers rounding in the summed deltas: ten steps of 0.1 add up to slightly less
  // than 1.
  if (elapsed_ + 1e-9 >= closeAt_) return Outcome::ClosedByItself;
  return Outcome::Open;
}

// ---- PlaceholderBox ----

PlaceholderBox::PlaceholderBox(const std::string& name, const std::string& format, Vec2 size,
                               float anchorY)
    : size_(size) {
  GameObject* root = cards::canvas(name, cards::kBoxOrder);
  root_ = root;
  GameObject* box = cards::panel(root, name + "Box", {540, 960}, size, Color::fromHex("#AAB2BD"));
  // Presses pass through: the levels were laid out to be played with or without a box shown.
  box->getComponent<engine::Image>()->raycastTarget = false;
  box_ = box->getComponent<RectTransform>();
  cards::label(box, name + "Label", "Ad  " + format, {size.x / 2, size.y / 2}, size,
               size.y < 200 ? 40 : 64, Color::white());
  setAnchorY(anchorY);
  // Starts hidden; setShown(true) has to be called before it appears.
  root->setActive(false);
}

PlaceholderBox::~PlaceholderBox() {
  cards::remove(root_);
}

void PlaceholderBox::setShown(bool shown) {
  if (GameObject* go = root_.get()) go->setActive(shown);
}

bool PlaceholderBox::shown() const {
  GameObject* go = root_.get();
  return go && go->activeSelf();
}

void PlaceholderBox::setAnchorY(float anchorY) {
  RectTransform* rt = box_.get();
  if (!rt) return;
  // Values outside 0 to 1 would push the box past the screen's edge.
  anchorY = std::clamp(anchorY, 0.0f, 1.0f);
  // Its edge on the screen's edge at the top or bottom, centred in between.
  float y = size_.y / 2 + anchorY * (engine::kReferenceHeight - size_.y);
  rt->anchoredPosition = {engine::kReferenceWidth / 2, y};
}

}  // namespace spruce::sdk
