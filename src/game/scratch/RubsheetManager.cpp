/*
 * Copies a scratch surface's settings into its painter once, in awake, and picks which display
 * object is active. The painter reads Surface, its sprite and the cut-off flag when it starts and
 * builds its mask, so they have to be in place by then. Later changes to Mode or EraseTextureScale
 * here do not reach the painter; SetEraseTexture and ResetRubsheet pass their change on.
 */
#include "game/scratch/RubsheetManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scratch/EraseProgress.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(RubsheetManager, m("ResetRubsheet", &RubsheetManager::ResetRubsheet);)

void RubsheetManager::fields(Fields& f) {
  Super::fields(f);
  f("MainCamera", MainCamera);
  f("RenderType", RenderType);
  f("ScratchSurfaceSprite", ScratchSurfaceSprite);
  f("ScratchSurfaceSpriteHasAlpha", ScratchSurfaceSpriteHasAlpha);
  f("MaskProgressCutOffValue", MaskProgressCutOffValue);
  f("EraseTexture", EraseTexture);
  f("EraseTextureScale", EraseTextureScale);
  f("InputEnabled", InputEnabled);
  f("Card", Card);
  f("Mode", Mode);
  f("Progress", Progress);
  f("MeshCard", MeshCard);
  f("SpriteCard", SpriteCard);
  f("ImageCard", ImageCard);
}

namespace {
void setActiveIfSet(const Ref<GameObject>& go, bool active) {
  if (GameObject* g = go.get()) g->setActive(active);
}
}  // namespace

void RubsheetManager::awake() {
  Rubsheet* card = Card.get();
  if (!card) {
    Log::error("RubsheetManager on " + gameObject().name + ": Rubsheet is null!");
    return;
  }
  // A camera or brush already set on the painter wins; the mode, brush scale and cut-off flag
  // below are overwritten regardless.
  if (!card->MainCamera) card->MainCamera = MainCamera ? MainCamera : Ref<Camera>(Camera::main());
  if (!card->hasBrush()) card->Eraser = EraseTexture;
  card->BrushScale = EraseTextureScale;
  card->setMode(Mode);
  card->cutOffProgress = ScratchSurfaceSpriteHasAlpha;

  const std::string where = "RubsheetManager on " + gameObject().name;
  Ref<GameObject> display;
  switch (RenderType) {
    case RubsheetRenderType::SpriteRenderer:
      setActiveIfSet(MeshCard, false);
      setActiveIfSet(SpriteCard, true);
      setActiveIfSet(ImageCard, false);
      display = SpriteCard;
      break;
    case RubsheetRenderType::MeshRenderer:
      setActiveIfSet(MeshCard, true);
      setActiveIfSet(SpriteCard, false);
      setActiveIfSet(ImageCard, false);
      display = MeshCard;
      break;
    case RubsheetRenderType::CanvasRenderer:
      setActiveIfSet(MeshCard, false);
      setActiveIfSet(SpriteCard, false);
      setActiveIfSet(ImageCard, true);
      // The painter still gets its Surface, but awake ends in this case, so ScratchSurfaceSprite
      // is neither applied nor filled in.
      if (GameObject* g = ImageCard.get()) card->Surface = &g->transform();
      Log::error(where + ": surfaces on UI images are not drawn; use RenderType 1 (sprite)");
      return;
    default:
      Log::error(where + ": unknown RenderType " + std::to_string(static_cast<int>(RenderType)));
      return;
  }
  GameObject* go = display.get();
  if (!go) {
    Log::error(where + ": the display object for RenderType " +
               std::to_string(static_cast<int>(RenderType)) + " is not set");
    return;
  }
  card->Surface = &go->transform();
  SpriteRenderer* sr = go->getComponent<SpriteRenderer>();
  if (!sr) {
    Log::error(where + ": " + go->name + " has no SpriteRenderer to show the surface");
    return;
  }
  // A picture set here replaces the display object's; with none set, the field takes over the one
  // the object already has, so afterwards both agree.
  if (ScratchSurfaceSprite)
    sr->setSprite(ScratchSurfaceSprite);
  else
    ScratchSurfaceSprite = sr->sprite();
}

// The painter rebuilds its brush at the next stamp, when it finds that Eraser points to another
// picture; a brush given through setBrush still takes precedence.
void RubsheetManager::SetEraseTexture(std::shared_ptr<Sprite> texture) {
  EraseTexture = texture;
  if (Rubsheet* card = Card.get()) card->Eraser = std::move(texture);
}

void RubsheetManager::ResetRubsheet() {
  if (Rubsheet* card = Card.get()) card->ResetRenderTexture();
}

}  // namespace spruce
