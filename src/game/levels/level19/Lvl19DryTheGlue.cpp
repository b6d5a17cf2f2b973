/*
 * Plays one tap as a chain of timed stages: the dryer moves in, the sound starts and the ray fades
 * in, the glue fades out, and then the level is told while ray and sound fade away. Each stage is
 * started by the completion callback of the one before. A missing ray or glue makes its stage pass
 * straight on, so the level still hears of the end. The callbacks hold a Ref to the component and
 * test it, because a tween can end after the component is gone.
 */
#include "game/levels/level19/Lvl19DryTheGlue.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level19/Level19.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl19DryTheGlue)

namespace {
constexpr float kMoveTime = 0.5f;
constexpr float kRayTime = 0.3f;
constexpr float kDryTime = 1.5f;
}  // namespace

void Lvl19DryTheGlue::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", ParentTool);
  f("ToolTarget", ToolTarget);
  f("Ray", Ray);
  f("Glue", Glue);
  f("DryGlueSource", DryGlueSource);
}

void Lvl19DryTheGlue::validate(std::vector<std::string>& problems) const {
  if (!ParentTool) problems.push_back("Lvl19DryTheGlue: ParentTool (the dryer) is not set");
  if (!ToolTarget) problems.push_back("Lvl19DryTheGlue: ToolTarget is not set");
  if (!Glue) problems.push_back("Lvl19DryTheGlue: Glue is not set");
}

// One tap, while the game runs, with one finger (the tap guards); `isDone` and `isPlaced` keep
// a second tap from doing anything.
void Lvl19DryTheGlue::tapped() {
  if (isPlaced) return;
  kit::setActive(ToolTarget, false);
  Transform* dryer = ParentTool.get();
  isPlaced = true;
  if (!dryer) return;
  // The kill has to come before both new tweens, since it acts on the whole transform and would
  // end them too.
  Tweens::kill(dryer);
  Tweens::localRotate(dryer, 0.0f, kMoveTime);
  // Without a target the dryer moves to where it already is; the move still runs its 0.5 s and its
  // callback still leads to blow.
  Vec3 to = ToolTarget ? ToolTarget->transform().position() : dryer->position();
  Ref<Lvl19DryTheGlue> self = this;
  Tweens::move(dryer, to, kMoveTime).onComplete([self] {
    if (self) self->blow();
  });
}

// The glue is dry 0.3 + 1.5 = 1.8 s after this call, so with all parts set Step6Done comes 2.3 s
// after the tap.
void Lvl19DryTheGlue::blow() {
  if (AudioSource* s = DryGlueSource.get()) {
    s->gameObject().setActive(true);
    s->play();
  }
  SpriteRenderer* ray = Ray.get();
  Ref<Lvl19DryTheGlue> self = this;
  auto dry = [self] {
    if (!self) return;
    SpriteRenderer* glue = self->Glue.get();
    auto done = [self] {
      if (!self) return;
      // The level set in the data comes first; the running instance is the fallback.
      Level19* level = self->thisLevel ? self->thisLevel.get() : Level19::instance.get();
      if (level) level->Step6Done();
      if (SpriteRenderer* r = self->Ray.get()) {
        Tweens::kill(r);
        Tweens::fade(r, 0, kRayTime);
      }
      if (AudioSource* s = self->DryGlueSource.get()) {
        // The object is held by its own Ref, so the last callback can turn it off without going
        // through this component.
        Ref<GameObject> go = &s->gameObject();
        Tweens::fade(s, 0, kRayTime).onComplete([go] { kit::setActive(go, false); });
      }
    };
    if (!glue) {
      done();
      return;
    }
    Tweens::kill(glue);
    Tweens::fade(glue, 0, kDryTime).onComplete(done);
  };
  if (!ray) {
    dry();
    return;
  }
  Tweens::kill(ray);
  Tweens::fade(ray, 1, kRayTime).onComplete(dry);
}

}  // namespace spruce
