/*
 * Keeps a body's settings and passes velocities between game code and Box2D. awake() adds the
 * component to its world's physics system; until it is handed a body, the getters answer from the
 * stored values, and afterwards from the body. The setters write the stored value too, so a
 * velocity set early is still held here.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "engine/data/Fields.h"
#include "engine/physics/EnumField.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

SPRUCE_REGISTER(Rigidbody2D)

void Rigidbody2D::awake() {
  PhysicsSystem::of(world()).add(*this);
}

void Rigidbody2D::fields(Fields& f) {
  Super::fields(f);
  static const std::pair<const char*, RigidbodyType2D> names[] = {
      {"Dynamic", RigidbodyType2D::Dynamic},
      {"Kinematic", RigidbodyType2D::Kinematic},
      {"Static", RigidbodyType2D::Static}};
  enumField(f, "bodyType", bodyType, names);
  f("gravityScale", gravityScale);
  f("mass", mass);
  f("freezeRotation", freezeRotation);
  f("velocity", velocity_);
  f("angularVelocity", angularVelocity_);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

// Box2D turns in radians: 180 degrees a second goes in as about 3.14, and the getter converts
// back.
void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

bool Rigidbody2D::isSleeping() const {
  return body_ && !body_->IsAwake();
}

}  // namespace engine
