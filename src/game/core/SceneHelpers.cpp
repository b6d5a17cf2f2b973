/*
 * Small components that act on scene objects by time or by count: two start a delay and then
 * destroy or switch off their own object, and one adds up starts across copies.
 */
#include "game/core/SceneHelpers.h"

#include "engine/core/World.h"
#include "engine/data/Fields.h"

namespace spruce {

SPRUCE_REGISTER(DestroyObj)

void DestroyObj::fields(engine::Fields& f) {
  Super::fields(f);
  f("destroyDelay", destroyDelay);
}

void DestroyObj::start() {
  startRoutine(destroyLater());
}

engine::Routine DestroyObj::destroyLater() {
  co_await engine::wait(destroyDelay);
  world().destroy(&gameObject());
}

SPRUCE_REGISTER(DisableAfterDelay, m("DisableIt", &DisableAfterDelay::DisableIt);)

void DisableAfterDelay::fields(engine::Fields& f) {
  Super::fields(f);
  f("disableDelay", disableDelay);
}

void DisableAfterDelay::onEnable() {
  invoke("DisableIt", disableDelay);
}

void DisableAfterDelay::DisableIt() {
  gameObject().setActive(false);
}

SPRUCE_REGISTER(EnableObjAfterCount)

void EnableObjAfterCount::fields(engine::Fields& f) {
  Super::fields(f);
  f("count", count);
  f("objToEnable", objToEnable);
}

void EnableObjAfterCount::start() {
  ++countingVal;
  // With a count of 3, the first two starts change nothing; the third and later ones switch their
  // object on.
  if (countingVal >= count && objToEnable) objToEnable->setActive(true);
}

}  // namespace spruce
