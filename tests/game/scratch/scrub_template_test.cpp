// A whole scrub step from a template, driven by pointer input alone: the player picks up the
// sponge, scrubs the stain row by row and lets go; the step completes once and the stain fades.
// Screenshots of before, halfway, scrubbed (still held) and after go to the system's temporary
// folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "engine/render/RenderSystem.h"
#include "game/scratch/PaintDragNew.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce;

namespace {

// Stands in for a level's step-done method, bound to the tool's OnScratchComplete.
class ScratchStepRecorder : public Component {
  SPRUCE_COMPONENT(ScratchStepRecorder, Component)
 public:
  int done = 0;
  void StepDone() { ++done; }
};
SPRUCE_REGISTER(ScratchStepRecorder, m("StepDone", &ScratchStepRecorder::StepDone);)

std::string shot(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("spruce_scratch_" + name + ".png")).string();
}

class ScrubTemplateTest : public test::EngineTest {};

TEST_F(ScrubTemplateTest, TheSpongeScrubsTheStainCleanAndTheStepCompletesOnce) {
  GameObject* scene = Templates::instantiateOne(*world, "scratch/ScrubStain");
  ASSERT_TRUE(scene) << "the template did not load";
  step();
  GameObject* stain = scene->find("Stain");
  GameObject* sponge = scene->find("Sponge");
  ASSERT_TRUE(stain && sponge);
  auto* painter = stain->getComponent<Rubsheet>();
  auto* reader = stain->getComponent<EraseProgress>();
  auto* sprite = stain->getComponent<SpriteRenderer>();
  auto* tool = sponge->getComponent<PaintDragNew>();
  auto* loop = sponge->getComponent<AudioSource>();
  auto* recorder = scene->find("Step recorder")->getComponent<ScratchStepRecorder>();
  ASSERT_TRUE(painter && reader && sprite && tool && loop && recorder);
  ASSERT_TRUE(painter->RenderTexture());
  EXPECT_EQ(painter->RenderTexture()->width(), 300);
  EXPECT_EQ(painter->RenderTexture()->height(), 220);
  // Only the stain's opaque blobs count, not the transparent corners of its picture.
  EXPECT_LT(painter->RenderTexture()->countedTexels(), 300u * 220u * 9 / 10);
  EXPECT_EQ(reader->GiveProgress(), 0.0f);
  EXPECT_TRUE(RenderSystem::savePng(*world, shot("before"), 540, 960));

  // The tip sits 0.1 below the sponge's centre, and the sponge is picked up by its centre.
  test::Finger pointer(*world);
  Vec3 finger = sponge->transform().position();
  pointer.press(finger);
  ASSERT_TRUE(tool->isDragging);
  auto glide = [&](Vec3 to) {
    const float stepLength = 0.08f;
    while (Vec3::distance(finger, to) > 1e-4f) {
      Vec3 d = to - finger;
      float len = Vec3::distance(finger, to);
      finger = len <= stepLength ? to : finger + d * (stepLength / len);
      pointer.move(finger);
    }
  };
  // Rows across the stain (x -1.5 .. 1.5, y -0.5 .. 1.7), the tip 0.1 below the finger.
  const float rows[] = {-0.4f, -0.15f, 0.1f, 0.35f, 0.6f, 0.85f, 1.1f, 1.35f, 1.6f};
  bool right = false;
  int row = 0;
  for (float y : rows) {
    glide({right ? 1.6f : -1.6f, y + 0.1f, 0});
    glide({right ? -1.6f : 1.6f, y + 0.1f, 0});
    right = !right;
    EXPECT_TRUE(loop->isPlaying());
    if (++row == 4) {
      EXPECT_TRUE(RenderSystem::savePng(*world, shot("halfway"), 540, 960));
      EXPECT_GT(reader->GiveProgress(), 0.2f);
      EXPECT_EQ(recorder->done, 0);
    }
  }
  EXPECT_TRUE(RenderSystem::savePng(*world, shot("scrubbed"), 540, 960));
  // Scrubbed past the limit while held: armed, the stain already fading, not yet complete.
  stepSeconds(0.25);
  EXPECT_GE(reader->GiveProgress(), 0.8f);
  EXPECT_TRUE(tool->canCallComplete);
  EXPECT_EQ(recorder->done, 0);
  EXPECT_LT(sprite->color().a, 1.0f);

  pointer.release(finger);
  EXPECT_EQ(recorder->done, 1);
  EXPECT_TRUE(tool->isDone);
  EXPECT_FALSE(tool->isDragging);
  EXPECT_FALSE(loop->isPlaying());
  stepSeconds(1.2);
  EXPECT_EQ(sprite->color().a, 0.0f);
  EXPECT_NEAR(sponge->transform().position().x, 1.6f, 1e-4f);  // home again
  EXPECT_NEAR(sponge->transform().position().y, -3.2f, 1e-4f);

  // Pressing the finished sponge again does nothing, and the step never completes twice.
  pointer.press(sponge->transform().position());
  pointer.release(sponge->transform().position());
  stepSeconds(1.0);
  EXPECT_EQ(recorder->done, 1);
  EXPECT_TRUE(RenderSystem::savePng(*world, shot("after"), 540, 960));
}

}  // namespace
