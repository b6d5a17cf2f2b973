#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace spruce {

// A thing the player taps to switch something on and off (a water tap, a cupboard door). A tap
// counts while the game is not paused and, unless a level says otherwise, with one finger down;
// each flips `toggleState`, shows `shownWhenOn` or `shownWhenOff` (hiding the other list) and
// raises `OnToggleOn` or `OnToggleOff`. `setState` does the same from code (a level turning the
// tap on); setting the state it already has changes nothing.
class ToggleTap : public engine::Component {
  SPRUCE_COMPONENT(ToggleTap, engine::Component)

  bool toggleState = false;
  bool requireSingleTouch = true;
  std::vector<engine::Ref<engine::GameObject>> shownWhenOn, shownWhenOff;
  engine::Event OnToggleOn, OnToggleOff;

  void fields(engine::Fields& f) override;
  void onPointerDown() override;
  void setState(bool on);

 protected:
  // After the state changed and the lists were shown and hidden.
  virtual void toggled(bool on) {}
};

}  // namespace spruce
