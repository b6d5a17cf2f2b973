// The kit's rub surface bound to its rub tool (its binding across switching off and on, its
// set-up, one completion and one heart, the contact sound, the tool's reset) and the one-shot tap
// with its own event, in the booted game on a small test scene (a coat of paint and a sponge).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/OnClickAction.h"
#include "game/levels/kit/ScratchWrapper.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "support/Harness.h"
#include "support/SpineLevel.h"

using namespace engine;
using namespace spruce;

namespace spruce {
// The wrapper with its settings given by the test, counting its hearts and contact frames.
class KitTestWrapper : public ScratchWrapper {
  SPRUCE_COMPONENT(KitTestWrapper, ScratchWrapper)
 public:
  void use(const Settings& s) { settings_ = s; }
  int hearts = 0, contacts = 0, dueContacts = 0, completions = 0;

 protected:
  void heartAt(Vec3) override { ++hearts; }
  void toolContact(bool due) override {
    ++contacts;
    dueContacts += due;
  }
  void completed() override { ++completions; }
};
SPRUCE_REGISTER(KitTestWrapper)
}  // namespace spruce

namespace {

using Mode = Rubsheet::ScratchMode;

ScratchWrapper::Settings firstVariant() {
  return {};
}
ScratchWrapper::Settings secondVariant() {
  ScratchWrapper::Settings s;
  s.retireToolOnComplete = false;
  s.resetDelay = 0.25f;
  s.colliderOnAtReset = true;
  return s;
}
ScratchWrapper::Settings thirdVariant() {
  ScratchWrapper::Settings s = secondVariant();
  s.setupDelay = 0.5f;
  s.setup = ScratchWrapper::Setup::ModeFillOrClear;
  s.unbindOnlyWhenDestroyed = true;
  s.completeLogLine = "Complete";
  return s;
}

class ScratchWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = nullptr;
    onComplete = 0;
    game.reset();
    test::registerSpineLevel();
    AppOptions o;
    o.scene = 2;
    o.assets = {test::testAssets() + "/spine", test::testAssets()};
    game = std::make_unique<test::Game>(o);
    ASSERT_TRUE(game->boot()) << game->bootError();
    game->stepSeconds(0.2);
    gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    scene = Templates::instantiateOne(game->world(), "scratch/WrappedCoat");
    ASSERT_TRUE(scene);
    coat = find("Coat");
    wrapper = coat->getComponent<KitTestWrapper>();
    tool = find("Sponge")->getComponent<PaintDragNew>();
    GameObject* surface = find("Surface");
    manager = surface->getComponent<RubsheetManager>();
    painter = surface->getComponent<Rubsheet>();
    reader = surface->getComponent<EraseProgress>();
    ASSERT_TRUE(wrapper && tool && manager && painter && reader);
    wrapper->OnComplete.addListener([this] { ++onComplete; });
  }
  GameObject* find(const std::string& name) {
    for (Transform* t : scene->getComponentsInChildren<Transform>(true))
      if (t->gameObject().name == name) return &t->gameObject();
    return nullptr;
  }
  void press() { game->press(tool->transform().position()); }
  void release() { game->release(tool->transform().position()); }
  Collider2D* toolCollider() { return tool->getComponent<Collider2D>(); }

  std::unique_ptr<test::Game> game;
  GameManager* gm = nullptr;
  GameObject* scene = nullptr;
  GameObject* coat = nullptr;
  KitTestWrapper* wrapper = nullptr;
  PaintDragNew* tool = nullptr;
  RubsheetManager* manager = nullptr;
  Rubsheet* painter = nullptr;
  EraseProgress* reader = nullptr;
  int onComplete = 0;
};

