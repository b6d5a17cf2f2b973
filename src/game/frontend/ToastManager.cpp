/*
 * Sends messages to Android's own toast through the Java bridge. One copy claims the shared
 * instance and fetches the current activity at start; both public senders then feed one helper,
 * which builds the toast from that activity's application context.
 */
#include "game/frontend/ToastManager.h"

#include "engine/core/Singleton.h"
#include "game/core/Safely.h"
#include "game/services/sdk/Services.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(ToastManager, m("SendToast", &ToastManager::SendToast);
                m("SendToastLong", &ToastManager::SendToastLong);)

namespace {
constexpr const char* kToastClass = "android.widget.Toast";
}

void ToastManager::start() {
  // A copy that loses the claim stops here and leaves its activity unread.
  if (!claimPersistentSingleton(instance, *this)) return;
  safely("toast: the current activity", [this] {
    currentActivity = sdk::Services::android().getStaticObject(sdk::AndroidBridge::kPlayerClass,
                                                               "currentActivity");
  });
}

void ToastManager::onDestroy() {
  // When a losing copy is destroyed, the winner's instance must stay set.
  if (instance.get() == this) instance.reset();
}

void ToastManager::SendToast(const std::string& message) {
  send(message, "LENGTH_SHORT");
}

void ToastManager::SendToastLong(const std::string& message) {
  send(message, "LENGTH_LONG");
}

void ToastManager::send(const std::string& message, const char* length) {
  safely("toast", [this, &message, length] {
    sdk::AndroidBridge& bridge = sdk::Services::android();
    sdk::JavaObject context = bridge.callObject(currentActivity, "getApplicationContext", {});
    sdk::JavaObject text = bridge.newObject("java.lang.String", {message});
    // `length` is the name of a static int field of the toast class, looked up at each send.
    sdk::JavaObject toast = bridge.callStaticObject(
        kToastClass, "makeText", {context, text, bridge.getStaticInt(kToastClass, length)});
    bridge.call(toast, "show", {});
  });
}

}  // namespace spruce
