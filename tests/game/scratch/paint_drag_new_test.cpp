// The rub tool: press guards, the 0.2 s poll of the erased fraction, completion armed while
// held or run at once, both modes against their limits, re-armed tools and old polls, the
// refusal, and the release rules that keep a tool from sticking to the finger.
#include <gtest/gtest.h>

#include <cmath>

#include "ScratchTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/core/VibrationManager.h"
#include "game/scratch/PaintDragNew.h"
#include "game/services/AdCaller.h"
#include "support/Harness.h"
#include "support/HeldPose.h"

using namespace engine;
using namespace spruce;
using spruce::test::Surface;
using spruce::test::SurfacePlan;

namespace {

using Mode = Rubsheet::ScratchMode;

constexpr Vec3 kHome{1.5f, -3.5f, 0};

class RubToolTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gm = nullptr;
    downs = ups = subs = completes = 0;
    checks.clear();
    test::addGameCamera(*world);
    pointer = std::make_unique<test::Finger>(*world);
    s = surface("Stain");
    toolObject = make("Sponge");
    toolObject->transform().setPosition(kHome);
    toolObject->addComponent<BoxCollider2D>()->size = {1, 1};
    source = toolObject->addComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    std::string why;
    source->clip = Resources::load<AudioClip>("audio/scrub_loop.wav", &why);
    particles = make("Foam", toolObject)->addComponent<ParticleSystem>();
    particles->playOnAwake = false;
    particles->stop(true);  // it started when it was added
    tool = toolObject->addComponent<PaintDragNew>();
    tool->PaintManager = s.manager;
    tool->eraseProgress = s.reader;
    tool->thisSource = source;
    tool->thisParticles = particles;
    tool->OnMouseDownEvent.add([this] { ++downs; });
    tool->OnMouseUpEvent.add([this] { ++ups; });
    tool->SubCompleteEvent.add([this] { ++subs; });
    tool->OnScratchComplete.addListener([this] { ++completes; });
    step();
  }
  void TearDown() override {
    PaintDragNew::level1AllClips = nullptr;
    EngineTest::TearDown();
  }
  // A surface whose painter ignores the pointer, so only the tool's polls measure it.
  Surface surface(const std::string& name) {
    SurfacePlan plan;
    plan.name = name;
    Surface x = test::makeSurface(*world, plan);
    x.painter->InputEnabled = false;
    x.reader->OnProgress.add([this](float) { checks.push_back(Time::time()); });
    return x;
  }
  Vec3 toolPos() const { return toolObject->transform().position(); }
  void pause(bool paused) {
    if (!gm) {
      gm = make("Game")->addComponent<GameManager>();
      gm->setEnabled(false);  // only its flags are wanted here
    }
    gm->isPaused = paused;
  }
  void enlargeWhenHeld() {
    child = make("Bristles", toolObject);
    test::enlargeWhenHeld(*world, *tool, *child, 1.5f);
  }
  void expectBackToStartLook() { test::expectStartLook(*tool, *child); }
  // Sets every texel, so the erased fraction is exactly byte / 255.
  void hide(Surface& x, std::uint8_t byte) { x.mask().fill(byte); }

  std::unique_ptr<test::Finger> pointer;
  Surface s;
  GameObject* toolObject = nullptr;
  PaintDragNew* tool = nullptr;
  AudioSource* source = nullptr;
  ParticleSystem* particles = nullptr;
  GameManager* gm = nullptr;
  GameObject* child = nullptr;
  int downs = 0, ups = 0, subs = 0, completes = 0;
  std::vector<double> checks;  // game times of the surface's measurements
};

