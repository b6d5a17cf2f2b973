/*
 * Animates one property of a component by handing the generic `to` the component as target, a
 * getter, a setter, an end value and a duration. The lambdas hold a raw pointer, so they depend on
 * the tween ending when its target goes. Some write a public field directly, others go through the
 * component's setter.
 */
#include "engine/tween/ComponentTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace engine::Tweens {

Tween fade(SpriteRenderer* sr, float alpha, float duration) {
  return to(
      sr, [sr] { return sr->color().a; },
      [sr](float a) {
        // Reads the colour afresh at each step and replaces just its alpha, so red, green and blue
        // changed meanwhile by other code survive.
        Color c = sr->color();
        c.a = a;
        sr->setColor(c);
      },
      alpha, duration);
}

Tween color(SpriteRenderer* sr, Color end, float duration) {
  return to(
      sr, [sr] { return sr->color(); }, [sr](Color c) { sr->setColor(c); }, end, duration);
}

Tween fade(AudioSource* source, float volume, float duration) {
  return to(
      source, [source] { return source->volume; }, [source](float v) { source->volume = v; },
      volume, duration);
}

Tween fade(Graphic* g, float alpha, float duration) {
  return to(
      g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration);
}

// Writes alpha along with the other channels, so it competes with a fade running on the same
// graphic.
Tween color(Graphic* g, Color end, float duration) {
  return to(
      g, [g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration);
}

Tween fillAmount(Image* image, float end, float duration) {
  return to(
      image, [image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; },
      end, duration);
}

Tween fade(CanvasGroup* group, float alpha, float duration) {
  return to(
      group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
      duration);
}

// Goes through setValue, so listeners hear of the change while the tween is running.
Tween value(Slider* slider, float end, float duration) {
  return to(
      slider, [slider] { return slider->value(); }, [slider](float v) { slider->setValue(v); }, end,
      duration);
}

Tween verticalNormalizedPosition(ScrollRect* scroll, float end, float duration) {
  return to(
      scroll, [scroll] { return scroll->verticalNormalizedPosition(); },
      [scroll](float v) { scroll->setVerticalNormalizedPosition(v); }, end, duration);
}

}  // namespace engine::Tweens
