// Sequences: tweens and callbacks on one timeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The toolbox kit's wobble: to -3 degrees, six swings to 3 and back, then home to 0, and only
// then may the kit be tapped again.
Sequence wobble(Transform* kit, bool& canOpen, int& calls) {
  // The length is 0.03 + 6 x 0.06 + 0.03 = 0.42 s. The swing starts from -3, where the first tween
  // ends, and an even number of yoyo passes brings it back to -3, so the last tween turns from -3
  // to 0. The callback sits at the end of the timeline. Both flags are captured by reference and
  // must outlive the sequence.
  return Tweens::sequence()
      .append(Tweens::localRotate(kit, -3, 0.03f))
      .append(Tweens::localRotate(kit, 3, 0.06f).setLoops(6, LoopType::Yoyo))
      .append(Tweens::localRotate(kit, 0, 0.03f))
      .appendCallback([&canOpen, &calls] {
        canOpen = true;
        ++calls;
      });
}

TEST_F(TweenTest, KitWobblePlaysItsStepsInTurnAndThenCallsBack) {
  Transform* kit = object("Kit");
  bool canOpen = false;
  int calls = 0;
  Sequence s = wobble(kit, canOpen, calls);
  // The length is known before the first frame runs, and it counts all six passes of the looped
  // child.
  EXPECT_NEAR(s.length(), 0.42f, 1e-6f);
  startFrame();
  float lowest = 0, highest = 0;
  for (int frame = 1; frame <= 25; ++frame) {  // 25 frames: 0.4167 s
    playTo(frame / 60.0);
    lowest = std::min(lowest, kit->localRotationZ());
    highest = std::max(highest, kit->localRotationZ());
  }
  // After 25 frames 0.4167 s have played, just short of 0.42 s, so the callback must still be
  // waiting. Frame 26 is at 0.4333 s and passes the end.
  EXPECT_FALSE(canOpen);
  EXPECT_GE(lowest, -3 - 1e-4f);
  EXPECT_LE(highest, 3 + 1e-4f);
  // Frames sample the swing and can miss a peak, so these two bounds ask for 2.5 degrees of the 3,
  // while the two above hold the swing within its limits.
  EXPECT_LT(lowest, -2.5f);
  EXPECT_GT(highest, 2.5f);
  playTo(26 / 60.0);
  EXPECT_TRUE(canOpen);
  EXPECT_EQ(kit->localRotationZ(), 0);
  EXPECT_FALSE(Tweens::isTweening(kit));
  // Playing on well past the end shows that the callback does not run a second time.
  playTo(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, SequencePlacesTweensByAppendJoinInsertAndInterval) {
  Transform* box = object("Box");
  int marks = 0, completed = 0;
  // An append starts at the current end, and a join starts together with the tween appended before
  // it. The insert and the callback sit at absolute times and leave the end where it is. The
  // delayed append begins at 0.5 + 0.15 + 0.1 = 0.75 s and lasts 0.25 s, which gives the length of
  // 1 s.
  Sequence s =
      Tweens::sequence()
          .append(Tweens::localMoveX(box, 1, 0.5f).setEase(Ease::Linear))  // 0 - 0.5
          .join(Tweens::scale(box, 2, 0.5f).setEase(Ease::Linear))         // 0 - 0.5
          .appendInterval(0.15f)                                           // to 0.65
          .append(
              Tweens::localMoveY(box, 1, 0.25f).setEase(Ease::Linear).setDelay(0.1f))  // 0.75 - 1
          .insert(0.1f, Tweens::localRotate(box, 90, 0.2f).setEase(Ease::Linear))
          .insertCallback(0.6f, [&] { ++marks; });
  s.onComplete([&] { ++completed; });
  EXPECT_NEAR(s.length(), 1.0f, 1e-6f);
  startFrame();
  // The inserted rotation has its place at 0.1 s, so nothing has turned in the starting frame.
  EXPECT_EQ(box->localRotationZ(), 0);
  playTo(0.25);
  EXPECT_NEAR(box->localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(box->localScale().x, 1.5f, 1e-4f);
  // At 0.25 s the rotation inserted at 0.1 s has played 0.15 of its 0.2 s, which is three quarters
  // of 90 degrees. Move and scale are halfway at the same moment.
  EXPECT_NEAR(box->localRotationZ(), 67.5f, 1e-3f);
  EXPECT_EQ(box->localPosition().y, 0);
  playTo(0.5);
  EXPECT_EQ(box->localPosition().x, 1);
  EXPECT_EQ(box->localScale().x, 2);
  EXPECT_EQ(box->localRotationZ(), 90);
  EXPECT_EQ(marks, 0);
  playTo(0.6);
  EXPECT_EQ(marks, 1);
  playTo(0.75);
  EXPECT_NEAR(box->localPosition().y, 0, 1e-4f);
  playTo(0.9);
  // The y move has played 0.9 - 0.75 = 0.15 s of its 0.25 s, hence 0.6.
  EXPECT_NEAR(box->localPosition().y, 0.6f, 1e-4f);
  EXPECT_EQ(completed, 0);
  playTo(1);
  EXPECT_EQ(box->localPosition().y, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(marks, 1);
  EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, KillingATargetInsideASequenceKillsTheSequence) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "completing" : "not completing");
    Transform* kit = object("Kit");
    bool canOpen = false;
    int calls = 0;
    Sequence s = wobble(kit, canOpen, calls);
    startFrame();
    playTo(0.1);
    EXPECT_TRUE(Tweens::isTweening(kit));
    float turned = kit->localRotationZ();
    // The count is 1 although three tweens in the sequence act on the kit: the sequence goes as a
    // whole and counts once.
    EXPECT_EQ(Tweens::kill(kit, complete), 1);
    EXPECT_FALSE(s.isActive());
    // Completing takes the timeline to its end, so the kit stands at 0 and the callback runs
    // during the kill. Without completing, the kit keeps the angle it had at 0.1 s and the
    // callback is never reached.
    EXPECT_EQ(calls, complete ? 1 : 0);
    EXPECT_EQ(kit->localRotationZ(), complete ? 0 : turned);
    playTo(1);
    EXPECT_EQ(calls, complete ? 1 : 0);
    EXPECT_EQ(kit->localRotationZ(), complete ? 0 : turned);
  }
}