TEST_F(RubToolTest, PressGuards) {
  struct Case {
    std::string name;
    std::function<void()> setup;
    bool polls;
    bool drags;
  };
  const std::vector<Case> cases = {
      {"a free tool polls and drags", [] {}, true, true},
      {"two fingers down", [this] { pointer->secondFinger(true); }, false, false},
      {"the game is paused", [this] { pause(true); }, false, false},
      {"the coffee break shows",
       [this] { make("Ads")->addComponent<AdCaller>()->coffeeBreak = make("Cup"); }, false, false},
      {"done", [this] { tool->isDone = true; }, false, false},
      {"done but free to move: the new poll ends at once",
       [this] {
         tool->isDone = true;
         tool->canMoveEvenWhenDone = true;
       },
       false, true},
      {"cannot drag: it still polls", [this] { tool->canDrag = false; }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.setup();
    pointer->press(kHome);
    EXPECT_EQ(checks.size(), c.polls ? 1u : 0u);
    EXPECT_EQ(tool->isDragging, c.drags);
    EXPECT_EQ(downs, c.drags ? 1 : 0);
    EXPECT_EQ(particles->isEmitting(), c.drags);
    EXPECT_EQ(source->isPlaying(), c.drags);
    pointer->release(kHome);
    EXPECT_FALSE(tool->isDragging);
  }
}

TEST_F(RubToolTest, ThePollChecksAtOnceThenEveryFifthOfASecondEvenAfterRelease) {
  pointer->press(kHome);
  const double pressed = Time::time();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0], pressed);
  stepSeconds(0.5);
  pointer->release(kHome);
  stepSeconds(0.5);
  ASSERT_EQ(checks.size(), 6u);  // at 0, 0.2, 0.4, 0.6, 0.8, 1.0 s
  for (size_t i = 1; i < checks.size(); ++i) {
    const double gap = checks[i] - checks[i - 1];
    EXPECT_GE(gap, 0.2 - 1e-9);
    EXPECT_LT(gap, 0.2 + 1.0 / 60 + 1e-9);
  }
  // Each press adds a poll of its own.
  pointer->press(kHome);
  pointer->release(kHome);
  const size_t before = checks.size();
  stepSeconds(1.0);
  EXPECT_NEAR(double(checks.size() - before), 10.0, 2.0);
}

TEST_F(RubToolTest, MovesInsideItsBoxWhileHeldAndGoesHomeOnRelease) {
  pointer->press(kHome);
  EXPECT_TRUE(particles->isEmitting());
  EXPECT_TRUE(source->isPlaying());
  for (int f = 0; f < 40; ++f) pointer->move({4, -6, 0});  // beyond x 2.5 and y -5
  EXPECT_NEAR(toolPos().x, 2.5f, 1e-3f);
  EXPECT_NEAR(toolPos().y, -5.0f, 1e-3f);
  for (int f = 0; f < 40; ++f) pointer->move({-1, 1, 0});
  EXPECT_NEAR(toolPos().x, -1.0f, 1e-3f);
  EXPECT_NEAR(toolPos().y, 1.0f, 1e-3f);
  pointer->release({-1, 1, 0});
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(tool->isDragging);
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_FALSE(source->isPlaying());
  stepSeconds(0.25);
  EXPECT_NEAR(toolPos().x, kHome.x, 1e-4f);
  EXPECT_NEAR(toolPos().y, kHome.y, 1e-4f);
}

// Reached while the finger is down: the sub-completion and the fade come at once, the step's
// completion at the release. Reached after the release: everything at once.
TEST_F(RubToolTest, CompletionIsArmedWhileHeldAndRunsAtOnceOtherwise) {
  for (bool held : {true, false}) {
    SCOPED_TRACE(held ? "reached while held" : "reached after release");
    TearDown();
    SetUp();
    pointer->press(kHome);
    pointer->move({0, 0, 0});
    if (!held) pointer->release({0, 0, 0});
    hide(s, 230);
    stepSeconds(0.22);
    EXPECT_EQ(subs, 1);
    EXPECT_TRUE(tool->isProgDone);
    EXPECT_LT(s.sprite->color().a, 1.0f);  // fading already
    if (held) {
      EXPECT_TRUE(tool->canCallComplete);
      EXPECT_FALSE(tool->isDone);
      EXPECT_EQ(completes, 0);
      EXPECT_TRUE(tool->isDragging);
      pointer->release(toolPos());
      EXPECT_EQ(ups, 0);  // the armed completion replaces the normal release
    }
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tool->isDone);
    EXPECT_FALSE(tool->isDragging);
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_FALSE(source->isPlaying());
    stepSeconds(1.0);
    EXPECT_EQ(s.sprite->color().a, 0.0f);
    EXPECT_NEAR(toolPos().x, kHome.x, 1e-4f);
    EXPECT_NEAR(toolPos().y, kHome.y, 1e-4f);
    EXPECT_EQ(subs, 1);
    EXPECT_EQ(completes, 1);
  }
}

