#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

namespace engine {

// One animated property of one object. Keys are {"t": seconds, "v": value}; numbers, vectors and
// colours are interpolated linearly between keys and held before the first and after the last;
// sprites and active flags switch at their key's time.
//   "path": an object below the animator's ("" is its own object; "Lid/Knob" a grandchild)
//   "property": position, position.x|y|z (local), rotation (local, degrees), scale, scale.x|y,
//               color, color.a (of the object's sprite or text renderer), sprite, active
struct AnimationCurve {
  enum class Property {
    Position,
    PositionX,
    PositionY,
    PositionZ,
    Rotation,
    Scale,
    ScaleX,
    ScaleY,
    Color,
    ColorA,
    Sprite,
    Active
  };
  std::string path;
  Property property = Property::Position;
  std::vector<float> times;
  std::vector<std::array<float, 4>> values;              // numbers, vectors and colours
  std::vector<std::shared_ptr<engine::Sprite>> sprites;  // sprite keys
  std::vector<bool> flags;                               // active keys

  // Index of the last key at or before t (0 when t is before the first).
  size_t keyAt(float t) const;
  std::array<float, 4> sample(float t) const;
  void fields(Fields& f);
};

// A method called by name on the animator's object's components when the clip passes `time`.
struct AnimationEvent {
  float time = 0;
  std::string method;
  Value arg;
  void fields(Fields& f);
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds; 0: the last key or event time
  bool loop = true;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;
  float duration() const;
  void fields(Fields& f);
};

struct AnimatorState {
  std::string name;
  float speed = 1;
  AnimationClip clip;
  void fields(Fields& f);
};

// Goes from `from` ("" or "*": any state) to `to` when its conditions hold: the trigger is set
// (and is used up), the bool has the value, and the state's normalised time has reached
// `exitTime` (below 0: no exit time). A transition with none of them waits for exit time 1.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::string trigger;
  std::string boolName;
  bool boolValue = true;
  float exitTime = -1;
  void fields(Fields& f);
};

// A small state machine of keyframe clips. Each frame (in the animator phase, after tweens, so
// an animated property wins over a tween of it) the current state's time advances by game time
// x `speed` x the state's speed, the clip's pose is written, its events due in that span are
// called, and the first transition whose conditions hold switches state. A disabled animator
// writes nothing; one whose object is switched off starts again from its default state.
class Animator : public Component {
  SPRUCE_COMPONENT(Animator, Component)

  float speed = 1;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  // Switches to a state at once, at a normalised time (false when there is no such state).
  bool play(const std::string& state, float normalizedTime = 0);
  void playState(const std::string& state) { play(state, 0); }
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;

  // The current state's time / its clip's duration; keeps growing past 1 (a looping clip's
  // integer part is the loops done). 0 with no state.
  float normalizedTime() const;
  const std::string& currentState() const;
  bool isInState(const std::string& name) const { return currentState() == name; }

  // One step of `dt` seconds (the animator system calls it).
  void advance(float dt);

  void onEnable() override;
  void onDisable() override;
  void fields(Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

 private:
  void enter(int state, float time);
  void apply();
  void fireEvents(float from, float to);
  bool checkTransitions();
  GameObject* target(const AnimationCurve& c, size_t index);

  int current_ = -1;
  float time_ = 0;      // seconds into the current state (unwrapped)
  bool fresh_ = false;  // just entered: events at the entry time fire on the next step
  bool resetOnEnable_ = false;
  std::map<std::string, bool> triggers_;
  std::map<std::string, bool> bools_;
  std::vector<Ref<GameObject>> targets_;  // per curve of the current state
  std::vector<bool> targetResolved_;
  std::vector<std::string> missingReported_;
};

// The animator module's system (install order 40).
class AnimatorSystem : public System {
 public:
  void animatorPhase() override;
};

}  // namespace engine
