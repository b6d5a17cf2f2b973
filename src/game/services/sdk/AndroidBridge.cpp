/*
 * Plays the platform side of showing a toast, accepting only the names that job needs. The
 * expected chain is currentActivity, getApplicationContext, a new string, makeText and show. Each
 * step that makes an object returns a handle, and the next step looks that handle up in a shared
 * table. A call is passed to the log before it is checked, so refused calls are logged too. The
 * last step draws the label and schedules its removal.
 */
#include "game/services/sdk/AndroidBridge.h"

#include "engine/ui/Ui.h"
#include "game/services/sdk/ServiceCards.h"
#include "game/services/sdk/ServiceQueue.h"

namespace spruce::sdk {
namespace {

constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kContext = "android.content.Context";
constexpr const char* kString = "java.lang.String";
constexpr const char* kToast = "android.widget.Toast";
constexpr int kLengthShort = 0, kLengthLong = 1;

// Turns call arguments into a log array; an object appears as its class name, without its id. The
// last branch assumes a JavaObject, so a further type in JavaValue needs its own branch or
// std::get throws.
ServiceLine describe(const std::vector<JavaValue>& args) {
  ServiceLine out = ServiceLine::array();
  for (const JavaValue& a : args) {
    if (auto* i = std::get_if<int>(&a))
      out.push_back(*i);
    else if (auto* s = std::get_if<std::string>(&a))
      out.push_back(*s);
    else
      out.push_back(std::get<JavaObject>(a).className);
  }
  return out;
}

}  // namespace

StandInAndroidBridge::StandInAndroidBridge(const ToastScript& script)
    : StandInService("android"), script_(script) {
  if (script.throwOnNextCall) throwOnNextCall();
}

StandInAndroidBridge::~StandInAndroidBridge() {
  cards::remove(toast_);
}

// Refusals all go through here as a ServiceError, so callers need to catch just one type for an
// unsupported name or a bad argument.
void StandInAndroidBridge::need(bool ok, const std::string& what) const {
  if (!ok) throw ServiceError("android: " + what);
}

JavaObject StandInAndroidBridge::make(const std::string& className, std::string text,
                                      int duration) {
  // Ids start at 1 because a handle with id 0 tests as false. Entries are not erased, so a handle
  // stays usable for the life of the bridge, even after its toast has gone.
  int id = nextId_++;
  objects_[id] = {className, std::move(text), duration};
  return {id, className};
}

// Checks go by the class stored in the table, not the className carried in the handle. A default
// handle has id 0, is not found and throws.
const StandInAndroidBridge::Held& StandInAndroidBridge::held(const JavaObject& o) const {
  auto it = objects_.find(o.id);
  need(it != objects_.end(), "no such object");
  return it->second;
}

JavaObject StandInAndroidBridge::getStaticObject(const std::string& className,
                                                 const std::string& field) {
  record("getStatic", {{"class", className}, {"field", field}});
  need(script_.bridge, "there is no bridge to the platform");
  need(className == kPlayerClass && field == "currentActivity",
       "no static " + className + "." + field);
  return make(kActivity);
}

int StandInAndroidBridge::getStaticInt(const std::string& className, const std::string& field) {
  record("getStatic", {{"class", className}, {"field", field}});
  need(script_.bridge, "there is no bridge to the platform");
  need(className == kToast && (field == "LENGTH_SHORT" || field == "LENGTH_LONG"),
       "no static " + className + "." + field);
  return field == "LENGTH_LONG" ? kLengthLong : kLengthShort;
}

JavaObject StandInAndroidBridge::newObject(const std::string& className,
                                           const std::vector<JavaValue>& args) {
  record("new", {{"class", className}, {"args", describe(args)}});
  need(script_.bridge, "there is no bridge to the platform");
  need(className == kString && args.size() == 1 && std::holds_alternative<std::string>(args[0]),
       "no constructor " + className);
  return make(kString, std::get<std::string>(args[0]));
}

JavaObject StandInAndroidBridge::callObject(const JavaObject& target, const std::string& method,
                                            const std::vector<JavaValue>& args) {
  record("call", {{"class", target.className}, {"method", method}, {"args", describe(args)}});
  need(script_.bridge, "there is no bridge to the platform");
  need(held(target).className == kActivity && method == "getApplicationContext" && args.empty(),
       "no method " + target.className + "." + method);
  return make(kContext);
}

JavaObject StandInAndroidBridge::callStaticObject(const std::string& className,
                                                  const std::string& method,
                                                  const std::vector<JavaValue>& args) {
  record("callStatic", {{"class", className}, {"method", method}, {"args", describe(args)}});
  need(script_.bridge, "there is no bridge to the platform");
  need(className == kToast && method == "makeText" && args.size() == 3,
       "no static method " + className + "." + method);
  // get_if gives null when an argument has another type, and the checks below test for that before
  // using the pointer. Text must be a string object made by newObject; a plain std::string is
  // refused.
  auto* context = std::get_if<JavaObject>(&args[0]);
  auto* text = std::get_if<JavaObject>(&args[1]);
  auto* duration = std::get_if<int>(&args[2]);
  need(context && held(*context).className == kContext, "makeText needs a context");
  need(text && held(*text).className == kString, "makeText needs a string");
  need(duration && (*duration == kLengthShort || *duration == kLengthLong),
       "makeText needs LENGTH_SHORT or LENGTH_LONG");
  // The toast gets its own copy of the text. Its duration is still the constant 0 or 1, turned
  // into seconds only when it is shown.
  return make(kToast, held(*text).text, *duration);
}

void StandInAndroidBridge::call(const JavaObject& target, const std::string& method,
                                const std::vector<JavaValue>& args) {
  record("call", {{"class", target.className}, {"method", method}, {"args", describe(args)}});
  need(script_.bridge, "there is no bridge to the platform");
  const Held& t = held(target);
  need(t.className == kToast && method == "show" && args.empty(),
       "no method " + target.className + "." + method);
  // A new toast takes the place of the one showing.
  cards::remove(toast_);
  engine::GameObject* root = cards::canvas("Toast", cards::kCardOrder);
  toast_ = root;
  // The width grows with the text: 10 bytes give 200 + 260 = 460, and from 31 bytes on it is held
  // at 1000. size() counts bytes, so accented letters in UTF-8 widen the panel more than plain
  // ones.
  engine::Vec2 size{std::min(1000.0f, 200.0f + 26.0f * float(t.text.size())), 130};
  // The panel is not a raycast target, so it does not take taps meant for what lies beneath it.
  cards::panel(root, "ToastBack", {540, 260}, size, engine::Color(0.23f, 0.25f, 0.32f, 0.9f))
      ->getComponent<engine::Image>()
      ->raycastTarget = false;
  cards::label(root, "ToastText", t.text, {540, 260}, size, 44, engine::Color::white());
  double seconds = t.duration == kLengthLong ? kLongSeconds : kShortSeconds;
  // The number ties the timer to its own toast. If a long toast is followed by another after 1
  // second, the first timer fires at 3.5 seconds, finds 1 against 2 and leaves the second toast up
  // until 4.5.
  int shown = ++toastShown_;
  postLater(alive_, seconds, "toast", [this, shown] {
    if (shown == toastShown_) cards::remove(toast_);
  });
}

std::string StandInAndroidBridge::toastText() const {
  // Gives an empty string when no toast is up, otherwise the text of the first label found under
  // it.
  engine::GameObject* t = toast_.get();
  if (!t) return "";
  for (auto* text : t->getComponentsInChildren<engine::Text>()) return text->text;
  return "";
}

}  // namespace spruce::sdk
