#pragma once
// The small pieces every level shares: catch-alls around sends that must never stop a step,
// checked list access for indices that come from template data, hearts, the use-me-next shake,
// coffee breaks, the once-per-install theme events and the lock of a placed item.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/Safely.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {
class BasicDrag;
class GameManager;
}  // namespace spruce

namespace spruce::kit {

// True while the game is paused (the time-out's revive offer, a pop-up, the finish): the one
// guard of a level's own release, tap and hold handlers, which then do nothing. A scene without
// a game manager is never paused.
bool inputRefused();

// The game's one error policy (a failure is logged as "<what> failed: why" and the step goes
// on), under the kit's name too.
using spruce::safely;

// The element `index` of a list that came from template data, or null after a clear log line
// naming the owner, the list and the bad index.
template <class List>
auto at(List& list, int index, std::string_view owner, std::string_view listName)
    -> decltype(&list[0]) {
  if (index >= 0 && index < int(list.size())) return &list[size_t(index)];
  engine::Log::error(std::string(owner) + ": " + std::string(listName) + " has no entry " +
                     std::to_string(index) + " (it has " + std::to_string(list.size()) + ")");
  return nullptr;
}

// Whether a template-bound event has a binding to `method` of `target` (a level's check that its
// template wires a step).
bool isBound(const engine::EventOf<>& event, const engine::Object* target, std::string_view method);

// The game manager of the game scene, or null (level tests without one).
GameManager* gm();

void setActive(const engine::Ref<engine::GameObject>& go, bool on);

// The object's 3D colliders (box, sphere) on or off, in a catch-all; its 2D ones stay.
void setColliders3D(engine::GameObject& go, bool on);

// Whether `o` is switched on as seen from `root` (one of its ancestors): it and every object
// between them active, whatever holds `root` itself (a template is checked switched off).
bool activeUnder(const engine::GameObject& o, const engine::GameObject& root);

// Design event: theme word + "_Step" + part + "_Comp" ("Garbage", "1a" -> Garbage_Step1a_Comp),
// in its own catch-all.
void sendStepEvent(std::string_view themeWord, std::string_view part);

// The once-per-install theme event: under the key "LevelStatus" + keyWord + kind + "1", the
// design event themeWord + kind ("Start" or "Complete") is sent once and 1 stored. A failing
// send leaves the key unset, so the next start tries again.
void recordThemeEventOnce(std::string_view keyWord, std::string_view themeWord,
                          std::string_view kind);

// A copy of the game manager's step-done heart at a world point (it pops and plays its own
// sound). Failure is swallowed.
void showCompletionHeart(engine::Vec3 at);

// The game manager's shine particle moved to a world point (the heart's) and played. Nothing
// without one.
void playShine(engine::Vec3 at);

// The level's own heart objects: each switched on, set to scale 0 and scaled up.
void popHearts(const std::vector<engine::Ref<engine::GameObject>>& hearts, float scale = 0.33f,
               float duration = 0.5f);
void popHeart(const engine::Ref<engine::GameObject>& heart, float scale = 0.33f,
              float duration = 0.5f);

// The item to use next shakes in place: 1 s position shake, strength 0.02, vibrato 7,
// randomness 10, fading out, yoyo loops (-1 = until killed), optionally after a delay.
engine::Tween shakeUseMeNext(engine::Transform* item, int loops, float delay = 0);

// Asks for the coffee break of remote toggle k; a missing or short list means no break.
void requestCoffeeBreak(int k);

// Locks a placed item: no more presses, its collider and drag component off, not draggable, its
// tweens (and, when asked, its visual child's) killed.
void lockDrag(BasicDrag& drag, bool killChildTweens = false);

// Tweens a placed item onto its target: a move, or a jump when jumpPower > 0, with an optional
// scale and (world) rotation, all over one duration. Returns the scale tween when there is one
// (its completion is where levels hand the item over), else the move.
struct PlaceTween {
  engine::Vec3 position;
  float duration = 0.5f;
  float jumpPower = 0;
  std::optional<engine::Vec3> scale;
  std::optional<float> rotation;
  float delay = 0;
};
engine::Tween tweenOnto(engine::Transform& item, const PlaceTween& how);

// A drop onto a target with each channel on its own clock: the local rotation and the local
// scale become the target's, the position the target's world position (x and y), then the local
// z goes to `z`. A hop lifts the item by `hopHeight` on its way (a jump of that power); a scatter
// lands it at a random point within `scatterRadius` of the target (a pile of pieces). Times in
// seconds, distances in world units; each level gives its own values.
struct DropChannel {
  float delay = 0;
  float duration = 0.25f;
};
struct DropRecipe {
  DropChannel rotation{0.4f, 0.5f};
  DropChannel scale{0, 0.25f};
  DropChannel position{0.05f, 0.25f};
  DropChannel depth{0.1f, 0.0001f};
  float z = 0;
  float hopHeight = 0;
  float scatterRadius = 0;
};
// Returns the position tween (the longest-running channel of most recipes is the rotation).
engine::Tween dropOnto(engine::Transform& item, const engine::Transform& target,
                       const DropRecipe& how);

// Sorting orders of a carried item put back on release: the item's renderer at the drag's
// startOrder, its childSprite entry k at startOrder + 1 + k (its layers keep their order).
void restoreOrders(BasicDrag& drag);

// An item sinks into a layer of its own: the renderer at `layerNo`, every childSprite entry
// at `layerNo` + 1, and `layerNo` goes up by one (the next item sinks above it). Unset entries
// are skipped.
void changeItemLayer(engine::SpriteRenderer* renderer,
                     const std::vector<engine::Ref<engine::SpriteRenderer>>& children,
                     int& layerNo);
// One renderer at one sorting order (nothing when unset).
void changeSpriteLayer(engine::SpriteRenderer* renderer, int order);

// One more placement toward a total, counted only while the latch is open: true for the one
// placement that reaches the total (and the latch closes).
bool countUp(int& count, int total, bool& doneLatch);

// One more item in part `part` of a level whose parts count down the items still missing:
// `missing[part]` goes down by one and, when it reaches 0, `done[part]` is set; true for that
// one item, so the part's step event goes once. A part with no entry logs and counts nothing.
bool countDownPart(std::vector<int>& missing, std::vector<bool>& done, int part,
                   std::string_view owner, std::string_view listName);

// Template checks for a level's own counts: a problem when `list` has not `want` entries, and
// one for each entry that is not set.
template <class List>
void requireCount(std::vector<std::string>& problems, std::string_view name, const List& list,
                  size_t want) {
  if (list.size() != want)
    problems.push_back(std::string(name) + " has " + std::to_string(list.size()) +
                       " entries, not " + std::to_string(want));
}
template <class List>
void requireSet(std::vector<std::string>& problems, std::string_view name, const List& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (!list[i]) problems.push_back(std::string(name) + "[" + std::to_string(i) + "] is not set");
}

// A problem "<name> is not set" for each named reference that is not set.
inline void requireEach(std::vector<std::string>& problems,
                        std::initializer_list<std::pair<const char*, bool>> refs) {
  for (auto& [name, ok] : refs)
    if (!ok) problems.push_back(std::string(name) + " is not set");
}

}  // namespace spruce::kit
