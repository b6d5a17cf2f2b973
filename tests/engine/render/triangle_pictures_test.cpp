// Textured triangles drawn on the software renderer from a picture made once must give the very
// frame SDL's own triangle drawing gives, and be left to SDL wherever that cannot be promised.
#include "engine/render/TrianglePictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/SoftwareOutput.h"
#include "engine/render/SoftwareTarget.h"

namespace engine {
namespace {

using test::SoftwareOutput;
// Short names for the output size; shapes are placed against it to lie inside the output or reach
// past its edge.
constexpr int kW = test::kOutputW, kH = test::kOutputH;

// The vertices form a plain list, three to a triangle with no index array. The name is only for
// failure messages.
struct Shape {
  std::vector<SDL_Vertex> verts;
  std::string name;
};

// A quad as the UI draws an image: corners from the lower left, counter-clockwise on the
// canvas, the texture's rows top first.
Shape quad(float x, float y, float w, float h, SDL_FRect tex, SDL_Color col) {
  // Rows grow downward on the output, so the lower corners take y + h and the bottom of the
  // texture rectangle. The two triangles, a b c and a c d, share the diagonal from a to c.
  auto v = [&](float px, float py, float u, float t) {
    SDL_Vertex vx;
    vx.position = {px, py};
    vx.color = col;
    vx.tex_coord = {u, t};
    return vx;
  };
  SDL_Vertex a = v(x, y + h, tex.x, tex.y + tex.h),
             b = v(x + w, y + h, tex.x + tex.w, tex.y + tex.h),
             c = v(x + w, y, tex.x + tex.w, tex.y), d = v(x, y, tex.x, tex.y);
  return {{a, b, c, a, c, d},
          "quad " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
              std::to_string(h) + " alpha " + std::to_string(col.a)};
}

using TrianglePicturesTest = test::NoisyPictureTest;

TEST_F(TrianglePicturesTest, DrawsTheFramesSdlDrawsFromTheSecondFrameOn) {
  // The fixed seed gives the same shapes on every run, so a failing shape can be found again by
  // its name.
  std::mt19937 rng(17);
  auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  std::vector<Shape> shapes;
  for (int i = 0; i < 120; ++i) {
    const float w = uni(1, 190), h = uni(1, 150);
    // Quads are kept a hair inside the output, since one that reaches past an edge is left to SDL
    // and would never come from a picture.
    float x = uni(0.01f, kW - w - 0.01f), y = uni(0.01f, kH - h - 0.01f);
    if (i % 9 == 0) x = std::floor(x), y = std::floor(y);  // on whole pixels
    // Odd shapes show the whole texture; even ones show a part starting 3 of 48 columns and 2 of
    // 40 rows in.
    const SDL_FRect tex = i % 2 ? SDL_FRect{0, 0, 1, 1} : SDL_FRect{3 / 48.f, 2 / 40.f, 0.7f, 0.6f};
    const SDL_Color col = i % 3 == 0   ? SDL_Color{200, 170, 255, 128}
                          : i % 5 == 0 ? SDL_Color{255, 255, 255, 40}
                                       : SDL_Color{255, 255, 255, 255};
    shapes.push_back(quad(x, y, w, h, tex, col));
  }
  // A fan, as a radial fill draws.
  Shape fan{{}, "fan"};
  // Twelve steps of half a radian make 6 radians, a little short of the full 6.28, so the fan
  // stays open like a partly filled dial. Neighbouring triangles share an edge, where a pixel
  // drawn twice or missed would show.
  for (int k = 0; k < 12; ++k) {
    auto at = [&](int j) {
      const float t = 0.5f * float(j);
      SDL_Vertex v;
      v.position = {100 + 60 * std::cos(t), 80 + 60 * std::sin(t)};
      v.color = {255, 255, 255, 255};
      v.tex_coord = {0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)};
      return v;
    };
    SDL_Vertex centre{{100, 80}, {255, 255, 255, 255}, {0.5f, 0.5f}};
    fan.verts.insert(fan.verts.end(), {centre, at(k), at(k + 1)});
  }
  shapes.push_back(fan);

  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    // The second argument says whether the output's surface is made known. Only the fast output
    // needs that; the other is the plain SDL reference.
    SoftwareOutput sdl(picture_, false), fast(picture_, true);
    // The first frame only asks, the second is the first drawn from a picture, and the third draws
    // from it again.
    for (int frame = 1; frame <= 3; ++frame) {
      sdl.startFrame(*background_);
      fast.startFrame(*background_);
      SDL_RenderGeometry(sdl.renderer, sdl.texture, s.verts.data(), int(s.verts.size()), nullptr,
                         0);
      const bool fromPicture =
          TrianglePictures::get().draw(fast.renderer, fast.texture, 7, s.verts, uint64_t(frame));
      if (!fromPicture) {
        // A false result leaves the drawing to the caller. Had draw already put something down,
        // the translucent shapes would be blended twice here and the frames would differ.
        SDL_RenderGeometry(fast.renderer, fast.texture, s.verts.data(), int(s.verts.size()),
                           nullptr, 0);
      }
      SDL_RenderPresent(sdl.renderer);
      SDL_RenderPresent(fast.renderer);
      EXPECT_EQ(fromPicture, frame > 1) << "frame " << frame;
      ASSERT_TRUE(fast.same(sdl)) << "frame " << frame;
    }
  }
}

