// Tweens of sprite, sound and UI values: each reaches its end, and the component is the target.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/ui/Ui.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// An empty fixture gives these tests their own suite name on top of the plain engine test, which
// they drive with step() and stepSeconds() directly.
class ComponentTweenTest : public spruce::test::EngineTest {};

TEST_F(ComponentTweenTest, EachShortcutReachesItsEndValue) {
  GameObject* go = make("thing");
  auto* sr = go->addComponent<SpriteRenderer>();
  auto* src = go->addComponent<AudioSource>();
  GameObject* ui = make("ui");
  ui->addComponent<RectTransform>();
  auto* img = ui->addComponent<Image>();
  auto* group = ui->addComponent<CanvasGroup>();
  auto* slider = ui->addComponent<Slider>();
  struct Case {
    const char* name;
    std::function<Tween()> start;
    std::function<float()> read;
    float end;
  };
  // The lambdas capture by reference and the loop runs the cases one after another, so a tween is
  // over before the next one starts on the same component. The sprite colour case needs that: it
  // writes all four channels, alpha among them, which the case before it has just faded to 0.25.
  std::vector<Case> cases = {
      {"sprite alpha", [&] { return Tweens::fade(sr, 0.25f, 0.5f); }, [&] { return sr->color().a; },
       0.25f},
      {"sprite colour",
       [&] {
         return Tweens::color(sr, {0.5f, 0, 0, 1}, 0.5f);
       },
       [&] { return sr->color().r; }, 0.5f},
      {"sound volume", [&] { return Tweens::fade(src, 0.0f, 0.5f); }, [&] { return src->volume; },
       0.0f},
      {"image alpha", [&] { return Tweens::fade(img, 0.5f, 0.5f); }, [&] { return img->color.a; },
       0.5f},
      {"image fill", [&] { return Tweens::fillAmount(img, 0.2f, 0.5f); },
       [&] { return img->fillAmount; }, 0.2f},
      {"group alpha", [&] { return Tweens::fade(group, 0.0f, 0.5f); }, [&] { return group->alpha; },
       0.0f},
      {"slider value", [&] { return Tweens::value(slider, 0.75f, 0.5f); },
       [&] { return slider->value(); }, 0.75f},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.start();
    // This is the frame the tween starts in, with elapsed 0, so the value read next is still the
    // start value. A new case therefore needs an end that differs from the value the component
    // holds at that point, or the last check fails.
    step();
    float early = c.read();
    // 0.6 s outlasts the 0.5 s of each case by six frames, so the value read is the resting one.
    stepSeconds(0.6);
    EXPECT_NEAR(c.read(), c.end, 1e-4);
    EXPECT_NE(early, c.end) << "it moves over time, not at once";
  }
}

TEST_F(ComponentTweenTest, TheComponentIsTheTargetForKillAndDestroy) {
  GameObject* go = make("thing");
  auto* sr = go->addComponent<SpriteRenderer>();
  Tweens::fade(sr, 0.0f, 1.0f);
  EXPECT_TRUE(Tweens::isTweening(sr));
  // Targets are matched exactly, not by object: the transform belongs to the same object as the
  // sprite, yet killing by it ends nothing, and the sprite's tween is still there to be counted
  // below.
  EXPECT_EQ(Tweens::kill(&go->transform()), 0) << "not the transform's tween";
  EXPECT_EQ(Tweens::kill(sr), 1);
  auto* src = go->addComponent<AudioSource>();
  Tweens::fade(src, 0.0f, 1.0f);
  world->destroy(go);
  stepSeconds(1.2);  // no access to the freed source (AddressSanitizer)
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

}  // namespace
