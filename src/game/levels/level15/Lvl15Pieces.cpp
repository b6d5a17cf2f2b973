/*
 * Runs the opening of the kit and the sorting of its broken pieces into jars. A tap on the closed
 * kit is passed to the level. After that, each pick hides the piece touched in a pan and shows a
 * ready-made held copy, found by pan type and index. On touching its own jar the copy leaves the
 * tweezers, flies in on two chained tweens and then reports its jar index to Level15. canPick is
 * the gate between the two halves: a pick clears it, and the drop asks the level to let the
 * tweezers pick again.
 */
#include "game/levels/level15/Lvl15Pieces.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level15/Level15.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl15EnableKitMain)
SPRUCE_REGISTER(Lvl15PlatePeice)
SPRUCE_REGISTER(Lvl15DetectPeice)
SPRUCE_REGISTER(Lvl15DetectJar)

namespace {
constexpr float kJawTime = 0.3f;
constexpr float kJawsOpenZ = 3.0f;
const Vec3 kAboveJar{0, 2.2f, 0};
constexpr float kRiseTime = 0.3f;
constexpr float kSettleTime = 0.4f;

// A level assigned to the component wins over the shared instance; the result can be null, so
// callers test it.
Level15* levelOf(const Ref<Level15>& set) {
  return set ? set.get() : Level15::instance.get();
}

void playOn(int source, const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(source, clip, 0);
}
}  // namespace

void Lvl15EnableKitMain::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("KitOpenClip", KitOpenClip);
  f("isDone", isDone);
}

void Lvl15EnableKitMain::tapped() {
  if (Level15* level = levelOf(thisLevel)) level->EnableKit();
  kit::safely("kit open sound", [this] { playOn(0, KitOpenClip); });
}

void Lvl15PlatePeice::fields(Fields& f) {
  Super::fields(f);
  f("peiceType", peiceType);
  f("peiceIndex", peiceIndex);
  f("thisCol", thisCol);
}

void Lvl15DetectPeice::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("AllPeices", AllPeices);
  f("Front", Front);
  f("Back", Back);
  f("Plate1Peices", Plate1Peices);
  f("Plate2Peices", Plate2Peices);
  f("Plate3Peices", Plate3Peices);
  f("Plate4Peices", Plate4Peices);
  f("canPick", canPick);
  f("ToolPickClip", ToolPickClip);
}

// Every piece has a held copy to show, and the jaws are there to close.
void Lvl15DetectPeice::validate(std::vector<std::string>& problems) const {
  kit::requireSet(problems, "AllPeices", AllPeices);
  if (!Back) problems.push_back("Lvl15DetectPeice: Back (the jaw that closes) is not set");
  for (size_t i = 0; i < AllPeices.size(); ++i) {
    const Lvl15PlatePeice* p = AllPeices[i].get();
    if (!p) continue;
    // The index must lie inside the list of the piece's own pan. Type Peice3 (value 2) with index
    // 1 needs the second entry of Plate3Peices, and the message, counting pans from 1, calls it
    // pan 3.
    const auto* list = panList(p->peiceType);
    if (!list || p->peiceIndex < 0 || size_t(p->peiceIndex) >= list->size() ||
        !(*list)[size_t(p->peiceIndex)])
      problems.push_back("AllPeices[" + std::to_string(i) + "] (pan " +
                         std::to_string(int(p->peiceType) + 1) + ", index " +
                         std::to_string(p->peiceIndex) + ") has no held copy in Plate" +
                         std::to_string(int(p->peiceType) + 1) + "Peices");
  }
}

const std::vector<Ref<GameObject>>* Lvl15DetectPeice::panList(Lvl15PeiceType type) const {
  switch (type) {
    case Lvl15PeiceType::Peice1:
      return &Plate1Peices;
    case Lvl15PeiceType::Peice2:
      return &Plate2Peices;
    case Lvl15PeiceType::Peice3:
      return &Plate3Peices;
    case Lvl15PeiceType::Peice4:
      return &Plate4Peices;
  }
  // Reached when the type, which is loaded as a field, holds a value outside the four pans.
  return nullptr;
}

