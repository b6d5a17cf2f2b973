#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

// Every curve, with its value halfway: a wrong constant, a swapped In/Out or a broken half of
// an InOut shows up here.
struct EaseCase {
  Ease ease;
  float half;
};

const std::vector<EaseCase> kEases = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsHalfwayValue) {
  ASSERT_EQ(kEases.size(), size_t(kEaseCount));
  for (const EaseCase& c : kEases) {
    SCOPED_TRACE(easeName(c.ease));
    EXPECT_EQ(ease(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(ease(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(ease(c.ease, 0.5f), c.half, 1e-5f);
    // Outside 0..1 the progress is held at the ends.
    EXPECT_EQ(ease(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(ease(c.ease, 1.5f), 1.0f);
  }
}

// In and Out are mirror images, InOut is point-symmetric about the middle: this holds at every
// t, not only at the points above.
TEST(Ease, InIsOutMirroredAndInOutIsSymmetric) {
  for (int family = 0; family < (kEaseCount - 1) / 3; ++family) {
    Ease in = Ease(1 + family * 3), out = Ease(2 + family * 3), inOut = Ease(3 + family * 3);
    SCOPED_TRACE(easeName(in));
    for (float t = 0.05f; t < 1.0f; t += 0.05f) {
      EXPECT_NEAR(ease(in, t), 1 - ease(out, 1 - t), 2e-5f) << "t=" << t;
      EXPECT_NEAR(ease(inOut, t), 1 - ease(inOut, 1 - t), 2e-5f) << "t=" << t;
    }
  }
}

TEST(Ease, BackOvershootsByATenth) {
  float most = 0, least = 0;
  for (int i = 0; i <= 1000; ++i) {
    float t = float(i) / 1000;
    most = std::max(most, ease(Ease::OutBack, t));
    least = std::min(least, ease(Ease::InBack, t));
  }
  EXPECT_NEAR(most, 1.1f, 1e-3f);
  EXPECT_NEAR(least, -0.1f, 1e-3f);
  EXPECT_FLOAT_EQ(kBackOvershoot, 1.70158f);
}

}  // namespace
}  // namespace engine
