// Runtime: the engine layer's main loop model — objects, components, scenes, templates, game
// time, input sampling and class-wide state; its Scheduler (scheduler.h) keeps the delayed
// calls by name and the routines. Everything of a run hangs off one Runtime; there is no other
// global state.
//
// Frame order (Runtime::step(dt); tests rely on it):
//   0. clock   time += dt * timeScale; unscaledTime += dt; frame number + 1
//   1. input   posted calls run; queued pause/resume reported (components, then the host's
//              pause listeners); pointer, wheel, back key and typed text sampled for this
//              frame (the pointer's moves up to the next press or release, else one press or
//              release a frame) and handed to the input router
//              (ui/pointer_input.h: a press and release on one button clicks it, topmost
//              visible button first)
//   2. starts  start() of components whose object is active and that have not started
//   3. updates update() of every started component of an active object
//   4. delayed delayed calls whose game time has come, in due order (scheduler.h)
//   5. routines routines whose wait is over, in start order (scheduler.h)
//   6. end     destroyed objects removed (onDisable, onDestroy), then a pending scene switch
//              (destroys every object not kept across loads, builds the new scene)
//   7. render  by the host, only when visualVersion() moved since the last drawn frame
// Objects or calls that come into being during a step are seen from the next step (or the
// next frame) on; nothing is destroyed before step 6.
//
// Game time stands still at time scale 0: delayed calls, repeating calls and routine waits
// stop; updates and input go on.
//
// Errors: an exception escaping a component callback is caught here, logged in one line
// ("Error in <Class>.<callback>: <what>") and counted (errorCount()); the frame goes on.
//
// A component's life, in short:
//   class Blink : public Component {
//     void start() override { invokeRepeating("Toggle", 0.5, 0.5); }
//     void Toggle() { object().setActive(!object().activeSelf()); }   // hides itself; the
//     static void describe(ClassBuilder<Blink>& c) { c.op("Toggle", &Blink::Toggle); }
//   };                                                              // calls go on
//   rt.registerClass<Blink>("Blink");
//   rt.createObject("Star")->addComponent<Blink>();
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/class_registry.h"
#include "platform/core/geometry.h"
#include "platform/core/object.h"
#include "platform/core/platform_services.h"
#include "platform/core/ref.h"
#include "platform/core/scheduler.h"

namespace fc {

class Debug;
template <class T>
class ClassBuilder;

// Input of one frame, as step 1 samples it.
struct InputState {
  bool pointerPressed = false;   // primary pointer went down this frame (anywhere)
  bool pointerReleased = false;  // and up
  bool pointerHeld = false;
  Vec2 pointer{};            // canvas coordinates of the primary pointer
  float wheel = 0;           // wheel notches this frame, positive away from the user (upwards)
  bool backPressed = false;  // Escape, or a phone's back key
  std::string typed;         // UTF-8 text typed this frame
};

// Step 1 ends by handing the sampled input to the router (ui/pointer_input.h: buttons, input
// fields), so the core knows no element.
class InputRouter {
 public:
  virtual ~InputRouter() = default;
  virtual void route(const InputState& input) = 0;
};

// Where templates not registered by path come from (layout/layouts.h: layout files).
class TemplateSource {
 public:
  virtual ~TemplateSource() = default;
  virtual bool exists(std::string_view path) const = 0;
  virtual Object* build(std::string_view path, Object* parent) = 0;
};

// Queryable state of an asynchronous scene load.
struct SceneLoad {
  enum class State { Loading, Done, Failed };
  State state = State::Loading;
  int scene = -1;
};

class Runtime {
 public:
  explicit Runtime(Debug& debug);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Debug& debug() const { return debug_; }
  PlatformServices& platform() { return platform_; }
  const PlatformServices& platform() const { return platform_; }
  const HandleTable& handles() const { return handles_; }

  // --- classes --------------------------------------------------------------------------
  template <class T, class Base = void>
  ClassInfo& registerClass(std::string name);
  ClassRegistry& classes() { return classes_; }

  // --- objects --------------------------------------------------------------------------
  // A new active object; without a parent it is a root of the active scene.
  Object* createObject(std::string name, Object* parent = nullptr);
  // Marks obj and its children for removal at the end of this frame (step 6).
  void destroy(Object* obj);
  // A root object that survives scene loads (a child is kept by keeping its root).
  void keepAcrossLoads(Object* obj);
  // The single-instance rule of the long-lived objects: the first live object with `tag`
  // (fewer than two counted, obj included) is kept across loads and true is answered; a later
  // one is destroyed at the end of the frame.
  bool keepIfFirstWithTag(Object* obj, std::string_view tag);
  const std::vector<Object*>& roots() const { return roots_; }
  // Every live object, in creation order.
  template <class F>
  void forEachObject(F&& f) const {
    for (const auto& o : objects_) f(*o);
  }
  std::size_t objectCount() const { return objects_.size(); }