GameObject* Lvl15DetectPeice::heldCopy(Lvl15PeiceType type, int index) const {
  const auto* list = panList(type);
  if (!list) {
    Log::error("Lvl15DetectPeice: no pan " + std::to_string(int(type)));
    return nullptr;
  }
  const std::string name = "Plate" + std::to_string(int(type) + 1) + "Peices";
  const Ref<GameObject>* copy = kit::at(*list, index, "Lvl15DetectPeice", name);
  return copy ? copy->get() : nullptr;
}

// canPick changes at once while the jaw takes 0.3 s to turn, so a piece can be picked before the
// jaws are fully open.
void Lvl15DetectPeice::openJaws(bool open) {
  canPick = open;
  if (Transform* b = Back.get()) Tweens::localRotate(b, open ? kJawsOpenZ : 0.0f, kJawTime);
}

void Lvl15DetectPeice::onTriggerEnter2D(Collider2D& other) {
  if (!canPick) return;
  for (size_t i = 0; i < AllPeices.size(); ++i) {
    Lvl15PlatePeice* p = AllPeices[i].get();
    if (!p || &p->gameObject() != &other.gameObject()) continue;
    selectedPeice = int(i);
    kit::safely("piece leaves its pan", [p] { p->gameObject().setActive(false); });
    // Cleared before the held copy appears, so contact with a second piece from here on is turned
    // away and one pick shows one copy.
    canPick = false;
    if (GameObject* copy = heldCopy(p->peiceType, p->peiceIndex)) copy->setActive(true);
    kit::safely("pick sound and haptic", [this] {
      playOn(2, ToolPickClip);
      if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
    });
    openJaws(false);
    return;
  }
}

void Lvl15DetectJar::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", ParentTool);
  f("thisSR", thisSR);
  f("JarIndex", JarIndex);
  f("Jar", Jar);
  f("Target", Target);
  f("ToolPlaceClip", ToolPlaceClip);
  f("isPlaced", isPlaced);
}

void Lvl15DetectJar::validate(std::vector<std::string>& problems) const {
  kit::requireEach(problems, {{"Lvl15DetectJar: Jar", bool(Jar)},
                              {"Lvl15DetectJar: Target", bool(Target)},
                              {"Lvl15DetectJar: thisSR", bool(thisSR)}});
  // settle takes the Target's local position as the copy's own, which is right only if both have
  // the jar as parent.
  if (Jar && Target && Target->gameObject().transform().parent() != &Jar->transform())
    problems.push_back("Lvl15DetectJar: Target does not lie in its Jar");
}

void Lvl15DetectJar::onTriggerEnter2D(Collider2D& other) {
  if (isPlaced || !Jar || &other.gameObject() != Jar.get()) return;
  isPlaced = true;
  kit::safely("piece drop sound", [this] { playOn(2, ToolPlaceClip); });
  Transform* t = &transform();
  // Under the jar the copy no longer follows the tweezers, and the local moves are measured from
  // the jar: first to 2.2 above its origin, then down to the resting place.
  t->setParent(&Jar->transform());
  Tweens::kill(t);
  Ref<Lvl15DetectJar> self = this;
  Tweens::localMove(t, kAboveJar, kRiseTime).setEase(Ease::OutQuad).onComplete([self] {
    if (self) self->settle();
  });
  // The tweezers may pick again as soon as the piece is on its way.
  if (Level15* level = levelOf(thisLevel)) level->EnablePick();
}

void Lvl15DetectJar::settle() {
  Transform* t = &transform();
  const SpriteRenderer* place = Target.get();
  if (SpriteRenderer* sr = thisSR.get(); sr && place) sr->sortingOrder = place->sortingOrder;
  Tweens::scale(t, Vec3{1, 1, 1}, kSettleTime);
  Tweens::localRotate(t, 0.0f, kSettleTime);
  // Without a Target the copy stays where it is, but the tween still runs so that its end reports
  // the piece. The report comes about 0.7 s after contact: 0.3 s of rise plus 0.4 s of settling.
  Vec3 to = place ? place->transform().localPosition() : t->localPosition();
  Ref<Lvl15DetectJar> self = this;
  Tweens::localMove(t, to, kSettleTime).setEase(Ease::InQuad).onComplete([self] {
    if (!self) return;
    if (Level15* level = levelOf(self->thisLevel)) level->PeicePlaced(self->JarIndex);
  });
}

}  // namespace spruce
