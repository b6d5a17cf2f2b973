/*
 * Stands in for the SDL render and texture functions and tallies what passes through them. Each
 * wrapper finds the real function once through BENCH_REAL, updates the shared counters, then
 * forwards its arguments and returns SDL's result unchanged. Draws also go through drew, and clip
 * or target changes through breakBatch, and together these work out the batch figure. A
 * measurement starts with resetSdlCalls and reads sdlCalls afterwards, while the tally of held
 * textures runs on across resets.
 */
#include "SdlCallCounts.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

// Plain globals without a lock, so the figures hold only while rendering calls come from one
// thread at a time.
SdlCallCounts counts;
HeldTextures held;
// What the next draw would batch with: its texture, or none for a fill; reset by a clip or
// target change.
SDL_Texture* batchTexture = nullptr;
bool batchOpen = false;

// Copies with textures A, A, B and then two fills give three batches: A opens one, B and the first
// fill each differ from the draw before, and the rest join.
void drew(SDL_Texture* t) {
  if (!batchOpen || t != batchTexture) ++counts.batches;
  batchTexture = t;
  batchOpen = true;
}

// Leaves batchTexture as it is: with batchOpen false, the next draw counts as a new batch even
// with the same texture.
void breakBatch() {
  batchOpen = false;
}

// Counts four bytes a pixel whatever the texture's format; a null rect means the whole texture. A
// 10 x 20 rect gives 800. Widening before the multiplication keeps large sizes from overflowing
// int.
int64_t bytesOf(SDL_Texture* t, const SDL_Rect* rect) {
  if (rect) return int64_t(rect->w) * rect->h * 4;
  int w = 0, h = 0;
  if (SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return 0;
  return int64_t(w) * h * 4;
}

template <typename F>
F real(const char* name) {
  // RTLD_NEXT searches past this program's own definition; a lookup that found the wrapper again
  // would recurse without end.
  void* f = dlsym(RTLD_NEXT, name);
  if (!f) {
    std::fprintf(stderr, "bench: SDL's %s is not found (%s)\n", name, dlerror());
    std::abort();
  }
  return reinterpret_cast<F>(f);
}

}  // namespace

// Hands out the live counters, so a kept reference shows zeros after a reset; read the figures
// first.
SdlCallCounts& sdlCalls() {
  return counts;
}

// Returns a copy, so a caller can keep one as a baseline and subtract it later.
HeldTextures heldTextures() {
  return held;
}

void resetSdlCalls() {
  counts = {};
  breakBatch();
}

}  // namespace bench

using bench::breakBatch;
using bench::bytesOf;
using bench::counts;
using bench::drew;
using bench::held;

// Each passes the call on to SDL's own function of the same name.
#define BENCH_REAL(name) static const auto realFn = bench::real<decltype(&::name)>(#name)

extern "C" {

int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst) {
  BENCH_REAL(SDL_RenderCopy);
  ++counts.copies;
  drew(t);
  return realFn(r, t, src, dst);
}

int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
  BENCH_REAL(SDL_RenderCopyF);
  ++counts.copies;
  drew(t);
  return realFn(r, t, src, dst);
}

int SDL_RenderCopyEx(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst,
                     const double angle, const SDL_Point* centre, const SDL_RendererFlip flip) {
  BENCH_REAL(SDL_RenderCopyEx);
  ++counts.copies;
  drew(t);
  return realFn(r, t, src, dst, angle, centre, flip);
}

int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst,
                      const double angle, const SDL_FPoint* centre, const SDL_RendererFlip flip) {
  BENCH_REAL(SDL_RenderCopyExF);
  ++counts.copies;
  drew(t);
  return realFn(r, t, src, dst, angle, centre, flip);
}

int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* vertices, int numVertices,
                       const int* indices, int numIndices) {
  BENCH_REAL(SDL_RenderGeometry);
  ++counts.triangleLists;
  drew(t);
  return realFn(r, t, vertices, numVertices, indices, numIndices);
}