// Erase completes at or above the limit, Restore at or below it, both compared in single
// precision on a value quantised to 1/255. A press on a tool that cannot drag still polls, so
// these complete at once.
TEST_F(RubToolTest, CompletesAgainstTheLimitInBothModes) {
  struct Case {
    Mode mode;
    float limit;
    int hiddenColumns;  // of 100 fully hidden, the rest shown (-1: use `byte` everywhere)
    std::uint8_t byte;
    bool completes;
  };
  const std::vector<Case> cases = {
      // Every texel at one byte: the limit's neighbours either side.
      {Mode::Erase, 0.1f, -1, 26, true},
      {Mode::Erase, 0.1f, -1, 25, false},
      {Mode::Erase, 0.5f, -1, 128, true},
      {Mode::Erase, 0.5f, -1, 127, false},
      {Mode::Erase, 0.8f, -1, 204, true},
      {Mode::Erase, 0.8f, -1, 203, false},
      {Mode::Erase, 0.9f, -1, 230, true},
      {Mode::Erase, 0.9f, -1, 229, false},
      {Mode::Restore, 0.1f, -1, 25, true},
      {Mode::Restore, 0.1f, -1, 26, false},
      {Mode::Restore, 0.5f, -1, 127, true},
      {Mode::Restore, 0.5f, -1, 128, false},
      {Mode::Restore, 0.8f, -1, 204, true},
      {Mode::Restore, 0.8f, -1, 205, false},
      {Mode::Restore, 0.9f, -1, 229, true},
      {Mode::Restore, 0.9f, -1, 230, false},
      // A surface exactly 80 % hidden passes 0.8 in both modes.
      {Mode::Erase, 0.8f, 80, 0, true},
      {Mode::Restore, 0.8f, 80, 0, true},
      {Mode::Erase, 0.8f, 79, 0, false},
      {Mode::Restore, 0.8f, 81, 0, false},
      // The ends.
      {Mode::Erase, 0.8f, -1, 0, false},
      {Mode::Restore, 0.8f, -1, 255, false},
      {Mode::Erase, 0.8f, -1, 255, true},
      {Mode::Restore, 0.8f, -1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode == Mode::Erase ? "Erase" : "Restore") + " limit " +
                 std::to_string(c.limit) + " columns " + std::to_string(c.hiddenColumns) +
                 " byte " + std::to_string(c.byte));
    TearDown();
    SetUp();
    s.painter->setMode(c.mode);
    tool->eraseLimit = c.limit;
    tool->canDrag = false;
    if (c.hiddenColumns >= 0) {
      hide(s, 0);
      s.mask().stampRect({0, 0, c.hiddenColumns / 100.0f, 1}, test::flatBrush(1, 255),
                         BlendOp::Add);
    } else {
      hide(s, c.byte);
    }
    pointer->press(kHome);
    EXPECT_EQ(completes, c.completes ? 1 : 0);
    EXPECT_EQ(subs, completes);
    stepSeconds(0.5);
    EXPECT_EQ(completes, c.completes ? 1 : 0);
  }
}

TEST_F(RubToolTest, OnlyAnEraseSurfaceFadesWhenDone) {
  for (Mode mode : {Mode::Erase, Mode::Restore}) {
    SCOPED_TRACE(mode == Mode::Erase ? "Erase" : "Restore");
    TearDown();
    SetUp();
    s.painter->setMode(mode);
    hide(s, mode == Mode::Erase ? 255 : 0);
    pointer->press(kHome);
    pointer->release(kHome);
    EXPECT_EQ(completes, 1);
    stepSeconds(1.1);
    EXPECT_EQ(s.sprite->color().a, mode == Mode::Erase ? 0.0f : 1.0f);
    EXPECT_TRUE(s.object->activeSelf());
  }
  // A surface sprite without a renderer to fade is switched off instead.
  TearDown();
  SetUp();
  s.manager->SpriteCard = make("Card without a renderer");
  hide(s, 255);
  pointer->press(kHome);
  EXPECT_FALSE(s.manager->SpriteCard->activeSelf());
}

