#include "game/frontend/LoadingManager.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/core/Safely.h"
#include "game/services/AdsManager.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(LoadingManager, m("ShowLoading", &LoadingManager::ShowLoading);
                m("ShowLoading2", &LoadingManager::ShowLoading2);)

void LoadingManager::fields(Fields& f) {
  Super::fields(f);
  f("animTime", animTime);
  f("Canvas_Loading", Canvas_Loading);
  f("progressSlider", progressSlider);
  f("progressTxt", progressTxt);
  f("animTime2", animTime2);
  f("Loading", Loading);
  f("Shapes", Shapes);
  f("Bg", Bg);
  f("BgEdges", BgEdges);
  f("AllColors", AllColors);
}

void LoadingManager::awake() {
  if (GameObject* c = Canvas_Loading.get()) c->setActive(false);
  if (GameObject* l = Loading.get()) l->setActive(false);
  claimPersistentSingleton(instance, *this);
}

void LoadingManager::onDestroy() {
  if (instance.get() == this) instance.reset();
}

int LoadingManager::percentOf(float barValue) {
  return int(std::nearbyint(double(barValue) * 100.0));
}

void LoadingManager::ShowLoading() {
  if (GameObject* c = Canvas_Loading.get()) c->setActive(true);
  if (Slider* s = progressSlider.get()) s->setValue(0);
  startRoutine(ExecuteLoading());
  startRoutine(UpdateProgressText());
}

Routine LoadingManager::ExecuteLoading() {
  if (Slider* s = progressSlider.get()) Tweens::value(s, 1, animTime).setEase(Ease::Linear);
  safely("medium rectangle", [] {
    if (AdsManager* a = AdsManager::instance.get()) a->ShowMRECBanner();
  });
  co_await wait(animTime);
  safely("medium rectangle", [] {
    if (AdsManager* a = AdsManager::instance.get()) a->HideMRECBanner();
  });
  if (GameObject* c = Canvas_Loading.get()) c->setActive(false);
}

Routine LoadingManager::UpdateProgressText() {
  while (Canvas_Loading && Canvas_Loading->activeSelf()) {
    if (Text* t = progressTxt.get())
      t->text = std::to_string(percentOf(progressSlider ? progressSlider->value() : 0)) + "%";
    co_await wait(0.1);
  }
}

void LoadingManager::ShowLoading2() {
  startRoutine(ExecuteLoading2());
}

Routine LoadingManager::ExecuteLoading2() {
  GameObject* loading = Loading.get();
  if (!loading) co_return;
  loading->setActive(true);
  for (auto& s : Shapes)
    if (GameObject* g = s.get()) g->setActive(false);
  if (!AllColors.empty()) {
    Color c = AllColors[size_t(world().random().range(0, int(AllColors.size())))];
    if (Image* bg = Bg.get()) bg->color = c;
  }
  if (Shapes.empty()) co_return;
  Ref<GameObject> shape = Shapes[size_t(world().random().range(0, int(Shapes.size())))];
  if (!shape) co_return;
  shape->setActive(true);
  shape->transform().setLocalScale({4, 4, 4});
  Tweens::scale(&shape->transform(), 0.0f, animTime2).setEase(Ease::OutQuad);
  fitEdges();
  co_await wait(double(animTime2) + 0.05);
  if (shape) {
    shape->transform().setLocalScale({0, 0, 0});
    Tweens::scale(&shape->transform(), 4.0f, animTime2).setEase(Ease::OutQuad);
  }
  co_await wait(animTime2);
  if (GameObject* l = Loading.get()) l->setActive(false);
}

void LoadingManager::lateUpdate() {
  if (Loading && Loading->activeInHierarchy()) fitEdges();
}

void LoadingManager::fitEdges() {
  Image* bg = Bg.get();
  if (!bg) return;
  // The shown shape's bounds on the canvas; the edges fill the rest of the screen.
  Rect hole{540, 960, 0, 0};
  for (auto& s : Shapes) {
    GameObject* g = s.get();
    if (!g || !g->activeSelf()) continue;
    if (auto* rt = g->getComponent<RectTransform>()) hole = rt->canvasBounds();
    if (auto* img = g->getComponent<Image>()) img->color = bg->color;
    break;
  }
  const float W = 1080, H = 1920, pad = 2;  // a little overlap hides seams
  float left = std::clamp(hole.x + pad, 0.0f, W),
        right = std::clamp(hole.x + hole.w - pad, 0.0f, W);
  float bottom = std::clamp(hole.y + pad, 0.0f, H),
        top = std::clamp(hole.y + hole.h - pad, 0.0f, H);
  if (right < left) right = left = (left + right) / 2;
  if (top < bottom) top = bottom = (top + bottom) / 2;
  const Rect parts[4] = {{0, top, W, H - top},
                         {0, 0, W, bottom},
                         {0, bottom, left, top - bottom},
                         {right, bottom, W - right, top - bottom}};
  for (size_t i = 0; i < BgEdges.size() && i < 4; ++i) {
    Image* e = BgEdges[i].get();
    if (!e) continue;
    e->color = bg->color;
    if (RectTransform* rt = e->rectTransform()) {
      rt->anchorMin = rt->anchorMax = {0, 0};
      rt->pivot = {0, 0};
      rt->anchoredPosition = {parts[i].x, parts[i].y};
      rt->sizeDelta = {parts[i].w, parts[i].h};
    }
  }
}

}  // namespace spruce