  // --- finding (active objects only) ----------------------------------------------------
  template <class T>
  T* findObjectOfType() const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findObjectsWithTag(std::string_view tag) const;
  int countWithTag(std::string_view tag) const;  // live objects, marked-for-removal included
  // By name, or by "Root/Child/..." path from a scene root.
  Object* find(std::string_view nameOrPath) const;
  // The class-wide `Instance` of a component class: the cached one while its object lives,
  // else the active object of the class found in the loaded scenes (then cached).
  template <class T>
  T* instance();

  // Class-wide state of the run, one T per runtime, made on first use.
  template <class T>
  T& shared();
  template <class T, class Make>
  T& shared(Make&& make);

  // --- scenes ---------------------------------------------------------------------------
  using SceneBuilder = std::function<void(Runtime&)>;
  void registerScene(int number, std::string name, SceneBuilder build);
  // Loads at the end of this frame. False (and one log line) for an unknown scene.
  bool loadScene(int number);
  bool loadScene(std::string_view name);
  // Completes at the end of a later frame while the old scene keeps running.
  std::shared_ptr<const SceneLoad> loadSceneAsync(int number);
  int activeScene() const { return activeScene_; }
  std::string activeSceneName() const;
  // Builds a scene at once (start-up of the run).
  void startWithScene(int number);

  // While a BuildScope lives, components created on this runtime wait for their awake (and
  // onEnable) until the outermost scope ends, however it ends: a tree built in one go sees
  // every object of it when it wakes.
  class BuildScope {
   public:
    explicit BuildScope(Runtime& rt) : rt_(rt) { ++rt_.building_; }
    ~BuildScope() { rt_.endBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Runtime& rt_;
  };

  // --- templates ------------------------------------------------------------------------
  // A template is a builder registered by asset path; paths not registered are asked of the
  // template source (the layout files).
  using TemplateBuilder = std::function<Object*(Runtime&, Object* parent)>;
  void registerTemplate(std::string path, TemplateBuilder build);
  // A new object tree from the template, under parent (a root of the active scene when
  // empty). Throws AssetError when there is no such template.
  Object* instantiate(std::string_view path, Object* parent = nullptr);
  void setTemplateSource(TemplateSource* source) { templateSource_ = source; }

  // --- time -----------------------------------------------------------------------------
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double deltaTime() const { return dt_; }
  double unscaledDeltaTime() const { return unscaledDt_; }
  double timeScale() const { return timeScale_; }
  void setTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
  std::uint64_t frame() const { return frame_; }

  // --- the frame ------------------------------------------------------------------------
  void step(double dt);
  const InputState& input() const { return input_; }
  // Input for the next frame's step 1 (from the window, the drive mode or a test). Step 1
  // takes one pointer event a frame; at most kMaxPendingPointer wait, and a press that finds
  // the queue full is dropped with its release (one log line until the queue has emptied).
  static constexpr std::size_t kMaxPendingPointer = 64;
  void queuePointerDown(Vec2 p);
  void queuePointerUp(Vec2 p);
  std::size_t pendingPointerEvents() const { return pendingPointer_.size(); }
  // The pointer moved (held or not). Moves are taken before the press or release queued after
  // them, in a frame of their own, so a drag is seen before the release that ends it.
  void queuePointerMove(Vec2 p);
  void queueWheel(float notches) { pendingWheel_ += notches; }
  void queueBack() { pendingBack_ = true; }
  void queueText(std::string utf8) { pendingText_ += utf8; }
  void queuePause(bool paused) { pendingPause_.push_back(paused); }
  // The host's own pause work (the settings store's retry of unsaved values), run in step 1
  // after every component has heard the pause or resume.
  void addPauseListener(std::function<void(bool paused)> listener) {
    pauseListeners_.push_back(std::move(listener));
  }
  void setInputRouter(InputRouter* router) { inputRouter_ = router; }
  // Runs fn in the next frame's step 1. Safe from any thread.
  void post(std::function<void()> fn);