// A level's set-up switches the surfaces of later steps off; one that was on before (so it
// bound its tool once already) must still arm its surface when its step switches it on again.
TEST_F(ScratchWrapperTest, APressArmsTheSurfaceHoweverOftenItWasSwitchedOffBeforeItsStep) {
  struct Case {
    const char* name;
    ScratchWrapper::Settings settings;
    bool onBeforeItsStep;
  } cases[] = {
      {"switched on at its step", firstVariant(), false},
      {"on at load, off, on at its step", firstVariant(), true},
      {"the same, unbound only when destroyed", thirdVariant(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) SetUp();
    wrapper->use(c.settings);
    if (c.onBeforeItsStep) {
      coat->setActive(true);
      game->step(2);
      coat->setActive(false);
      game->stepSeconds(1.0);
    }
    coat->setActive(true);
    game->stepSeconds(c.settings.setupDelay + 0.1);
    EXPECT_TRUE(wrapper->prepared());
    EXPECT_EQ(tool->PaintManager.get(), manager);
    EXPECT_EQ(tool->eraseProgress.get(), reader);
    EXPECT_EQ(manager->SpriteCard.get(), find("Picture"));
    EXPECT_FALSE(painter->InputEnabled) << "prepared with its input off";
    EXPECT_NEAR(reader->GiveProgress(), 1.0f, 1e-6) << "a paint-on surface starts hidden";
    press();
    EXPECT_TRUE(painter->InputEnabled && manager->InputEnabled) << "the press arms it";
    EXPECT_NEAR(painter->BrushScale.x, 0.6f, 1e-6);
    release();
    EXPECT_FALSE(painter->InputEnabled || manager->InputEnabled || painter->IsScratching);
    game->stepSeconds(0.3);
  }
}

// Both ways of preparing leave a paint-on surface hidden and a scrub-off one shown, and not
// before the delay (a painter clears its mask on its first frame).
TEST_F(ScratchWrapperTest, TheSurfaceIsPreparedForItsModeAfterTheDelay) {
  struct Case {
    ScratchWrapper::Settings settings;
    Mode mode;
    float shown;
  } cases[] = {
      {firstVariant(), Mode::Restore, 1.0f},
      {firstVariant(), Mode::Erase, 0.0f},
      {thirdVariant(), Mode::Restore, 1.0f},
      {thirdVariant(), Mode::Erase, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.settings.setupDelay) +
                 (c.mode == Mode::Erase ? " erase" : " restore"));
    if (&c != cases) SetUp();
    wrapper->use(c.settings);
    wrapper->mode = c.mode;
    coat->setActive(true);
    auto* picture = find("Picture")->getComponent<SpriteRenderer>();
    game->stepSeconds(c.settings.setupDelay - 0.05);
    EXPECT_FALSE(wrapper->prepared());
    EXPECT_EQ(picture->enabled(), c.mode == Mode::Erase) << "a paint-on picture waits unseen";
    game->stepSeconds(0.1);
    EXPECT_TRUE(wrapper->prepared());
    EXPECT_TRUE(picture->enabled());
    EXPECT_EQ(painter->Mode(), c.mode);
    EXPECT_NEAR(reader->GiveProgress(), c.shown, 1e-6);
  }
}

// The tool's reset clears its completion flags, which wakes every poll its earlier presses left
// running: the surface still reports once, gives one heart, and the tool stays where the level
// parked it. Each variant resets the tool its own way.
TEST_F(ScratchWrapperTest, EachSurfaceCompletesOnceWithOneHeartAndTheToolStaysParked) {
  struct Case {
    const char* name;
    ScratchWrapper::Settings settings;
    Mode mode;
  } cases[] = {
      {"first, paint-on", firstVariant(), Mode::Restore},
      {"first, scrub-off", firstVariant(), Mode::Erase},
      {"second, paint-on", secondVariant(), Mode::Restore},
      {"third, scrub-off", thirdVariant(), Mode::Erase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) SetUp();
    wrapper->use(c.settings);
    wrapper->mode = c.mode;
    coat->setActive(true);
    game->stepSeconds(0.6);
    for (int i = 0; i < 3; ++i) {  // three presses: three polls
      press();
      game->stepSeconds(0.1);
      release();
      game->stepSeconds(0.3);
    }
    press();
    c.mode == Mode::Restore ? painter->ClearInstantly() : painter->FillInstantly();
    game->stepSeconds(0.3);
    EXPECT_EQ(wrapper->hearts, 1) << "the heart comes at the limit, while held";
    EXPECT_EQ(onComplete, 0) << "the step ends at the release";
    const size_t logBefore = Log::lines().size();
    release();
    EXPECT_EQ(onComplete, 1);
    int completeLines = 0;
    for (size_t i = logBefore; i < Log::lines().size(); ++i)
      completeLines += Log::lines()[i].text == "Complete";
    EXPECT_EQ(completeLines, c.settings.completeLogLine.empty() ? 0 : 1);
    EXPECT_TRUE(wrapper->isDone);
    EXPECT_FALSE(manager->gameObject().activeSelf());
    EXPECT_EQ(toolCollider()->enabled(), !c.settings.retireToolOnComplete);
    // The level parks the tool.
    game->stepSeconds(0.05);
    Tweens::kill(&tool->transform());
    const Vec3 parked{-10, -3.2f, 0};
    tool->transform().setPosition(parked);
    game->stepSeconds(2.0);
    EXPECT_EQ(onComplete, 1);
    EXPECT_EQ(wrapper->completions, 1);
    EXPECT_EQ(wrapper->hearts, 1);
    EXPECT_NEAR(tool->transform().position().x, parked.x, 1e-3)
        << "no late completion sent it home";
    EXPECT_FALSE(tool->isDone || tool->canCallComplete || tool->isProgDone);
    EXPECT_FALSE(tool->canDrag);
    EXPECT_TRUE(tool->canReturn);
    EXPECT_EQ(toolCollider()->enabled(), c.settings.colliderOnAtReset);
    wrapper->CompleteScratching();
    wrapper->StepDoneHeart();
    EXPECT_EQ(onComplete, 1);
    EXPECT_EQ(wrapper->hearts, 1);
  }
}