TEST_F(TrianglePicturesTest, LeavesToSdlWhatItCannotDrawAsSdlDoes) {
  const SDL_FRect whole{0, 0, 1, 1};
  const SDL_Color white{255, 255, 255, 255};
  const Shape inside = quad(20.5f, 10.25f, 100, 90, whole, white);
  struct Case {
    std::string name;
    Shape shape;
    bool told = true;  // the output's surface known
    // Does nothing by default, so a case only names the state it changes.
    std::function<void(SoftwareOutput&)> setUp = [](SoftwareOutput&) {};
  };
  const std::vector<Case> cases = {
      {"reaching past the left edge", quad(-3.5f, 10, 60, 40, whole, white)},
      {"reaching past the bottom edge", quad(30, 140.5f, 60, 40, whole, white)},
      {"cut by the clip", inside, true,
       [](SoftwareOutput& o) {
         // The shape runs from x 20.5 to 120.5, so a clip ending at 100 cuts it although it fits
         // the output.
         SDL_Rect clip{0, 0, 100, kH};
         SDL_RenderSetClipRect(o.renderer, &clip);
       }},
      {"on a software renderer whose surface is not known", inside, false},
      {"with a texture drawn without blending", inside, true,
       [](SoftwareOutput& o) { SDL_SetTextureBlendMode(o.texture, SDL_BLENDMODE_NONE); }},
      {"scaled by the renderer", inside, true,
       [](SoftwareOutput& o) { SDL_RenderSetScale(o.renderer, 2, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareOutput out(picture_, c.told);
    c.setUp(out);
    // Any shape is refused on its first frame, so the second and third are what show that the case
    // itself is refused.
    for (int frame = 1; frame <= 3; ++frame) {
      EXPECT_FALSE(
          TrianglePictures::get().draw(out.renderer, out.texture, 7, c.shape.verts, frame));
    }
  }
  // Into a texture rather than the output.
  SoftwareOutput out(picture_, true);
  // The target has the output's size, leaving the redirected drawing as the only difference from a
  // shape that would be accepted.
  SDL_Texture* target =
      SDL_CreateTexture(out.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH);
  ASSERT_EQ(SDL_SetRenderTarget(out.renderer, target), 0);
  for (int frame = 1; frame <= 3; ++frame)
    EXPECT_FALSE(TrianglePictures::get().draw(out.renderer, out.texture, 7, inside.verts, frame));
  // The output is made the target again before the texture is destroyed, so the renderer is not
  // left pointing at it.
  SDL_SetRenderTarget(out.renderer, nullptr);
  SDL_DestroyTexture(target);
}

TEST_F(TrianglePicturesTest, APictureIsMadeOnlyForTrianglesAskedForTwoFramesInARow) {
  SoftwareOutput out(picture_, true);
  const SDL_FRect whole{0, 0, 1, 1};
  // Moving a little every frame (a panel sliding in): never drawn from a picture.
  for (int frame = 1; frame <= 5; ++frame) {
    // Half a pixel a frame is enough to count as different triangles, so no two frames in a row
    // ask for the same thing.
    const Shape s = quad(10 + frame * 0.5f, 20, 80, 60, whole, {255, 255, 255, 255});
    EXPECT_FALSE(TrianglePictures::get().draw(out.renderer, out.texture, 9, s.verts, frame));
  }
  // Still: from the second frame on; another picture key is other pixels.
  const Shape still = quad(40, 20, 80, 60, whole, {255, 255, 255, 255});
  EXPECT_FALSE(TrianglePictures::get().draw(out.renderer, out.texture, 9, still.verts, 6));
  EXPECT_TRUE(TrianglePictures::get().draw(out.renderer, out.texture, 9, still.verts, 7));
  // Same vertices and same texture, but key 10 has not been asked for before, so it starts its own
  // count.
  EXPECT_FALSE(TrianglePictures::get().draw(out.renderer, out.texture, 10, still.verts, 8));
  // Once made it is drawn from whenever asked. A forgotten picture is made anew.
  EXPECT_TRUE(TrianglePictures::get().draw(out.renderer, out.texture, 9, still.verts, 10));
  const size_t before = TrianglePictures::get().size();
  TrianglePictures::get().forget(9);
  EXPECT_LT(TrianglePictures::get().size(), before);
  // Forgetting also drops the record of earlier asks. Frame 10 asked for these triangles, but
  // frame 11 counts as a first ask again.
  EXPECT_FALSE(TrianglePictures::get().draw(out.renderer, out.texture, 9, still.verts, 11));
  EXPECT_TRUE(TrianglePictures::get().draw(out.renderer, out.texture, 9, still.verts, 12));
  // Not asked for a few seconds: dropped.
  TrianglePictures::get().endFrame(600);
  // The last ask was at frame 12, so by the end of frame 600 the picture has gone unused for 588
  // frames and asking starts over.
  EXPECT_FALSE(TrianglePictures::get().draw(out.renderer, out.texture, 9, still.verts, 601));
}

}  // namespace
}  // namespace engine
