#pragma once
// Tweens of the sprite, sound and UI components, built on the generic value tween with the
// component itself as the target: Tweens::kill(component) stops them, and they end silently
// when the component is destroyed.
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
class AudioSource;
class Graphic;
class Image;
class CanvasGroup;
class Slider;
class ScrollRect;
}  // namespace engine

namespace engine::Tweens {

Tween fade(SpriteRenderer* sr, float alpha, float duration);
Tween color(SpriteRenderer* sr, Color end, float duration);
Tween fade(AudioSource* source, float volume, float duration);  // the source's volume
Tween fade(Graphic* g, float alpha, float duration);            // an image's or a label's alpha
Tween color(Graphic* g, Color end, float duration);
Tween fillAmount(Image* image, float end, float duration);
Tween fade(CanvasGroup* group, float alpha, float duration);
Tween value(Slider* slider, float end, float duration);  // raises the slider's change event
Tween verticalNormalizedPosition(ScrollRect* scroll, float end, float duration);

}  // namespace engine::Tweens