// The tool lies on its surface for a second: the sound and haptic every 0.45 s only while it is
// held and play runs (a tool the time-out left there stays silent), none once the surface is
// done; the subclass hears of every frame of contact.
TEST_F(ScratchWrapperTest, TheContactSoundPlaysOnlyWhileTheToolIsHeldAndPlayRuns) {
  struct Case {
    const char* name;
    bool held, paused, done;
    int sounds;
  } cases[] = {
      {"held", true, false, false, 3},
      {"resting", false, false, false, 0},
      {"held under the time-out's offer", true, true, false, 0},
      {"held on a finished surface", true, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) SetUp();
    coat->setActive(true);
    game->stepSeconds(0.4);
    tool->canDrag = false;  // it stays where it is put
    tool->transform().setPosition({0, 0, 0});
    tool->isDragging = c.held;
    wrapper->isDone = c.done;
    gm->isPaused = c.paused;
    game->step();
    AudioSystem::get().clearLog();
    const int contactsBefore = wrapper->contacts;
    game->stepSeconds(1.0);
    int sounds = 0;
    for (const AudioLogEntry& e : AudioSystem::get().log())
      sounds += e.kind == AudioLogEntry::Kind::Play && e.clip == "audio/tick.wav";
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_GT(wrapper->contacts - contactsBefore, 40);
    EXPECT_EQ(wrapper->dueContacts > 0, !c.done);
    gm->isPaused = false;
    tool->isDragging = false;
  }
}

// The surface's own template checks: each fault of the scene named once, none when it is right.
TEST_F(ScratchWrapperTest, ItsTemplateChecksNameWhatTheSurfaceCannotDoWithout) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* problem;
  } cases[] = {
      {"as shipped", [] {}, nullptr},
      {"the tool does not report to it", [this] { tool->OnScratchComplete.bindings.clear(); },
       "OnScratchComplete"},
      {"its manager on from the start", [this] { manager->gameObject().setActive(true); },
       "switched off"},
      {"no reader", [this] { wrapper->eraseProgress = nullptr; }, "eraseProgress"},
      {"no tool", [this] { wrapper->Tool = nullptr; }, "Tool"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) SetUp();
    c.spoil();
    std::vector<std::string> problems;
    wrapper->validate(problems);
    if (!c.problem) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
  }
}

// One tap raises OnClick: a press while paused is lost and the target stays tappable, a second
// tap raises nothing, a second finger down does not stop it.
TEST_F(ScratchWrapperTest, AClickActionTakesOneTapUnpausedWithAnyNumberOfFingers) {
  GameObject* button = find("Button");
  auto* tap = button->getComponent<OnClickAction>();
  ASSERT_TRUE(tap);
  int clicks = 0;
  tap->OnClick.addListener([&] { ++clicks; });
  const Vec3 at = button->transform().position();
  gm->isPaused = true;
  game->tap(at);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(tap->isClicked);
  gm->isPaused = false;
  // With multi-touch on the engine passes a press made with two fingers down to the tap.
  Input::get().multiTouchEnabled = true;
  Input::get().queue({PointerEvent::Type::Down, {100, 100}, 1});
  game->step();
  game->tap(at);
  Input::get().queue({PointerEvent::Type::Up, {100, 100}, 1});
  game->step();
  Input::get().multiTouchEnabled = false;
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(tap->isClicked);
  game->tap(at);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
