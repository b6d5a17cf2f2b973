// The kit's pieces for tools, drops and bins: the real-time press gate, the contact sound's
// gate, the drop recipe (its channels, hop and scatter), sorting orders, the bin that slides
// aside while an item it serves is held, and one rub tool handed surface after surface.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/ContactSound.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/PressGate.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/levels/kit/SlideAsideBin.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce;

namespace spruce {
// Steps small scenes by frames or seconds and compares what the kit's pieces leave behind: which
// calls a gate lets pass, where objects end up, and which orders and flags are set. The bin needs
// a concrete subclass, so a small component supplies its slide distance and is registered beside
// it. The gate tests count frames of 1/60 s, while the drop and bin tests read transforms partway
// and again at the end. The last test follows one surface from its hand-over to a tool through to
// the tool's rearming.
class KitTestBin : public SlideAsideBin {
  SPRUCE_COMPONENT(KitTestBin, SlideAsideBin)
 protected:
  // The distance is taken off the bin's resting x: from 1.5 it slides to 1.5 - 1.2 = 0.3, the
  // value the bin test expects.
  float slideBy() const override { return 1.2f; }
};
SPRUCE_REGISTER(KitTestBin)
}  // namespace spruce

namespace {

class KitToolsTest : public test::EngineTest {};

// Presses at these frames (1/60 s each) with a gate of 1 s: only those a full second after the
// last accepted one pass, whether the game clock runs or stands.
TEST_F(KitToolsTest, ThePressGateCountsRealSecondsAlsoWithTheClockStopped) {
  // A refused press must not restart the wait. Frame 61 passes although 59 was refused just before
  // it, being 61 frames (about 1.02 s) after frame 0; frame 122 passes for the same reason, 61
  // frames after 61, despite the refusal at 96.
  const std::vector<std::pair<int, bool>> presses = {{0, true},  {30, false}, {59, false},
                                                     {61, true}, {96, false}, {122, true}};
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    Time::setTimeScale(scale);
    // A new gate for each time scale, since a used one still remembers its last accepted press and
    // could refuse the press at frame 0.
    kit::PressGate gate(1.0f);
    int frame = 0;
    for (auto [at, passes] : presses) {
      // The table holds absolute frames, so only the difference is stepped: 0, 30, 29, 2, 35 and
      // 26 frames, 122 in all.
      step(at - frame);
      frame = at;
      EXPECT_EQ(gate.pass(), passes) << "frame " << at;
    }
    // The time scale is global, so it is put back before anything else runs.
    Time::setTimeScale(1);
  }
}

// With a clip the gate opens every 0.45 s of game time (its sound is heard only while the tool
// is held and play runs, which the level tests hear); without one every step passes.
TEST_F(KitToolsTest, TheContactGateOpensEveryIntervalOfGameTime) {
  auto clip = AudioClip::fromSamples(std::vector<float>(100, 0.0f), 44100, 1);
  for (bool held : {true, false}) {
    kit::ContactSound sound;
    std::vector<int> open;
    for (int frame = 0; frame < 60; ++frame) {
      if (sound.step(clip, held)) open.push_back(frame);
      step();
    }
    // 0.45 s is 27 frames, and the first call opens at once, which gives 0, 27 and 54; the next
    // would be 81, past the 60 frames run. Holding the tool or not makes no difference to this
    // rhythm.
    EXPECT_EQ(open, (std::vector<int>{0, 27, 54})) << (held ? "held" : "not held");
  }
  kit::ContactSound silent;
  int open = 0;
  for (int frame = 0; frame < 10; ++frame, step()) open += silent.step(nullptr, true);
  EXPECT_EQ(open, 10);
}