int SDL_RenderClear(SDL_Renderer* r) {
  BENCH_REAL(SDL_RenderClear);
  ++counts.fills;
  drew(nullptr);
  return realFn(r);
}

int SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
  BENCH_REAL(SDL_RenderFillRect);
  ++counts.fills;
  drew(nullptr);
  return realFn(r, rect);
}

int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
  BENCH_REAL(SDL_RenderFillRectF);
  ++counts.fills;
  drew(nullptr);
  return realFn(r, rect);
}

int SDL_RenderFillRects(SDL_Renderer* r, const SDL_Rect* rects, int count) {
  BENCH_REAL(SDL_RenderFillRects);
  // Five rectangles add five fills but at most one batch, as they arrive in one call.
  counts.fills += count;
  drew(nullptr);
  return realFn(r, rects, count);
}

int SDL_RenderFillRectsF(SDL_Renderer* r, const SDL_FRect* rects, int count) {
  BENCH_REAL(SDL_RenderFillRectsF);
  counts.fills += count;
  drew(nullptr);
  return realFn(r, rects, count);
}

int SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
  BENCH_REAL(SDL_RenderSetClipRect);
  ++counts.clipChanges;
  breakBatch();
  return realFn(r, rect);
}

int SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
  BENCH_REAL(SDL_SetRenderTarget);
  ++counts.targetSwitches;
  breakBatch();
  return realFn(r, t);
}

int SDL_UpdateTexture(SDL_Texture* t, const SDL_Rect* rect, const void* pixels, int pitch) {
  BENCH_REAL(SDL_UpdateTexture);
  ++counts.uploads;
  counts.uploadedBytes += bytesOf(t, rect);
  return realFn(t, rect, pixels, pitch);
}

int SDL_LockTexture(SDL_Texture* t, const SDL_Rect* rect, void** pixels, int* pitch) {
  BENCH_REAL(SDL_LockTexture);
  ++counts.uploads;
  counts.uploadedBytes += bytesOf(t, rect);
  return realFn(t, rect, pixels, pitch);
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* r, Uint32 format, int access, int w, int h) {
  BENCH_REAL(SDL_CreateTexture);
  ++counts.texturesMade;
  // Taken from the requested size before the call, so a texture SDL refuses still shows here.
  counts.largestSide = std::max<int64_t>({counts.largestSide, w, h});
  SDL_Texture* t = realFn(r, format, access, w, h);
  if (t) {
    ++held.count;
    held.bytes += bytesOf(t, nullptr);
  }
  return t;
}

SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* r, SDL_Surface* s) {
  BENCH_REAL(SDL_CreateTextureFromSurface);
  ++counts.texturesMade;
  // A null surface has no size to read; the call still goes to SDL, which reports the error.
  if (s) {
    counts.madeBytes += int64_t(s->w) * s->h * 4;
    counts.largestSide = std::max<int64_t>({counts.largestSide, s->w, s->h});
  }
  SDL_Texture* t = realFn(r, s);
  if (t) {
    ++held.count;
    held.bytes += bytesOf(t, nullptr);
  }
  return t;
}

void SDL_DestroyTexture(SDL_Texture* t) {
  BENCH_REAL(SDL_DestroyTexture);
  if (t) {
    ++counts.texturesDestroyed;
    --held.count;
    // The size must be queried before the real call frees the texture. It is the same measure that
    // was added at creation, so the two cancel out.
    held.bytes -= bytesOf(t, nullptr);
  }
  realFn(t);
}

int SDL_RenderReadPixels(SDL_Renderer* r, const SDL_Rect* rect, Uint32 format, void* pixels,
                         int pitch) {
  BENCH_REAL(SDL_RenderReadPixels);
  ++counts.readBacks;
  return realFn(r, rect, format, pixels, pitch);
}

}  // extern "C"