// Earlier presses' polls outlive the step: they keep measuring while the tool is done, and act
// for a level that re-arms the tool on another surface, with no new press.
TEST_F(RubToolTest, OldPollsResumeForAReArmedTool) {
  pointer->press(kHome);
  pointer->release(kHome);
  pointer->press(kHome);
  pointer->release(kHome);  // two polls now
  hide(s, 255);
  stepSeconds(0.25);
  ASSERT_EQ(completes, 1);
  ASSERT_TRUE(tool->isDone);

  // Done: a press is refused, but the remaining poll still measures every 0.2 s.
  const size_t before = checks.size();
  pointer->press(kHome);
  pointer->release(kHome);
  stepSeconds(1.0);
  EXPECT_NEAR(double(checks.size() - before), 5.0, 1.0);
  EXPECT_EQ(completes, 1);

  // The level re-arms the tool for a second surface.
  Surface second = surface("Second stain");
  step();
  tool->PaintManager = second.manager;
  tool->eraseProgress = second.reader;
  tool->isDone = tool->isProgDone = tool->canCallComplete = false;
  stepSeconds(0.5);
  EXPECT_EQ(completes, 1);  // the second surface is still clean
  hide(second, 255);
  stepSeconds(0.25);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(subs, 2);
}

TEST_F(RubToolTest, ARefusingToolDropsWithAHeartAndComesBack) {
  for (bool levelOneLoaded : {false, true}) {
    SCOPED_TRACE(levelOneLoaded ? "level 1 loaded" : "no level 1");
    TearDown();
    SetUp();
    GameObject* heart = make("Heart");
    heart->setActive(false);
    tool->Heart = heart;
    tool->cannotBrush = true;
    std::vector<std::shared_ptr<AudioClip>> clips;
    if (levelOneLoaded) {
      auto* audio = make("Audio")->addComponent<AudioController>();
      for (int i = 0; i < 4; ++i) {
        auto* src = make("Sfx" + std::to_string(i))->addComponent<AudioSource>();
        src->playOnAwake = false;
        audio->SfxSources.push_back(src);
      }
      std::string why;
      for (const char* c : {"tick", "fail", "panel", "pop", "whoosh"})
        clips.push_back(Resources::load<AudioClip>(std::string("audio/") + c + ".wav", &why));
      PaintDragNew::level1AllClips = [&clips] { return &clips; };
    }
    AudioSystem::get().clearLog();
    pointer->press(kHome);
    const double pressed = Time::time();
    EXPECT_FALSE(particles->isEmitting());  // stopped at once
    EXPECT_TRUE(tool->isDragging);
    stepSeconds(0.21);
    EXPECT_FALSE(tool->thisCollider->enabled());
    EXPECT_FALSE(tool->canDrag);
    EXPECT_FALSE(tool->isDragging);
    EXPECT_TRUE(heart->activeSelf());
    stepSeconds(0.22);
    EXPECT_NEAR(heart->transform().localScale().x, 0.33f, 1e-4f);
    EXPECT_TRUE(tool->thisCollider->enabled());
    EXPECT_TRUE(tool->canDrag);
    EXPECT_TRUE(heart->activeSelf());  // the heart stays

    bool played = false;
    for (const AudioLogEntry& e : AudioSystem::get().log()) {
      if (e.kind == AudioLogEntry::Kind::Play && e.clip == "audio/whoosh.wav") {
        played = true;
        EXPECT_EQ(e.source, "Sfx1");
        EXPECT_NEAR(e.gameTime - pressed, 0.4, 1.5 / 60);
      }
    }
    EXPECT_EQ(played, levelOneLoaded);
    EXPECT_EQ(Log::contains("level 1 is not loaded"), !levelOneLoaded);
    pointer->release(kHome);
  }
}

// The surface was already past its limit when the player pressed: the press's first check
// finishes the tool before its drag begins. The release must still end that drag, or the tool
// would follow the finger for the rest of the level with every pop-up refused.
TEST_F(RubToolTest, AToolThatFinishedInsideItsOwnPressIsLetGoOnRelease) {
  hide(s, 255);
  pointer->press(kHome);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(tool->isDone);
  for (int f = 0; f < 20; ++f) pointer->move({0, 0, 0});
  pointer->release({0, 0, 0});
  EXPECT_FALSE(tool->isDragging);
  EXPECT_EQ(ups, downs);
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_FALSE(source->isPlaying());
  stepSeconds(0.25);
  EXPECT_NEAR(toolPos().x, kHome.x, 1e-4f);
  EXPECT_NEAR(toolPos().y, kHome.y, 1e-4f);
  // Done: later presses are refused and the tool stays put.
  pointer->press(kHome);
  for (int f = 0; f < 10; ++f) pointer->move({0, 0, 0});
  EXPECT_FALSE(tool->isDragging);
  EXPECT_NEAR(toolPos().x, kHome.x, 1e-4f);
  pointer->release({0, 0, 0});
  EXPECT_EQ(completes, 1);
}