  // Anything visible changed since the counter was read last: the host draws a frame.
  std::uint64_t visualVersion() const { return visualVersion_; }
  void markVisualChanged() { ++visualVersion_; }
  // Game time at which the next delayed call or routine is due (now while a start of an
  // active object or a scene load is pending; infinity if nothing is): a still host may sleep
  // until then.
  double nextWakeTime() const;

  std::size_t errorCount() const { return errors_; }
  // Runs fn as a component callback: exceptions logged and counted.
  void guarded(Component* c, const char* what, const std::function<void()>& fn);

 private:
  // The runtime's own parts.
  friend class Object;
  friend class Component;
  friend class Scheduler;
  struct Scene {
    int number;
    std::string name;
    SceneBuilder build;
  };
  struct Shared {
    std::shared_ptr<void> value;
  };
  template <class T>
  struct InstanceCache {
    Ref<T> ref;
  };

  void registerComponent(Component* c);
  void activeChanged(Object* o, bool nowActive);
  void endBuild();  // awake + onEnable of what was created, when the outermost scope ends
  void awakeNow(Component* c);
  void runStarts();
  void runUpdates();
  void endOfFrame();
  void destroyNow(Object* o);
  void countError(const std::string& logLine);
  void flushDestroys();
  void switchScene(int number);
  void sampleInput();
  const Scene* sceneByNumber(int n) const;
  const Scene* sceneByName(std::string_view n) const;

  Debug& debug_;
  PlatformServices platform_;
  HandleTable handles_;
  ClassRegistry classes_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Handle> destroyQueue_;
  std::vector<Handle> pendingStart_;
  std::vector<Handle> startBatch_;  // runStarts' working copy of pendingStart_
  std::vector<Handle> updatable_;
  std::vector<Component*> pendingAwake_;
  int building_ = 0;
  Scheduler scheduler_{*this};
  std::vector<Scene> scenes_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  struct AsyncLoad {
    std::shared_ptr<SceneLoad> load;
    std::uint64_t dueFrame;
  };
  std::vector<AsyncLoad> asyncLoads_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  TemplateSource* templateSource_ = nullptr;
  std::map<std::type_index, Shared> shared_;

  double time_ = 0, unscaledTime_ = 0, dt_ = 0, unscaledDt_ = 0, timeScale_ = 1;
  std::uint64_t frame_ = 0;
  std::uint64_t visualVersion_ = 1;
  std::size_t errors_ = 0;

  InputState input_;
  struct PointerEvent {
    enum class Kind { Down, Up, Move } kind;
    Vec2 p;
  };
  std::deque<PointerEvent> pendingPointer_;
  bool droppingPointer_ = false;  // presses were dropped since the queue was last empty
  std::size_t releasesToDrop_ = 0;
  bool pendingBack_ = false;
  float pendingWheel_ = 0;
  std::string pendingText_;
  std::vector<bool> pendingPause_;
  std::vector<std::function<void(bool)>> pauseListeners_;
  InputRouter* inputRouter_ = nullptr;
  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
};

// A template or asset that does not exist.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace fc

#include "platform/core/class_builder.h"

namespace fc {

template <class T, class Base>
ClassInfo& Runtime::registerClass(std::string name) {
  ClassInfo& info = classes_.add(std::move(name), typeid(T));
  if constexpr (!std::is_void_v<Base>) info.base = classes_.byType(typeid(Base));
  if constexpr (std::is_default_constructible_v<T>) {
    info.create = [] { return std::unique_ptr<Component>(new T()); };
  }
  if constexpr (requires(ClassBuilder<T> & b) { T::describe(b); }) {
    ClassBuilder<T> b(info);
    T::describe(b);
  }
  return info;
}

template <class T>
T* Runtime::findObjectOfType() const {
  for (const auto& o : objects_) {
    if (!o->activeInHierarchy() || o->destroyPending()) continue;
    if (auto* t = o->getComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T& Runtime::shared() {
  return shared<T>([] { return std::make_shared<T>(); });
}

template <class T, class Make>
T& Runtime::shared(Make&& make) {
  auto& slot = shared_[typeid(T)];
  if (!slot.value) slot.value = std::shared_ptr<T>(make());
  return *static_cast<T*>(slot.value.get());
}

template <class T>
T* Runtime::instance() {
  auto& cache = shared<InstanceCache<T>>();
  if (T* t = cache.ref.get()) return t;
  T* found = findObjectOfType<T>();
  cache.ref = found ? found->template ref<T>() : Ref<T>();
  return found;
}

}  // namespace fc
