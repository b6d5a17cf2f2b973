#pragma once
// For the tests of things the player holds (drag items, rub tools): a press that enlarges the
// thing and tweens its child into a held pose, and the check that both came back.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace spruce::test {

// `holder` enlarges to `heldScale` when pressed and tweens `child` to a held pose beside it.
template <class Held>
void enlargeWhenHeld(engine::World& w, Held& holder, engine::GameObject& child, float heldScale) {
  holder.canScaleIncrease = true;
  holder.Self_ScaleNew = {heldScale, heldScale, 1};
  engine::GameObject* held = w.createObject("held pose", &holder.gameObject());
  held->transform().setLocalPosition({0.3f, 0.4f, 0});
  held->transform().setLocalScale({0.5f, 0.5f, 1});
  holder.Child = &child.transform();
  holder.ChildTarget = &held->transform();
  holder.start();  // records the child's start pose, as the template load would
}

// The holder is back at its start size and its child at its start pose.
template <class Held>
void expectStartLook(Held& holder, engine::GameObject& child) {
  EXPECT_NEAR(holder.transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(child.transform().localPosition().y, 0.0f, 1e-4f);
  EXPECT_NEAR(child.transform().localScale().x, 1.0f, 1e-4f);
}

}  // namespace spruce::test
