#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Makes Box2D simulate its object at each fixed step with the solid colliders of the object and
// its descendants. Dynamic bodies fall under gravity × gravityScale and write their pose back
// to the transform; kinematic ones move by their velocity only; static ones stay. Moving the
// transform from code puts the body there. Switched off, the body stops taking part.
class Rigidbody2D : public Component {
  SPRUCE_COMPONENT(Rigidbody2D, Component)

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;
  float mass = 1;  // spread over the colliders by their area
  bool freezeRotation = false;

  Vec2 velocity() const;  // world units a second
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees a second, counter-clockwise
  void setAngularVelocity(float degreesPerSecond);
  bool isSleeping() const;

  void awake() override;
  void fields(Fields& f) override;

  // Engine internals (the physics system sets the body it made for this component).
  b2Body* box2dBody() const { return body_; }
  void setBox2dBody(b2Body* b) { body_ = b; }

 private:
  b2Body* body_ = nullptr;
  Vec2 velocity_;
  float angularVelocity_ = 0;
};

}  // namespace engine
