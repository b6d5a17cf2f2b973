#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/sdk/AndroidBridge.h"

namespace spruce {

// Shows a short or long toast through the engine's bridge to the phone's own classes. One copy
// lives for the whole run and waits for callers; where the bridge is missing nothing shows.
class ToastManager : public engine::Component {
  SPRUCE_COMPONENT(ToastManager, engine::Component)

  static inline engine::Ref<ToastManager> instance;
  // The activity that runs the game, read once at start (empty without a bridge).
  sdk::JavaObject currentActivity;

  void start() override;
  void onDestroy() override;
  void SendToast(const std::string& message);
  void SendToastLong(const std::string& message);

 private:
  void send(const std::string& message, const char* length);
};

}  // namespace spruce
