#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class World;

// Runs routines and delayed calls in the frame's routine phase: everything due, ordered by due
// time and then by start order. Nothing fires in the frame that scheduled it.
class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();

  RoutineHandle start(Component& owner, Routine r);
  void stop(RoutineHandle h);
  void stopAll(const Component& owner);
  bool isRunning(RoutineHandle h) const;
  size_t routineCount() const;

  void invoke(Component& owner, const std::string& method, double delay, double rate);
  void cancelInvoke(const Component& owner, const std::string& method);
  void cancelAllInvokes(const Component& owner);
  bool isInvoking(const Component& owner, const std::string& method) const;

  void runDue();
  // The component is being destroyed: drop everything it owns.
  void forget(const Component& owner);

 private:
  struct RoutineItem {
    uint64_t id;
    uint64_t seq;  // start order
    Ref<Component> owner;
    const Component* ownerPtr;
    Routine::Handle handle;
    WaitRequest wait;
    double due = 0;  // on the clock of its wait kind
    uint64_t queuedFrame = 0;
    bool stopped = false;
    bool running = false;
  };
  struct InvokeItem {
    uint64_t seq;
    Ref<Component> owner;
    const Component* ownerPtr;
    std::string method;
    double due;
    double rate;  // < 0: once
    uint64_t queuedFrame;
    bool cancelled = false;
  };

  struct Ready {
    double due;
    uint64_t seq;
    RoutineItem* routine;
    InvokeItem* invoke;
  };

  void resume(RoutineItem& r);
  void queue(RoutineItem& r);
  bool isReady(const RoutineItem& r, double now, double realNow, uint64_t frame) const;
  void compact();

  World& world_;
  std::vector<std::unique_ptr<RoutineItem>> routines_;
  std::vector<std::unique_ptr<InvokeItem>> invokes_;
  uint64_t nextId_ = 1;
  uint64_t nextSeq_ = 1;
  bool inPhase_ = false;
  std::vector<Ready> ready_;  // the phase's list, kept for its room
};

}  // namespace engine
