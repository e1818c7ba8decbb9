// Component: behaviour attached to an Object.
//
// Life of a component, in the order the runtime calls it:
//   awake()      once, when it is created (for a layout: after every object of the layout
//                exists and the component's layout fields and references are bound);
//   onEnable()   right after awake() if its object is active in the hierarchy, and each
//                time the object becomes active in the hierarchy again;
//   start()      once, in step 2 of the first frame that begins with its object active in
//                the hierarchy (never in the frame of its creation);
//   update()     in step 3 of every frame while its object is active, from the frame of
//                its start on;
//   onDisable()  each time its object stops being active in the hierarchy;
//   onApplicationPause(bool) when the application goes into the background (true) or comes
//                back (false), for components of active objects;
//   onDestroy()  in step 6 of the frame its object was destroyed in.
// Parents come before children, components of one object in the order they were added.
//
// Delayed calls name an operation registered for the component's class (see
// class_registry.h). They run on game time, run while the object is hidden and end when it
// is destroyed. Routines (routine.h) end when the object is deactivated or destroyed.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace fc {

class Object;
class Runtime;
class Debug;
struct ClassInfo;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onDestroy() {}

  Object& object() const { return *object_; }
  Runtime& runtime() const { return *rt_; }
  Debug& debug() const;
  Handle handle() const { return handle_; }
  template <class T = Component>
  Ref<T> ref() const {
    return Ref<Component>(table(), handle_).as<T>();
  }
  const ClassInfo& classInfo() const { return *info_; }
  bool started() const { return started_; }
  bool isActive() const;  // object active in the hierarchy and not being destroyed

  // Runs operation `op` of this component's class now. False (and one log line) when the
  // class has no such operation or the argument does not fit it.
  bool call(std::string_view op, std::string_view arg = {});

  // Delayed calls by name, on game time.
  void invoke(std::string_view op, double delaySeconds, std::string arg = {});
  void invokeRepeating(std::string_view op, double firstSeconds, double everySeconds);
  void cancelInvoke(std::string_view op);
  void cancelInvoke();  // every pending call of this component
  bool isInvoking(std::string_view op) const;

  // Routines, by name. Starting a name that runs already starts a second routine.
  void startRoutine(std::string name, Routine routine);
  void stopRoutine(std::string_view name);
  void stopAllRoutines();
  bool isRoutineRunning(std::string_view name) const;

 private:
  friend class Object;
  friend class Runtime;
  const HandleTable* table() const;

  Object* object_ = nullptr;
  Runtime* rt_ = nullptr;
  const ClassInfo* info_ = nullptr;
  Handle handle_{};
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // onEnable seen without a matching onDisable
};

}  // namespace fc
