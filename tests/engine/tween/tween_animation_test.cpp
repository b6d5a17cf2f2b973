// The tween-animation component: a tween set up in a template, restarted from where its target
// stood before the first play, killed where it is, and its settings read by name.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/Template.h"
#include "engine/tween/TweenAnimation.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// The fixture builds an object with one animation component, set up through its public fields in
// the way a template would fill them.
class TweenAnimationTest : public spruce::test::EngineTest {
 protected:
  // This hides the base class's function of the same name, so the call inside has to be qualified
  // to reach it. The ease is set to Linear so that the tests can work out a halfway value as a
  // plain fraction of the end value.
  TweenAnimation* make(TweenAnimation::Kind kind, Vec3 end, float duration) {
    GameObject* go = EngineTest::make("thing");
    auto* a = go->addComponent<TweenAnimation>();
    a->animation = kind;
    a->endValue = end;
    a->duration = duration;
    a->ease = Ease::Linear;
    return a;
  }
};

TEST_F(TweenAnimationTest, ARestartPlaysFromTheRestingPoseAndAKillStopsWhereItIs) {
  TweenAnimation* a = make(TweenAnimation::Kind::LocalMove, {2, 0, 0}, 1.0f);
  Transform& t = a->transform();
  step();
  EXPECT_FALSE(a->isPlaying()) << "nothing plays until asked";
  a->restart();
  stepSeconds(0.5);
  // The move covers 2 units in 1 s, about 0.033 per frame, so the tolerance of 0.05 allows for one
  // frame more or less.
  EXPECT_NEAR(t.localPosition().x, 1.0f, 0.05f);
  a->kill();
  stepSeconds(0.5);
  EXPECT_NEAR(t.localPosition().x, 1.0f, 0.05f) << "killed where it was";
  EXPECT_FALSE(a->isPlaying());

  a->restart();
  // There is no step between the restart and this check: the pose is put back by the call itself,
  // not by the next frame.
  EXPECT_NEAR(t.localPosition().x, 0.0f, 1e-5f) << "a restart goes back to the rest pose";
  stepSeconds(0.5);
  a->restart();  // a restart while playing starts over, never from where it stood
  stepSeconds(0.25);
  // A quarter of the way from the rest pose at 0 to 2 is 0.5. Had the restart begun from where the
  // item stood, near 1, it would be at about 1.25.
  EXPECT_NEAR(t.localPosition().x, 0.5f, 0.05f);
  stepSeconds(1.0);
  EXPECT_NEAR(t.localPosition().x, 2.0f, 1e-4f);
  EXPECT_FALSE(a->isPlaying());
}

TEST_F(TweenAnimationTest, AShakeEndsWhereItStartedAndARestartDoesNotMoveWhatItDoesNotAnimate) {
  TweenAnimation* a = make(TweenAnimation::Kind::ShakeRotation, {}, 0.6f);
  a->strength = 20;
  Transform& t = a->transform();
  step();
  // The rest angle is 0 here, taken before the first play. The second restart comes in the middle
  // of a shake and has to return to this angle, not to the one it interrupts.
  a->restart();
  stepSeconds(0.3);
  EXPECT_GT(std::abs(t.localRotationZ()), 0.01f) << "it shakes";
  // The item is carried away meanwhile (a plug onto its drain): the next restart shakes it
  // there, turned back to its rest angle only.
  t.setLocalPosition({1, -1, 0});
  a->restart();
  // 0.7 s outlasts the 0.6 s shake, so the angle is back at rest, and the position set by hand is
  // still there.
  stepSeconds(0.7);
  EXPECT_NEAR(t.localRotationZ(), 0.0f, 1e-3f);
  EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(t.localPosition().y, -1.0f, 1e-5f);
}

TEST_F(TweenAnimationTest, LoopsEaseAndKindComeFromTheTemplateByName) {
  std::string why;
  auto tpl = Template::parse(R"({"objects": [{"id": "bottle", "components": [
      {"type": "TweenAnimation", "animation": "Scale", "endValue": [2, 2, 1], "duration": 0.5,
       "ease": "Linear", "loops": 2, "loopType": "Yoyo", "autoPlay": true}]}]})",
                             "bottle.json", &why);
  // The checks that stop the test guard the pointers used after them, and the parser's reason is
  // printed if the text is refused.
  ASSERT_TRUE(tpl) << why;
  EXPECT_TRUE(Templates::validate(*tpl).empty());
  GameObject* root = Templates::instantiateOne(*world, *tpl);
  ASSERT_TRUE(root);
  auto* a = world->find("bottle")->getComponent<TweenAnimation>();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->animation, TweenAnimation::Kind::Scale);
  EXPECT_EQ(a->ease, Ease::Linear);
  EXPECT_EQ(a->loopType, LoopType::Yoyo);
  // No restart is called: autoPlay in the template starts the tween. This step is its first frame,
  // after which the first loop takes the scale to 2 in 0.5 s and the yoyo loop takes it back to 1.
  step();
  stepSeconds(0.5);
  EXPECT_NEAR(a->transform().localScale().x, 2.0f, 0.05f) << "there";
  stepSeconds(0.5);
  EXPECT_NEAR(a->transform().localScale().x, 1.0f, 0.05f) << "and back";

  std::string bad = R"({"objects": [{"id": "b", "components": [
      {"type": "TweenAnimation", "animation": "Spin", "ease": "Wobbly", "duration": 0,
       "loops": 0}]}]})";
  std::vector<std::string> errors;
  auto broken = Template::parse(bad, "broken.json", &why);
  // A bad setting may be reported by the parser or by the validation, so the text of both is
  // gathered before searching. All four words must be found, which means that reporting stops at
  // no single error.
  if (broken) errors = Templates::validate(*broken);
  std::string all = why;
  for (auto& e : errors) all += "\n" + e;
  for (const char* what : {"Spin", "Wobbly", "duration", "loops"})
    EXPECT_NE(all.find(what), std::string::npos) << what << " in: " << all;
}

}  // namespace
