/*
 * Paints a brush into a mask that a sprite is drawn through, following a tool tip object. Init
 * measures the surface first, because the mask's size comes from that measurement, then builds the
 * input and the renderer. Each frame update lets the input read the pointer, then asks it for a
 * stamp. The input answers through events bound back to the painter, which passes holes straight
 * to the renderer and lines through a routine.
 */
#include "game/scratch/Rubsheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scratch/RubsheetInput.h"
#include "game/scratch/RubsheetRenderer.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Rubsheet, m("FillInstantly", &Rubsheet::FillInstantly);
                m("ClearInstantly", &Rubsheet::ClearInstantly);
                m("Clearcurrent", &Rubsheet::Clearcurrent); m("Clear", &Rubsheet::Clear);
                m("ResetRenderTexture", &Rubsheet::ResetRenderTexture);)

Rubsheet::Rubsheet() = default;
Rubsheet::~Rubsheet() = default;

void Rubsheet::fields(Fields& f) {
  Super::fields(f);
  f("MainCamera", MainCamera);
  f("Surface", Surface);
  f("RenderTextureQuality", RenderTextureQuality);
  f("Eraser", Eraser);
  f("BrushScale", BrushScale);
  f("ToolTip", ToolTip);
  f("InputEnabled", InputEnabled);
  f("IsScratching", IsScratching);
  f("canSpreadMask", canSpreadMask);
  f("shouldPaintHoles", shouldPaintHoles);
  f("Mode", mode_);
}

void Rubsheet::validate(std::vector<std::string>& problems) const {
  int q = static_cast<int>(RenderTextureQuality);
  if (q != 1 && q != 2 && q != 4)
    problems.push_back("RenderTextureQuality must be 1 (High), 2 (Medium) or 4 (Low), not " +
                       std::to_string(q));
  if (mode_ != ScratchMode::Erase && mode_ != ScratchMode::Restore)
    problems.push_back("Mode must be 0 (Erase) or 1 (Restore)");
}

std::shared_ptr<MaskTexture> Rubsheet::RenderTexture() const {
  return cardRenderer_ ? cardRenderer_->RenderTexture() : nullptr;
}

MaskTexture* Rubsheet::maskTexture() const {
  return cardRenderer_ ? cardRenderer_->RenderTexture().get() : nullptr;
}

const Sprite* Rubsheet::surfacePicture() const {
  SpriteRenderer* sr = surfaceSpriteRenderer_.get();
  return sr ? sr->sprite().get() : nullptr;
}

void Rubsheet::start() {
  Init();
  FillInstantly();
}

void Rubsheet::Init() {
  GetScratchBounds();
  InitVariables();
}

void Rubsheet::GetScratchBounds() {
  Transform* surface = Surface.get();
  SpriteRenderer* sr = surface ? surface->getComponent<SpriteRenderer>() : nullptr;
  surfaceSpriteRenderer_ = sr;
  if (!sr || !sr->sprite()) {
    // With both sizes zero, GetScratchPosition answers far outside the surface, so nothing is
    // painted. Init still goes on to build the input and the renderer.
    imageSize_ = boundsSize_ = {};
    Log::error("Rubsheet on " + gameObject().name +
               ": Can't find Renderer or RectTransform Component! (its Surface needs a sprite "
               "renderer with a sprite)");
    return;
  }
  imageSize_ = sr->sprite()->pictureSize();
  Rect b = sr->worldBounds(surface->localToWorld());
  boundsSize_ = {b.w, b.h};
}

void Rubsheet::InitVariables() {
  cardInput_ = std::make_unique<RubsheetInput>(*this);
  cardInput_->OnScratch = [this](Vec2 p) { return GetScratchPosition(p); };
  cardInput_->OnScratchStart.assign([this] { OnScratchStart(); });
  cardInput_->OnScratchHole.assign([this](Vec2 p) { OnScratchHole(p); });
  cardInput_->OnScratchLine.assign([this](Vec2 a, Vec2 b) { OnScratchLine(a, b); });
  createRenderer();
}

void Rubsheet::createRenderer() {
  cardRenderer_ = std::make_unique<RubsheetRenderer>(*this, imageSize_);
  cardRenderer_->CreateRenderTexture();
  // The sprite renderer holds the mask itself, so each new renderer has to hand over its own;
  // otherwise the sprite would keep showing the old mask after ResetRenderTexture.
  if (SpriteRenderer* sr = surfaceSpriteRenderer_.get()) sr->setScratchMask(RenderTexture());
}

void Rubsheet::onDestroy() {
  SpriteRenderer* sr = surfaceSpriteRenderer_.get();
  // Takes the mask off only while it is still this painter's, so one set by another painter stays.
  // The comparison needs the renderer, hence the resets come after.
  if (sr && cardRenderer_ && sr->scratchMask() == cardRenderer_->RenderTexture())
    sr->setScratchMask(nullptr);
  cardRenderer_.reset();
  cardInput_.reset();
}

void Rubsheet::FillInstantly() {
  if (!cardRenderer_) return;
  cardRenderer_->FillRenderTextureWithColor(255);
  cardRenderer_->IsScratched = true;
}

void Rubsheet::ClearInstantly() {
  if (!cardRenderer_) return;
  cardRenderer_->FillRenderTextureWithColor(0);
  cardRenderer_->IsScratched = true;
}

void Rubsheet::Clear() {
  isFirstFrame = true;
  if (cardRenderer_) cardRenderer_->IsScratched = true;
}

void Rubsheet::ResetRenderTexture() {
  if (!cardInput_) return;  // not started yet: start makes the mask
  createRenderer();
  isFirstFrame = true;
  cardRenderer_->IsScratched = true;
}

