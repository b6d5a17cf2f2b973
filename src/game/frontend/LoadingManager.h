#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace spruce {

// The loading overlay shown before a scene move.
class LoadingManager : public engine::Component {
  SPRUCE_COMPONENT(LoadingManager, engine::Component)

  static inline engine::Ref<LoadingManager> instance;
  float animTime = 5;

  void fields(engine::Fields& f) override;
  void awake() override;
  void ShowLoading();
};

}  // namespace spruce
