/*
 * Reads keyframe clips and a state machine from templates and plays them on game objects. Reading
 * turns keys into parallel arrays that sampling and posing index together. In a frame the system
 * calls advance, which picks a starting state if there is none, moves the time, writes the pose,
 * fires the events passed and then tries the transitions. State changes go through enter, which
 * resets the per-curve target cache and marks the state as fresh. Event handlers may re-enter the
 * animator through play, so the steps after them check that the state still stands.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/platform/Modules.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

SPRUCE_REGISTER(Animator, m("play", &Animator::playState); m("setTrigger", &Animator::setTrigger);
                m("resetTrigger", &Animator::resetTrigger);)

namespace {

using Property = AnimationCurve::Property;

struct PropertyName {
  const char* name;
  Property property;
};
// Names match exactly. A new property needs a row here, a value check in AnimationCurve::fields
// and a case in Animator::apply; one keyed by a single number also belongs in isNumber.
constexpr PropertyName kProperties[] = {
    {"position", Property::Position},    {"position.x", Property::PositionX},
    {"position.y", Property::PositionY}, {"position.z", Property::PositionZ},
    {"rotation", Property::Rotation},    {"scale", Property::Scale},
    {"scale.x", Property::ScaleX},       {"scale.y", Property::ScaleY},
    {"color", Property::Color},          {"color.a", Property::ColorA},
    {"sprite", Property::Sprite},        {"active", Property::Active},
};

// A key as written in the template; its value is checked against the curve's property.
struct RawKey {
  enum class Kind { Missing, Number, List, String, Bool, Null } kind = Kind::Missing;
  float t = 0;
  float number = 0;
  std::vector<float> list;
  std::string text;
  bool flag = false;
  void fields(Fields& f) {
    f("t", t);
    // Without a value the kind stays Missing, which no property accepts, so the curve reports the
    // key as an error.
    if (!f.has("v")) return;
    const Json& v = f.node()["v"];
    if (v.is_boolean())
      kind = Kind::Bool, f("v", flag);
    else if (v.is_number())
      kind = Kind::Number, f("v", number);
    else if (v.is_string())
      kind = Kind::String, f("v", text);
    else if (v.is_null())
      kind = Kind::Null, f("v", list);
    else
      kind = Kind::List, f("v", list);
  }
};

bool isNumber(Property p) {
  return p == Property::PositionX || p == Property::PositionY || p == Property::PositionZ ||
         p == Property::Rotation || p == Property::ScaleX || p == Property::ScaleY ||
         p == Property::ColorA;
}

// Bounds the laps fireEvents walks when a long step covers a very short looping clip. The count is
// shared by all the clip's events in that step.
constexpr int kMaxEventsPerStep = 1000;

}  // namespace

// ---- Curves ----

size_t AnimationCurve::keyAt(float t) const {
  // upper_bound finds the first key after t, and the one before it is current. Of keys with equal
  // times the last wins: times 0, 1, 1, 2 at t = 1 give index 2.
  auto it = std::upper_bound(times.begin(), times.end(), t);
  return it == times.begin() ? 0 : size_t(it - times.begin()) - 1;
}

std::array<float, 4> AnimationCurve::sample(float t) const {
  if (values.empty()) return {0, 0, 0, 0};
  if (t <= times.front()) return values.front();
  if (t >= times.back()) return values.back();
  // The two checks above leave t strictly between the first and last times, so key i + 1 exists.
  // Keys of 10 at 0 s and 20 at 2 s, sampled at 0.5 s, give f = 0.25 and 12.5.
  size_t i = keyAt(t);
  float span = times[i + 1] - times[i];
  float f = span > 0 ? (t - times[i]) / span : 1.0f;
  std::array<float, 4> out;
  for (int k = 0; k < 4; ++k) out[k] = values[i][k] + (values[i + 1][k] - values[i][k]) * f;
  // For positions and scales the fourth slot is an axis count, which must not be blended: halfway
  // from a two-axis to a three-axis key it would read 2.5. Colours keep alpha there, so they do
  // blend it.
  out[3] = values[i][3];
  if (property == Property::Color) out[3] = values[i][3] + (values[i + 1][3] - values[i][3]) * f;
  return out;
}

void AnimationCurve::fields(Fields& f) {
  f("path", path);
  std::string prop;
  f("property", prop);
  if (f.has("property")) {
    bool known = false;
    for (const PropertyName& p : kProperties)
      if (prop == p.name) property = p.property, known = true;
    if (!known) {
      f.error("property", "unknown animated property '" + prop +
                              "' (position, position.x|y|z, rotation, scale, scale.x|y, color, "
                              "color.a, sprite, active)");
      return;
    }
  } else {
    f.error("property", "a curve needs a property");
    return;
  }
  std::vector<RawKey> keys;
  f("keys", keys);
  // The arrays run in parallel: times[i] belongs with values[i], and with sprites[i] or flags[i]
  // for those properties. Clearing them together keeps a second read from mixing old and new keys.
  times.clear(), values.clear(), sprites.clear(), flags.clear();
  for (size_t i = 0; i < keys.size(); ++i) {
    const RawKey& k = keys[i];
    std::string where = "keys[" + std::to_string(i) + "]";
    // Lookup is a binary search and needs ascending times. Equal times pass and make a jump: two
    // keys at 1 s end one ramp and start the next from another value.
    if (!std::isfinite(k.t) || (!times.empty() && k.t < times.back())) {
      f.error(where, "key times must be finite and in order");
      return;
    }
    std::array<float, 4> v{0, 0, 0, 0};
    using K = RawKey::Kind;
    bool ok = false;
    if (isNumber(property)) {
      ok = k.kind == K::Number;
      v[0] = k.number;
    } else if (property == Property::Position || property == Property::Scale) {
      ok = k.kind == K::List && (k.list.size() == 2 || k.list.size() == 3);
      if (ok) {
        v[0] = k.list[0], v[1] = k.list[1];
        v[2] = k.list.size() == 3 ? k.list[2] : 0;
        v[3] = float(k.list.size());  // how many axes the key sets
      }
    } else if (property == Property::Color) {
      if (k.kind == K::String && (k.text.size() == 7 || k.text.size() == 9) && k.text[0] == '#') {
        Color c = Color::fromHex(k.text.c_str());
        v = {c.r, c.g, c.b, c.a};
        ok = true;
      } else if (k.kind == K::List && (k.list.size() == 3 || k.list.size() == 4)) {
        v = {k.list[0], k.list[1], k.list[2], k.list.size() == 4 ? k.list[3] : 1.0f};
        ok = true;
      }
    } else if (property == Property::Sprite) {
      if (k.kind == K::Null) {
        // A null key is a real key that clears the sprite. It still takes a slot, so that later
        // sprites keep the index of their times.
        sprites.push_back(nullptr);
        ok = true;
      } else if (k.kind == K::String) {
        std::string why;
        auto s = Resources::load<engine::Sprite>(k.text, &why);
        if (!s) {
          f.error(where, why);
          return;
        }
        sprites.push_back(std::move(s));
        ok = true;
      }
    } else if (property == Property::Active) {
      ok = k.kind == K::Bool;
      flags.push_back(k.flag);
    }
    if (!ok) {
      f.error(where,
              "the value does not fit the property (a key is {\"t\": seconds, \"v\": value})");
      return;
    }
    times.push_back(k.t);
    values.push_back(v);
  }
}

void AnimationEvent::fields(Fields& f) {
  f("time", time);
  f("method", method);
  if (f.has("arg")) {
    const Json& j = f.node()["arg"];
    if (j.is_boolean()) {
      bool b = false;
      f("arg", b);
      arg = b;
    } else if (j.is_number_integer()) {
      // Integers are tested before numbers in general, because is_number is also true for them and
      // would turn the argument into a float.
      int i = 0;
      f("arg", i);
      arg = i;
    } else if (j.is_number()) {
      float x = 0;
      f("arg", x);
      arg = x;
    } else {
      std::string s;
      f("arg", s);
      arg = s;
    }
  }
  if (method.empty()) f.error("method", "an animation event needs a method name");
}

float AnimationClip::duration() const {
  // A length of zero or less falls through to the latest key or event: curves ending at 0.8 s with
  // an event at 1.2 s last 1.2 s. A clip with neither lasts 0, which callers handle before
  // dividing.
  if (length > 0) return length;
  float d = 0;
  for (auto& c : curves)
    if (!c.times.empty()) d = std::max(d, c.times.back());
  for (auto& e : events) d = std::max(d, e.time);
  return d;
}

void AnimationClip::fields(Fields& f) {
  f("name", name);
  f("length", length);
  f("loop", loop);
  f("curves", curves);
  f("events", events);
}

void AnimatorState::fields(Fields& f) {
  f("name", name);
  f("speed", speed);
  f("clip", clip);
}

void AnimatorTransition::fields(Fields& f) {
  f("from", from);
  f("to", to);
  f("trigger", trigger);
  f("bool", boolName);
  f("value", boolValue);
  f("exitTime", exitTime);
}

// ---- Animator ----

void Animator::fields(Fields& f) {
  Super::fields(f);
  f("speed", speed);
  f("defaultState", defaultState);
  f("states", states);
  f("transitions", transitions);
}

void Animator::validate(std::vector<std::string>& problems) const {
  auto has = [&](const std::string& n) {
    return std::any_of(states.begin(), states.end(),
                       [&](const AnimatorState& s) { return s.name == n; });
  };
  std::string who = "Animator on '" + gameObject().name + "'";
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name.empty())
      problems.push_back(who + ": state " + std::to_string(i) + " has no name");
    // Comparing only with earlier states reports a pair of equal names once, not twice.
    for (size_t j = 0; j < i; ++j)
      if (states[j].name == states[i].name)
        problems.push_back(who + ": two states are named '" + states[i].name + "'");
    for (const AnimationCurve& c : states[i].clip.curves)
      if (!c.path.empty() && !gameObject().find(c.path))
        problems.push_back(who + ": state '" + states[i].name + "' animates '" + c.path +
                           "', which is not below it");
  }
  if (!defaultState.empty() && !has(defaultState))
    problems.push_back(who + ": no default state '" + defaultState + "'");
  for (const AnimatorTransition& t : transitions) {
    if (!t.from.empty() && t.from != "*" && !has(t.from))
      problems.push_back(who + ": a transition comes from an unknown state '" + t.from + "'");
    if (!has(t.to))
      problems.push_back(who + ": a transition goes to an unknown state '" + t.to + "'");
  }
}

bool Animator::play(const std::string& state, float normalizedTime) {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == state) {
      // Negative or non-finite times start at 0. Values above 1 are kept: 1.5 in a 2 s clip enters
      // at 3 s. The pose is not written here but by the next advance.
      float t = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
      enter(int(i), t * states[i].clip.duration());
      return true;
    }
  }
  Log::error("Animator on '" + gameObject().name + "': no state '" + state + "'");
  return false;
}

void Animator::setTrigger(const std::string& name) {
  // Stays set until a transition uses it, resetTrigger clears it, or the animator restarts after
  // its object was switched off. A trigger set early can thus wait for its state or exit time.
  triggers_[name] = true;
}
void Animator::resetTrigger(const std::string& name) {
  triggers_[name] = false;
}
void Animator::setBool(const std::string& name, bool value) {
  bools_[name] = value;
}
bool Animator::getBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::normalizedTime() const {
  if (current_ < 0 || current_ >= int(states.size())) return 0;
  float d = states[size_t(current_)].clip.duration();
  // A clip without duration counts as finished, so a transition waiting for exit time 1 can leave
  // it.
  return d > 0 ? time_ / d : 1.0f;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return current_ < 0 || current_ >= int(states.size()) ? none : states[size_t(current_)].name;
}

// The index must be valid, as the clip is read at once. The caches get one slot per curve of the
// new clip, since target() indexes them by curve number; slots left from another state would point
// at the wrong objects.
void Animator::enter(int state, float time) {
  current_ = state;
  time_ = time;
  fresh_ = true;
  size_t n = states[size_t(state)].clip.curves.size();
  targets_.assign(n, Ref<GameObject>());
  targetResolved_.assign(n, false);
}

GameObject* Animator::target(const AnimationCurve& c, size_t index) {
  if (targetResolved_[index]) return targets_[index].get();
  // Marked before the search, so a failed lookup is remembered too and not repeated until a state
  // is entered again. The list of reported paths outlives state changes, which keeps a missing
  // path to one log line per animator.
  targetResolved_[index] = true;
  GameObject* go = c.path.empty() ? &gameObject() : gameObject().find(c.path);
  if (!go && std::find(missingReported_.begin(), missingReported_.end(), c.path) ==
                 missingReported_.end()) {
    missingReported_.push_back(c.path);
    Log::error("Animator on '" + gameObject().name + "': no object '" + c.path + "' below it");
  }
  targets_[index] = go;
  return go;
}

void Animator::apply() {
  const AnimatorState& s = states[size_t(current_)];
  const AnimationClip& clip = s.clip;
  float d = clip.duration();
  float t = time_;
  // time_ itself stays unwrapped for exit times and events; only the pose time is folded. At 5 s a
  // 2 s clip shows 1 s when looping and holds 2 s when not.
  if (d > 0) t = clip.loop ? std::fmod(time_, d) : std::min(time_, d);
  for (size_t i = 0; i < clip.curves.size(); ++i) {
    const AnimationCurve& c = clip.curves[i];
    if (c.times.empty()) continue;
    GameObject* go = target(c, i);
    if (!go) continue;
    Transform& tr = go->transform();
    auto v = c.sample(t);
    switch (c.property) {
      case Property::Position: {
        Vec3 p = tr.localPosition();
        p.x = v[0], p.y = v[1];
        // A two-axis key leaves z as it was, so depth set elsewhere survives. The exact comparison
        // holds because sample() copies the count unblended.
        if (v[3] == 3) p.z = v[2];
        tr.setLocalPosition(p);
        break;
      }
      case Property::PositionX: {
        Vec3 p = tr.localPosition();
        p.x = v[0];
        tr.setLocalPosition(p);
        break;
      }
      case Property::PositionY: {
        Vec3 p = tr.localPosition();
        p.y = v[0];
        tr.setLocalPosition(p);
        break;
      }
      case Property::PositionZ: {
        Vec3 p = tr.localPosition();
        p.z = v[0];
        tr.setLocalPosition(p);
        break;
      }
      case Property::Rotation:
        tr.setLocalRotationZ(v[0]);
        break;
      case Property::Scale: {
        Vec3 sc = tr.localScale();
        sc.x = v[0], sc.y = v[1];
        if (v[3] == 3) sc.z = v[2];
        tr.setLocalScale(sc);
        break;
      }
      case Property::ScaleX: {
        Vec3 sc = tr.localScale();
        sc.x = v[0];
        tr.setLocalScale(sc);
        break;
      }
      case Property::ScaleY: {
        Vec3 sc = tr.localScale();
        sc.y = v[0];
        tr.setLocalScale(sc);
        break;
      }
      case Property::Color:
      // A sprite renderer takes precedence, and text is tried when there is none. An alpha curve
      // keeps the current red, green and blue; curves run in list order, so a full colour curve
      // listed later overwrites its alpha.
      case Property::ColorA: {
        bool alphaOnly = c.property == Property::ColorA;
        if (auto* sr = go->getComponent<SpriteRenderer>()) {
          Color col = alphaOnly ? sr->color() : Color{v[0], v[1], v[2], v[3]};
          if (alphaOnly) col.a = v[0];
          sr->setColor(col);
        } else if (auto* text = go->getComponent<TextRenderer>()) {
          if (alphaOnly)
            text->color.a = v[0];
          else
            text->color = {v[0], v[1], v[2], v[3]};
        }
        break;
      }
      case Property::Sprite:
        if (auto* sr = go->getComponent<SpriteRenderer>()) {
          const auto& sp = c.sprites[c.keyAt(t)];
          // Written only on a change, as the key's value is looked up again in every frame.
          if (sr->sprite() != sp) sr->setSprite(sp);
        }
        break;
      case Property::Active: {
        bool on = c.flags[c.keyAt(t)];
        if (go->activeSelf() != on) go->setActive(on);
        break;
      }
    }
  }
}

void Animator::fireEvents(float from, float to) {
  const int state = current_;
  const AnimationClip& clip = states[size_t(state)].clip;
  if (clip.events.empty()) return;
  // The span excludes its start and includes its end, so an event on the border of two steps fires
  // once. The first step after entry includes the start as well; otherwise an event at time 0
  // would be skipped.
  const bool inclusive = fresh_;
  float d = clip.duration();
  struct Due {
    float at;
    size_t index;
  };
  std::vector<Due> due;
  for (size_t i = 0; i < clip.events.size(); ++i) {
    float te = clip.events[i].time;
    if (clip.loop && d > 0) {
      // Visits the laps the span touches. With a 2 s clip, an event at 0.5 s and a step from 1.9
      // to 4.6, laps 0 to 2 give 0.5, 2.5 and 4.5; the first is already past and the other two
      // fire.
      double k0 = std::floor(double(from) / d), k1 = std::floor(double(to) / d);
      for (double k = k0; k <= k1 && due.size() < size_t(kMaxEventsPerStep); k += 1) {
        float at = float(te + k * d);
        if ((at > from || (inclusive && at == from)) && at <= to) due.push_back({at, i});
      }
    } else if ((te > from || (inclusive && te == from)) && te <= to) {
      due.push_back({te, i});
    }
  }
  // Events were collected one by one across laps, so they are put in time order here. The stable
  // sort keeps clip order for equal times.
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  for (const Due& e : due) {
    const AnimationEvent& ev = states[size_t(state)].clip.events[e.index];
    // Receivers are gathered before the first call, so a handler that adds a component does not
    // disturb the walk over the component list.
    std::vector<Component*> receivers;
    for (auto& c : gameObject().components())
      if (c->classInfo().findMethod(ev.method)) receivers.push_back(c.get());
    if (receivers.empty()) {
      Log::error("Animator on '" + gameObject().name + "': no component has a method '" +
                 ev.method + "' for the event of state '" + states[size_t(state)].name + "'");
    }
    // Destroys wait for the end of the frame, so every receiver is still there.
    for (Component* c : receivers) c->callMethod(ev.method, ev.arg);
    // A handler may have switched state or turned the animator off: the rest is not due.
    if (current_ != state || !isActiveAndEnabled()) return;
  }
}

// Transitions are tried in list order and the first that passes wins, so at most one is taken per
// step.
bool Animator::checkTransitions() {
  const std::string& now = states[size_t(current_)].name;
  for (const AnimatorTransition& t : transitions) {
    bool any = t.from.empty() || t.from == "*";
    if (!any && t.from != now) continue;
    // An any-state transition skips the state it leads to, or it could restart that state over and
    // over. One that names its own state in `from` may still restart it.
    if (any && t.to == now) continue;
    int to = -1;
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i].name == t.to) to = int(i);
    if (to < 0) continue;
    if (!t.trigger.empty() && !triggers_[t.trigger]) continue;
    if (!t.boolName.empty() && getBool(t.boolName) != t.boolValue) continue;
    float exit = t.exitTime;
    // Without a trigger, bool or exit time the clip plays through once. An explicit exit time is
    // needed in addition to the other conditions.
    if (exit < 0 && t.trigger.empty() && t.boolName.empty()) exit = 1;
    if (exit >= 0 && normalizedTime() < exit) continue;
    // Used up only after the other conditions have passed, so a failed attempt leaves the trigger
    // set for a later step.
    if (!t.trigger.empty()) triggers_[t.trigger] = false;
    enter(to, 0);
    return true;
  }
  return false;
}

void Animator::advance(float dt) {
  if (states.empty()) return;
  if (current_ >= int(states.size())) current_ = -1;  // the states were replaced
  if (current_ < 0) {
    // An empty or unknown default name falls back to the first state.
    int first = 0;
    for (size_t i = 0; i < states.size(); ++i)
      if (!defaultState.empty() && states[i].name == defaultState) first = int(i);
    enter(first, 0);
  }
  float step = dt * speed * states[size_t(current_)].speed;
  if (!std::isfinite(step)) step = 0;
  float before = time_;
  // A negative speed runs the clip backwards and stops at 0. Such steps fire no events unless the
  // state was just entered.
  time_ = std::max(0.0f, time_ + step);
  int state = current_;
  apply();
  // fresh_ lets a step of zero length, as at speed 0, still fire the events at the entry time.
  if (time_ > before || fresh_) fireEvents(before, time_);
  // Leaves before fresh_ is cleared: if a handler called play, the flag now belongs to the new
  // state, whose entry-time events are due in the next step.
  if (current_ != state || !isActiveAndEnabled()) return;
  fresh_ = false;
  checkTransitions();
}

void Animator::onEnable() {
  if (resetOnEnable_) {
    resetOnEnable_ = false;
    current_ = -1;
    time_ = 0;
    triggers_.clear();
    bools_.clear();
  }
}

void Animator::onDisable() {
  // Tells the object being switched off from the component alone being disabled. In the second
  // case the state, time and triggers are kept and play resumes where it stopped.
  if (!gameObject().activeInHierarchy()) resetOnEnable_ = true;
}

void AnimatorSystem::animatorPhase() {
  World* w = World::current();
  if (!w) return;
  float dt = w->time().deltaTime;
  for (Animator* a : w->findObjectsOfType<Animator>())
    if (a->isActiveAndEnabled()) a->advance(dt);
}

namespace {
detail::ModuleRegistrar animatorModule(40, "animator",
                                       [](World& w) { w.ensureSystem<AnimatorSystem>(); });
}  // namespace

}  // namespace engine