TEST_F(KitToolsTest, ADropRunsEachChannelOnItsOwnClockWithAHopOrAScatter) {
  GameObject* target = make("target");
  target->transform().setPosition({2, -1, 0});
  target->transform().setLocalRotationZ(30);
  target->transform().setLocalScale({0.5f, 0.5f, 1});
  GameObject* item = make("item");
  item->transform().setPosition({-1, 1, 3});

  GameObject* plain = make("plain");
  plain->transform().setPosition({-1, 1, 3});
  kit::DropRecipe r;  // rotation after 0.4 s over 0.5 s, position after 0.05 s over 0.25 s
  // Dropped before hopHeight is set, so this one takes the path without the added hop and serves
  // as the measure for the item's height.
  kit::dropOnto(plain->transform(), target->transform(), r);
  r.hopHeight = 1.0f;
  kit::dropOnto(item->transform(), target->transform(), r);
  // With the 0.05 s delay taken off, 0.12 s of the 0.25 s move have run, about 48 percent, while
  // the rotation's 0.4 s delay is still running.
  stepSeconds(0.17);  // about halfway through the move
  EXPECT_GT(item->transform().position().y, plain->transform().position().y + 0.3f)
      << "the hop lifts it on its way";
  EXPECT_NEAR(item->transform().localRotationZ(), 0, 1e-3) << "the turn waits its delay";
  // This brings the total to 1.17 s, past the slowest channel named above, the rotation, which
  // ends at 0.4 + 0.5 = 0.9 s.
  stepSeconds(1.0);
  Vec3 p = item->transform().position();
  EXPECT_NEAR(p.x, 2, 1e-3);
  EXPECT_NEAR(p.y, -1, 1e-3);
  EXPECT_NEAR(item->transform().localPosition().z, 0, 1e-3);
  EXPECT_NEAR(item->transform().localRotationZ(), 30, 1e-2);
  EXPECT_NEAR(item->transform().localScale().x, 0.5f, 1e-3);

  kit::DropRecipe pile;
  pile.scatterRadius = 0.4f;
  int apart = 0;
  for (int i = 0; i < 12; ++i) {
    GameObject* piece = make("piece");
    kit::dropOnto(piece->transform(), target->transform(), pile);
    // The move is over after 0.05 + 0.25 = 0.3 s, so the piece has landed when its distance from
    // the target at (2, -1) is measured.
    stepSeconds(0.4);
    Vec3 q = piece->transform().position();
    float d = std::hypot(q.x - 2, q.y + 1);
    EXPECT_LE(d, 0.4f + 1e-3f);
    apart += d > 0.01f;
  }
  // Pieces may land close to the centre, so only more than half of the 12 have to lie over 0.01
  // away.
  EXPECT_GT(apart, 6) << "a pile, not a stack";
}

TEST_F(KitToolsTest, SortingOrdersComeBackAndItemsSinkLayerByLayer) {
  GameObject* go = make("item");
  auto* sr = go->addComponent<SpriteRenderer>();
  auto* dirt = make("dirt", go)->addComponent<SpriteRenderer>();
  auto* shine = make("shine", go)->addComponent<SpriteRenderer>();
  auto* drag = go->addComponent<BasicDrag>();
  drag->childSprite = {dirt, shine};
  drag->startOrder = 5;
  sr->sortingOrder = dirt->sortingOrder = shine->sortingOrder = 100;
  // Every order is rebuilt from startOrder, whatever it was before: the item gets 5 and its
  // children 6 and 7 in list order, in place of 100.
  kit::restoreOrders(*drag);
  EXPECT_EQ(sr->sortingOrder, 5);
  EXPECT_EQ(dirt->sortingOrder, 6);
  EXPECT_EQ(shine->sortingOrder, 7);

  int layerNo = -10;
  // Here the children share one order, unlike in restoreOrders: the item takes -10, both children
  // -9, and the counter itself moves up to -9 for the next call. The call with unset renderers
  // still moves it on by one, to -8.
  kit::changeItemLayer(sr, drag->childSprite, layerNo);
  EXPECT_EQ(sr->sortingOrder, -10);
  EXPECT_EQ(dirt->sortingOrder, -9);
  EXPECT_EQ(shine->sortingOrder, -9);
  EXPECT_EQ(layerNo, -9);
  kit::changeItemLayer(nullptr, {Ref<SpriteRenderer>()}, layerNo);  // unset: skipped
  EXPECT_EQ(layerNo, -8);
}