TEST_F(TweenTest, RestartLoopsReplayTheTimeline) {
  Transform* box = object("Box", {2, 0, 0});
  int calls = 0, completed = 0;
  Tweens::sequence()
      .append(Tweens::localMoveX(box, 3, 0.5f).setEase(Ease::Linear))
      .appendCallback([&] { ++calls; })
      .setLoops(2)
      .onComplete([&] { ++completed; });
  startFrame();
  playTo(0.75);
  EXPECT_NEAR(box->localPosition().x, 2.5f, 1e-4f);  // the second pass replays from 2
  EXPECT_EQ(calls, 1);
  playTo(1);
  EXPECT_EQ(box->localPosition().x, 3);
  // The callback belongs to the timeline and runs once in each pass, while the completion belongs
  // to the whole sequence and runs once after the last pass.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ATweenPlayingOnItsOwnCannotJoinASequence) {
  Transform* box = object("Box");
  Tween alone = Tweens::localMoveX(box, 1, 1).setEase(Ease::Linear);
  startFrame();
  playTo(0.25);
  // The tween has already played for 0.25 s on its own, so the append is refused with a warning
  // and adds nothing to the length.
  Sequence s = Tweens::sequence().append(alone);
  EXPECT_TRUE(Log::contains("sequence", LogLevel::Warning));
  EXPECT_EQ(s.length(), 0);
  playTo(1);
  EXPECT_EQ(box->localPosition().x, 1);  // it went on by itself
}

}  // namespace
}  // namespace engine
