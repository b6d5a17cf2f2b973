/*
 * Restarts a burst of child stars whenever the object is enabled: each child with a RectTransform
 * is put back at the centre, then sent outward, scaled, spun and, if it has an Image, faded.
 * Tweens from an earlier burst are killed first, as they would go on writing the same values.
 */
#include "game/frontend/UiStarBurst.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(UiStarBurst)

void UiStarBurst::fields(Fields& f) {
  Super::fields(f);
  f("lifetime", lifetime);
  f("distance", distance);
}

void UiStarBurst::onEnable() {
  auto& kids = gameObject().children();
  const float n = float(kids.size());
  for (size_t i = 0; i < kids.size(); ++i) {
    GameObject* star = kids[i];
    auto* rt = star->getComponent<RectTransform>();
    if (!rt) continue;
    Transform* t = &star->transform();
    Tweens::kill(rt);
    Tweens::kill(t);
    // Star i takes slot i of n around the circle, off by up to 0.3 of a slot: with 8 children,
    // star 2 flies at 90 degrees, give or take 13.5.
    float a = 6.2831853f * (float(i) + world().random().range(-0.3f, 0.3f)) / n;
    float d = world().random().range(distance.x, distance.y);
    Vec2 end{std::cos(a) * d, std::sin(a) * d};
    rt->anchoredPosition = {0, 0};
    t->setLocalScale({0.4f, 0.4f, 0.4f});
    t->setLocalRotationZ(0);
    Tweens::to(
        rt,
        [rt] {
          return Vec3{rt->anchoredPosition.x, rt->anchoredPosition.y, 0};
        },
        [rt](Vec3 v) {
          rt->anchoredPosition = {v.x, v.y};
        },
        Vec3{end.x, end.y, 0}, lifetime)
        .setEase(Ease::OutQuad);
    Tweens::scale(t, world().random().range(0.8f, 1.3f), lifetime * 0.4f).setEase(Ease::OutBack);
    Tweens::localRotate(t, world().random().range(-180.0f, 180.0f), lifetime);
    if (auto* im = star->getComponent<Image>()) {
      Tweens::kill(im);
      Color c = im->color;
      c.a = 1;
      im->color = c;
      // With a lifetime of 1.2 s the scaling ends after 0.48 s, and the fade runs from 0.6 s to
      // 1.2 s.
      Tweens::fade(im, 0, lifetime * 0.5f).setDelay(lifetime * 0.5f);
    }
  }
}

}  // namespace spruce