TEST_F(KitToolsTest, TheBinSlidesAsideWhileAServedItemIsHeldAndBackAfter) {
  GameObject* bin = make("bin");
  bin->transform().setLocalPosition({1.5f, -3, 0});
  auto* peel = make("peel")->addComponent<BasicDrag>();
  auto* other = make("other")->addComponent<BasicDrag>();
  auto* b = bin->addComponent<KitTestBin>();
  // The unset entry stands for a gap in the list, which the bin has to pass over.
  b->allItems = {peel, Ref<BasicDrag>()};
  step();
  other->OnMouseDownEvent.invoke();
  stepSeconds(0.3);
  EXPECT_NEAR(bin->transform().localPosition().x, 1.5f, 1e-3) << "not its item";
  peel->OnMouseDownEvent.invoke();
  // If the repeated press counted as a second pick, the bin could slide twice, to 0.3 - 1.2 =
  // -0.9.
  peel->OnMouseDownEvent.invoke();  // one pick until a release
  stepSeconds(0.25);
  EXPECT_NEAR(bin->transform().localPosition().x, 0.3f, 1e-3);
  peel->OnMouseUpEvent.invoke();
  stepSeconds(0.25);
  EXPECT_NEAR(bin->transform().localPosition().x, 0.3f, 1e-3) << "it waits before coming back";
  // The wait and the way back together take more than 0.25 s and at most about 0.55 s after the
  // release.
  stepSeconds(0.3);
  EXPECT_NEAR(bin->transform().localPosition().x, 1.5f, 1e-3);
}

TEST_F(KitToolsTest, ASurfaceHandedToASharedToolIsWiredPreparedAndTheToolRearmed) {
  GameObject* scene = Templates::instantiateOne(*world, "scratch/HandOverStain");
  ASSERT_TRUE(scene);
  step();
  auto* tool = scene->find("Peeler")->getComponent<PaintDragNew>();
  GameObject* surface = nullptr;
  // Passing true takes in switched-off objects as well, so the surface can be found before the
  // hand-over switches it on.
  for (Transform* t : scene->getComponentsInChildren<Transform>(true))
    if (t->gameObject().name == "Surface") surface = &t->gameObject();
  ASSERT_TRUE(surface);
  auto* manager = surface->getComponent<RubsheetManager>();
  auto* skin = scene->find("Skin")->getComponent<SpriteRenderer>();

  kit::scratch::HandOver h;
  h.manager = manager;
  h.reader = surface->getComponent<EraseProgress>();
  h.picture = skin;
  kit::scratch::handOver(*tool, h, scene->getComponent<Transform>());
  EXPECT_TRUE(surface->activeSelf());
  EXPECT_EQ(manager->SpriteCard.get(), &skin->gameObject());
  EXPECT_EQ(manager->ScratchSurfaceSprite, skin->sprite());
  EXPECT_EQ(tool->PaintManager.get(), manager);
  EXPECT_EQ(tool->eraseProgress.get(), h.reader.get());
  Rubsheet* painter = manager->Card.get();
  ASSERT_TRUE(painter);
  EXPECT_EQ(painter->Surface.get(), &skin->transform()) << "wired before it woke";
  // Switched on by hand so that finding it off 0.3 s later shows that the preparation did it, not
  // that it was off all along.
  painter->InputEnabled = true;
  stepSeconds(0.3);
  EXPECT_FALSE(painter->InputEnabled) << "prepared with its input off";
  EXPECT_EQ(painter->Mode(), Rubsheet::ScratchMode::Erase);
  EXPECT_NEAR(h.reader->GiveProgress(), 0, 1e-6);

  // Puts the tool in the state of one that has finished a surface: completion flags set, dragging
  // off, collider off. One rearm has to undo all of it, or the tool could not be picked up for the
  // next surface.
  tool->isDone = tool->canCallComplete = tool->isProgDone = true;
  tool->canDrag = false;
  tool->getComponent<Collider2D>()->setEnabled(false);
  kit::scratch::rearm(*tool);
  EXPECT_FALSE(tool->isDone || tool->canCallComplete || tool->isProgDone);
  EXPECT_TRUE(tool->canDrag && tool->canReturn);
  EXPECT_TRUE(tool->getComponent<Collider2D>()->enabled());
}

}  // namespace
