/*
 * Orders the graphics of all active canvases and routes the pointer to the element under it.
 * Drawing and hit testing share collect, so what is drawn on top is also tested first.
 * pointerPhase uses hitTest and handlerFor to choose the pressed element, then sends it drags and
 * the release through pressed_, which holds at most one element at a time.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Modules.h"

namespace engine {

UiSystem& UiSystem::get() {
  return World::get().ensureSystem<UiSystem>();
}

namespace {

// One enabled group with blocksRaycasts off, on the object or on an ancestor, is enough to let
// presses through.
bool blocksRaycasts(GameObject* g) {
  for (; g; g = g->parent())
    for (CanvasGroup* cg : g->getComponents<CanvasGroup>())
      if (cg->isActiveAndEnabled() && !cg->blocksRaycasts) return false;
  return true;
}

void walk(GameObject* g, Canvas* canvas, int& index,
          std::vector<std::pair<std::pair<int, int>, Graphic*>>& out, bool forHits) {
  if (!g->activeInHierarchy()) return;
  Canvas* here = g->getComponent<Canvas>();
  // The loop in collect visits the nested canvas itself, so descending here would list its
  // graphics twice and under the wrong sorting order.
  if (here && here->isActiveAndEnabled() && here != canvas)
    return;  // a nested canvas draws on its own
  for (Graphic* gr : g->getComponents<Graphic>()) {
    if (!gr->isActiveAndEnabled()) continue;
    if (forHits && (!gr->raycastTarget || !blocksRaycasts(g))) continue;
    // The index rises in depth-first order, so children come above their parent and later siblings
    // above earlier ones.
    out.push_back({{canvas->sortingOrder, index++}, gr});
  }
  for (GameObject* ch : g->children()) walk(ch, canvas, index, out, forHits);
}

}  // namespace

void UiSystem::collect(std::vector<std::pair<std::pair<int, int>, Graphic*>>& out,
                       bool forHits) const {
  World& w = World::get();
  int index = 0;
  for (Canvas* c : w.findObjectsOfType<Canvas>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (forHits) {
      GraphicRaycaster* r = c->getComponent<GraphicRaycaster>();
      if (!r || !r->isActiveAndEnabled()) continue;
    }
    walk(&c->gameObject(), c, index, out, forHits);
  }
  // Sorting order decides first, then the index, which runs on across canvases.
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

Graphic* UiSystem::hitTest(Vec2 referencePixels) const {
  std::vector<std::pair<std::pair<int, int>, Graphic*>> list;
  collect(list, true);
  Vec2 p = RectTransform::referenceToCanvas(referencePixels);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    RectTransform* rt = it->second->rectTransform();
    if (rt && rt->containsCanvasPoint(p)) return it->second;
  }
  return nullptr;
}

std::vector<Graphic*> UiSystem::drawList() const {
  std::vector<std::pair<std::pair<int, int>, Graphic*>> list;
  collect(list, false);
  std::vector<Graphic*> out;
  out.reserve(list.size());
  for (auto& e : list) out.push_back(e.second);
  return out;
}

Selectable* UiSystem::handlerFor(Graphic* g) {
  for (GameObject* o = g ? &g->gameObject() : nullptr; o; o = o->parent()) {
    if (Selectable* s = o->getComponent<Selectable>(); s && s->isActiveAndEnabled()) return s;
    // The canvas object's own Selectable has been tried by now; the search does not go above it.
    if (o->getComponent<Canvas>()) break;
  }
  return nullptr;
}

void UiSystem::pointerPhase() {
  Input& in = Input::get();
  Vec2 canvas = RectTransform::referenceToCanvas(in.position());
  if (in.pressedThisFrame()) {
    pressed_.reset();
    if (Graphic* g = hitTest(in.position())) {
      if (Selectable* s = handlerFor(g)) {
        pressed_ = s;
        pressStart_ = in.position();
        movedPastThreshold_ = false;
        s->uiPointerDown(canvas);
      }
    }
  }
  Selectable* s = pressed_.get();
  if (!s) return;
  // The frame of the press sends no drag, so dragging starts from the next frame held.
  if (in.held() && !in.pressedThisFrame()) {
    if (!movedPastThreshold_ && (in.position() - pressStart_).length() > kDragThreshold) {
      movedPastThreshold_ = true;
      // A finger that moves on a button inside a scroll view scrolls the view instead.
      if (!dynamic_cast<ScrollRect*>(s) && !dynamic_cast<Slider*>(s)) {
        for (GameObject* o = s->gameObject().parent(); o; o = o->parent()) {
          if (ScrollRect* sr = o->getComponent<ScrollRect>(); sr && sr->isActiveAndEnabled()) {
            s->uiCancel();
            pressed_ = sr;
            // The scroll view is pressed at the original point, so the distance already moved
            // counts in the drag that follows.
            sr->uiPointerDown(RectTransform::referenceToCanvas(pressStart_));
            s = sr;
            break;
          }
        }
      }
    }
    s->uiDrag(canvas);
  }
  if (in.releasedThisFrame()) {
    RectTransform* rt = s->getComponent<RectTransform>();
    bool inside = rt && rt->containsCanvasPoint(canvas);
    // Cleared before the callback, so code run by the release already sees nothing pressed.
    pressed_.reset();
    s->uiPointerUp(canvas, inside);
  }
}

static detail::ModuleRegistrar uiModule(20, "ui", [](World& w) { w.ensureSystem<UiSystem>(); });

}  // namespace engine