TEST_F(RubToolTest, AReleaseWithoutAnAcceptedPressDoesNothing) {
  auto* ads = make("Ads")->addComponent<AdCaller>();
  ads->coffeeBreak = make("Cup");
  pointer->press(kHome);
  ads->coffeeBreak->setActive(false);
  pointer->release(kHome);
  stepSeconds(0.3);
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(ups, 0);
  // Before any accepted press the home is not saved; a normal release would have sent the tool
  // to the origin.
  EXPECT_NEAR(toolPos().x, kHome.x, 1e-5f);
  EXPECT_NEAR(toolPos().y, kHome.y, 1e-5f);
}

TEST_F(RubToolTest, AReleaseWhilePausedEndsTheDragWhereTheToolIs) {
  pointer->press(kHome);
  for (int f = 0; f < 30; ++f) pointer->move({0, 0, 0});
  const Vec3 at = toolPos();
  pause(true);
  pointer->release({0, 0, 0});
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(tool->isDragging);
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_FALSE(source->isPlaying());
  stepSeconds(0.5);
  EXPECT_NEAR(toolPos().x, at.x, 1e-5f);  // no return
  pause(false);
  for (int f = 0; f < 10; ++f) pointer->move({-2, 2, 0});
  EXPECT_NEAR(toolPos().x, at.x, 1e-5f);  // and no following
}

// However a release ends the drag, an enlarged tool shrinks back to its start size and its
// child returns to its start pose, as after a normal release.
TEST_F(RubToolTest, AnEnlargedToolShrinksBackOnEveryRelease) {
  struct Case {
    const char* name;
    std::function<void()> beforePress, duringHold;
  };
  const std::vector<Case> cases = {
      {"a normal release", [] {}, [] {}},
      {"a release while paused", [] {}, [this] { pause(true); }},
      {"finished inside its own press", [this] { hide(s, 255); }, [] {}},
      {"canDrag cleared during the hold", [] {}, [this] { tool->canDrag = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    enlargeWhenHeld();
    c.beforePress();
    pointer->press(kHome);
    for (int f = 0; f < 30; ++f) pointer->move({0, 0, 0});
    ASSERT_TRUE(tool->isDragging);
    ASSERT_NEAR(toolObject->transform().localScale().x, 1.5f, 1e-4f);
    c.duringHold();
    pointer->release({0, 0, 0});
    stepSeconds(0.3);
    if (gm) gm->isPaused = false;
    EXPECT_FALSE(tool->isDragging);
    expectBackToStartLook();
  }
}

// The time-out and Complete end the hold through the level's list: the tool stays where it is,
// its particles, scrub sound, haptic pulse and polls stop, so the surface cannot finish the
// step behind the result panel, and the finger's later release does nothing.
TEST_F(RubToolTest, TheGameEndingAHoldStopsTheToolAndItsEffects) {
  pause(false);
  auto* level = make("Level")->addComponent<LevelData>();
  level->AllDrags2 = {tool};
  gm->currentLevel = level;
  auto* haptics = make("Haptics")->addComponent<VibrationManager>();
  tool->OnMouseDownEvent.add([haptics] { haptics->StartVibration(); });
  enlargeWhenHeld();
  pointer->press(kHome);
  for (int f = 0; f < 30; ++f) pointer->move({0, 0, 0});
  ASSERT_TRUE(particles->isEmitting());
  ASSERT_TRUE(source->isPlaying());
  const Vec3 at = toolPos();
  gm->Complete();
  EXPECT_FALSE(tool->isDragging);
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(haptics->playVibration);
  hide(s, 255);  // past the limit now: no poll may act on it
  stepSeconds(0.5);
  EXPECT_EQ(subs, 0);
  EXPECT_EQ(completes, 0);
  pointer->release({0, 0, 0});
  stepSeconds(0.3);
  EXPECT_EQ(ups, 0);
  EXPECT_EQ(completes, 0);
  EXPECT_NEAR(toolPos().x, at.x, 1e-5f);  // no return
  EXPECT_NEAR(toolPos().y, at.y, 1e-5f);
  expectBackToStartLook();
}

}  // namespace
