/*
 * Handles the soap bottles' trigger contacts and the picture that fades on touch. A bottle reacts
 * when it meets the object of a spot it knows: the pouring picture is shown, the spot's collider
 * goes off, the bottle is let go and hidden, and then the level is told. The one-spot bottle
 * reports its step through a delayed call, while the many-spot bottle reports at once or, in its
 * silent variant, not at all.
 */
#include "game/levels/level15/Lvl15Soap.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level15/Level15.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl15DetectSoap)
SPRUCE_REGISTER(Lvl15DetectSoap3)
SPRUCE_REGISTER(Lvl15DetectSoap2, m("EnableAfterDelay", &Lvl15DetectSoap2::EnableAfterDelay);)
SPRUCE_REGISTER(Lvl15FadeImgOnTrigger)

namespace {
constexpr float kBackAfter = 1.0f;
constexpr int kPourClip = 0;
constexpr float kPourClipDelay = 0.3f;
constexpr float kImgFadeTime = 0.5f;

// The level set on the component wins over the running instance. The result can be null, so
// callers test it before use.
Level15* levelOf(const Ref<Level15>& set) {
  return set ? set.get() : Level15::instance.get();
}

// The bottle lets go of the finger and hides: a release that comes while it is hidden finds
// nothing held, so it stays where it poured when it shows again.
void hideBottle(const Ref<BasicDrag>& tool, GameObject& own) {
  if (BasicDrag* d = tool.get()) d->isDragging = false;
  own.setActive(false);
}
}  // namespace

void Lvl15DetectSoap::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", ParentTool);
  f("AllSoaps", AllSoaps);
  f("Anims", Anims);
}

void Lvl15DetectSoap::validate(std::vector<std::string>& problems) const {
  kit::requireSet(problems, "AllSoaps", AllSoaps);
  // Spots and pictures are paired by index, so 3 spots with 2 pictures is reported, while 3 spots
  // with 4 pictures passes.
  if (Anims.size() < AllSoaps.size())
    problems.push_back("Anims has " + std::to_string(Anims.size()) + " pouring pictures for " +
                       std::to_string(AllSoaps.size()) + " soap spots");
}

void Lvl15DetectSoap::onTriggerEnter2D(Collider2D& other) {
  for (size_t i = 0; i < AllSoaps.size(); ++i) {
    Collider2D* spot = AllSoaps[i].get();
    // Game objects are compared rather than colliders, so another collider on the spot's object
    // counts as a hit too. Empty entries are skipped.
    if (!spot || &spot->gameObject() != &other.gameObject()) continue;
    selectedPeice = int(i);
    if (BasicDrag* d = ParentTool.get()) d->isDragging = false;
    if (auto* anim = kit::at(Anims, int(i), "Lvl15DetectSoap", "Anims"))
      kit::setActive(*anim, true);
    spot->setEnabled(false);
    hideBottle(ParentTool, gameObject());
    if (notifiesLevel())
      if (Level15* level = levelOf(thisLevel)) level->SoapAdded(int(i));
    return;
  }
}

void Lvl15DetectSoap2::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", ParentTool);
  f("SoapCol", SoapCol);
  f("Anim", Anim);
}

void Lvl15DetectSoap2::validate(std::vector<std::string>& problems) const {
  kit::requireEach(problems, {{"Lvl15DetectSoap2: SoapCol", bool(SoapCol)},
                              {"Lvl15DetectSoap2: Anim", bool(Anim)}});
}

void Lvl15DetectSoap2::onTriggerEnter2D(Collider2D& other) {
  Collider2D* spot = SoapCol.get();
  if (!spot || &spot->gameObject() != &other.gameObject()) return;
  kit::setActive(Anim, true);
  spot->setEnabled(false);
  hideBottle(ParentTool, gameObject());
  invoke("EnableAfterDelay", kBackAfter);
  // The clip starts 0.3 s after the pour, which is 0.7 s before EnableAfterDelay completes the
  // step.
  if (Level15* level = levelOf(thisLevel)) level->playClip(1, kPourClip, kPourClipDelay);
}

void Lvl15DetectSoap2::EnableAfterDelay() {
  if (Level15* level = levelOf(thisLevel)) level->Step8DoneCompleteCalled();
}

void Lvl15FadeImgOnTrigger::fields(Fields& f) {
  Super::fields(f);
  f("TargetImg", TargetImg);
  // Being a field, this can be set to true in the data, and the picture then never fades.
  f("isDone", isDone);
}

void Lvl15FadeImgOnTrigger::onTriggerEnter2D(Collider2D& other) {
  SpriteRenderer* img = TargetImg.get();
  if (isDone || !img || &img->gameObject() != &other.gameObject()) return;
  isDone = true;
  // An earlier tween on the picture would compete with the fade for its alpha, so it is ended
  // first.
  Tweens::kill(img);
  Tweens::fade(img, 0, kImgFadeTime);
  other.setEnabled(false);
}

}  // namespace spruce
