/*
 * Opens and closes a small box by switching its open picture on and off. Taps, OpenBox() and
 * CloseBox() share show(), which keeps isOpen in step with the picture and plays the clip.
 * CloseBox() sets isDone, which shuts out later taps and openings.
 */
#include "game/levels/level04/Lvl4Box.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level04/Level4.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl4Box, m("OpenBox", &Lvl4Box::OpenBox); m("CloseBox", &Lvl4Box::CloseBox);)

namespace {
constexpr int kOpenedClip = 3, kClosedClip = 4;
constexpr int kBoxSource = 0;
}  // namespace

void Lvl4Box::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("boxSR", boxSR);
}

void Lvl4Box::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!boxSR)
    problems.push_back("boxSR (the open box's picture) is not set");
  else if (boxSR->children().empty())
    problems.push_back("boxSR '" + boxSR->name + "' has no cover child");
}

Level4* Lvl4Box::level() const {
  return thisLevel ? thisLevel.get() : Level4::instance.get();
}

GameObject* Lvl4Box::cover() const {
  GameObject* open = boxSR.get();
  if (!open || open->children().empty()) return nullptr;
  return open->children().front();
}

void Lvl4Box::start() {
  // Set here and not through show(), so no closing clip plays at the start.
  isOpen = false;
  kit::setActive(boxSR, false);
}

void Lvl4Box::show(bool open, int clip) {
  isOpen = open;
  kit::setActive(boxSR, open);
  if (Level4* l = level()) l->playClip(kBoxSource, clip);
  // The cover is a child of the open picture and would reappear with it if a drop had left it on.
  if (GameObject* c = cover()) c->setActive(false);
}

void Lvl4Box::onPointerDown() {
  if (kit::inputRefused() || isDone) return;
  // Both arguments look at the state before the tap: an open box passes false and the closed clip.
  show(!isOpen, isOpen ? kClosedClip : kOpenedClip);
}

void Lvl4Box::OpenBox() {
  if (isDone) return;
  show(true, kOpenedClip);
}

void Lvl4Box::CloseBox() {
  isDone = true;
  show(false, kClosedClip);
  kit::safely("box collider", [this] {
    if (auto* c = getComponent<Collider2D>()) c->setEnabled(false);
  });
}

}  // namespace spruce
