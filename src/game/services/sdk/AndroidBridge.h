#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/services/sdk/ServiceLog.h"
#include "game/services/sdk/ServiceScript.h"

namespace spruce::sdk {

// A handle to an object on the Android side (an activity, a context, a string, a toast).
struct JavaObject {
  int id = 0;
  std::string className;
  explicit operator bool() const { return id != 0; }
};
using JavaValue = std::variant<int, std::string, JavaObject>;

// The engine's bridge to the Android platform's classes: static fields, constructors and
// method calls by name. A call the platform cannot make throws.
class AndroidBridge {
 public:
  // The engine's player class, whose static "currentActivity" is the activity running the game.
  static constexpr const char* kPlayerClass = "org.spruce.player.GamePlayer";
  virtual ~AndroidBridge() = default;
  virtual JavaObject getStaticObject(const std::string& className, const std::string& field) = 0;
  virtual int getStaticInt(const std::string& className, const std::string& field) = 0;
  virtual JavaObject newObject(const std::string& className,
                               const std::vector<JavaValue>& args) = 0;
  virtual JavaObject callObject(const JavaObject& target, const std::string& method,
                                const std::vector<JavaValue>& args) = 0;
  virtual JavaObject callStaticObject(const std::string& className, const std::string& method,
                                      const std::vector<JavaValue>& args) = 0;
  virtual void call(const JavaObject& target, const std::string& method,
                    const std::vector<JavaValue>& args) = 0;
};

// The stand-in knows the classes a toast needs; "show" on a toast puts its text on a label for
// the short (2 s) or long (3.5 s) time. Without the bridge (scripted), every call throws.
class StandInAndroidBridge : public AndroidBridge, public StandInService {
 public:
  static constexpr double kShortSeconds = 2.0, kLongSeconds = 3.5;
  explicit StandInAndroidBridge(const ToastScript& script = {});
  ~StandInAndroidBridge() override;
  JavaObject getStaticObject(const std::string& className, const std::string& field) override;
  int getStaticInt(const std::string& className, const std::string& field) override;
  JavaObject newObject(const std::string& className, const std::vector<JavaValue>& args) override;
  JavaObject callObject(const JavaObject& target, const std::string& method,
                        const std::vector<JavaValue>& args) override;
  JavaObject callStaticObject(const std::string& className, const std::string& method,
                              const std::vector<JavaValue>& args) override;
  void call(const JavaObject& target, const std::string& method,
            const std::vector<JavaValue>& args) override;

  // The toast on the screen, if any.
  engine::GameObject* toast() const { return toast_.get(); }
  std::string toastText() const;

 private:
  struct Held {
    std::string className;
    std::string text;
    int duration = 0;
  };
  void need(bool ok, const std::string& what) const;
  JavaObject make(const std::string& className, std::string text = "", int duration = 0);
  const Held& held(const JavaObject& o) const;

  ToastScript script_;
  std::map<int, Held> objects_;
  int nextId_ = 1;
  engine::Ref<engine::GameObject> toast_;
  int toastShown_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace spruce::sdk