void Rubsheet::update() {
  const std::uint64_t frame = Time::frameCount();
  // A second call within one frame does nothing, so a stroke is not advanced or stamped twice.
  // lastFrameId_ starts at the largest 64-bit value, which lets frame 0 through.
  if (lastFrameId_ == frame) return;
  lastFrameId_ = frame;
  if (isFirstFrame) {
    if (!cardRenderer_) {
      Init();
      return;
    }
    cardRenderer_->FillRenderTextureWithColor(0);
    isFirstFrame = false;
  }
  // The input runs before IsScratching is read, so a press paints in its own frame and a release
  // stops the painting in its own frame.
  if (InputEnabled && cardInput_) cardInput_->Update();
  if (IsScratching && cardInput_) {
    if (shouldPaintHoles)
      cardInput_->ScratchHoleAtTip(Input::get().position());
    else
      cardInput_->Scratch();
  } else if (cardRenderer_) {
    cardRenderer_->IsScratched = false;
  }
}

Vec2 Rubsheet::GetScratchPosition(Vec2) const {
  // Far outside any surface: stamps there are skipped.
  constexpr Vec2 kNowhere{-1e9f, -1e9f};
  GameObject* tip = ToolTip.get();
  Transform* surface = Surface.get();
  if (!tip || !surface) {
    if (!toolTipMissingLogged_)
      Log::warning("Rubsheet on " + gameObject().name +
                   (tip ? ": has no Surface" : ": has no ToolTip") + "; it paints nothing");
    toolTipMissingLogged_ = true;
    return kNowhere;
  }
  if (!(boundsSize_.x > 0) || !(boundsSize_.y > 0)) return kNowhere;
  // The surface's own axes remove its position and rotation; the scale then brings the result back
  // to world units, and half the bounds moves the origin from the centre to the lower-left corner.
  // Example: bounds 4 x 2, picture 400 x 200, scale 1 and a tip at local (1, -0.5) give x = (1 +
  // 2) * 400 / 4 = 300 and y = (-0.5 + 1) * 200 / 2 = 50.
  Vec3 local = surface->inverseTransformPoint(tip->transform().position());
  Vec3 scale = surface->lossyScale();
  return {(local.x * scale.x + boundsSize_.x / 2) * imageSize_.x / boundsSize_.x,
          (local.y * scale.y + boundsSize_.y / 2) * imageSize_.y / boundsSize_.y};
}

void Rubsheet::OnScratchStart() {
  if (cardRenderer_) cardRenderer_->IsScratched = false;
}

void Rubsheet::OnScratchHole(Vec2 position) {
  if (cardRenderer_) cardRenderer_->ScratchHoleAddition(position, 1.0f);
}

void Rubsheet::OnScratchLine(Vec2 start, Vec2 end) {
  startRoutine(FillingLine(start, end));
}

// The renderer is looked up again after each wait, so repeats still pending across
// ResetRenderTexture land in the new mask. The repeats of one line take 7 * 0.02 = 0.14 s, longer
// than a frame at usual rates, so the routines of successive lines overlap.
Routine Rubsheet::FillingLine(Vec2 start, Vec2 end) {
  co_await nextFrame();
  if (cardRenderer_) cardRenderer_->ScratchLineAddition(start, end, 1.0f);
  if (!canSpreadMask) co_return;
  for (float multiplier : kSpread) {
    co_await spreadWait_;
    if (cardRenderer_) cardRenderer_->ScratchLineAddition(start, end, multiplier);
  }
}

void Rubsheet::setBrush(BrushImage brush) {
  brush_ = std::move(brush);
  brushSize_ = {static_cast<float>(brush_.width()), static_cast<float>(brush_.height())};
  customBrush_ = true;
  brushBuilt_ = true;
}

const BrushImage& Rubsheet::brushImage() {
  // The cached brush holds until Eraser points to another picture. A brush from setBrush stays,
  // whatever Eraser becomes.
  if (customBrush_ || (brushBuilt_ && brushSource_ == Eraser)) return brush_;
  // Marked as built before anything can fail, so a missing or undrawable picture is logged once
  // and not at every stamp.
  brushBuilt_ = true;
  brushSource_ = Eraser;
  brush_ = {};
  brushSize_ = {};
  const std::string where = "Rubsheet on " + gameObject().name;
  if (!Eraser) {
    Log::error(where + ": has no brush picture (Eraser / EraseTexture); it cannot paint");
    return brush_;
  }
  brushSize_ = Eraser->pictureSize();
  if (const RasterImage* r = Eraser->raster(1.0f); r && r->width > 0 && r->height > 0) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(r->width) * r->height * 4);
    for (int y = 0; y < r->height; ++y)
      std::copy_n(r->pixels() + static_cast<std::size_t>(y) * r->pitch(), r->width * 4,
                  rgba.data() + static_cast<std::size_t>(y) * r->width * 4);
    brush_ = BrushImage::fromRgba(r->width, r->height, rgba);
  }
  if (brush_.empty()) {
    // Only the coverage is replaced: brushSize_ keeps the picture's size, so a 40 x 30 picture
    // gets a round brush of 40 pixels, stamped into a 40 x 30 rectangle.
    const int size = static_cast<int>(std::lround(std::max(brushSize_.x, brushSize_.y)));
    Log::warning(where + ": the brush picture " + Eraser->source() +
                 " could not be drawn; using a soft round brush of " + std::to_string(size) +
                 " pixels");
    brush_ = BrushImage::softRound(size);
  }
  return brush_;
}

Vec2 Rubsheet::brushSize() {
  // Called for its side effect: brushSize_ is up to date only once the brush for the current
  // Eraser has been built.
  brushImage();
  return brushSize_;
}

}  // namespace spruce
