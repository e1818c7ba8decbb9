#include "platform/core/runtime.h"

#include <algorithm>
#include <limits>

#include "platform/core/debug.h"

namespace fc {

Runtime::Runtime(Debug& debug) : debug_(debug) {}

Runtime::~Runtime() {
  scheduler_.clear();
  // Children before parents, so no object outlives the parent it points to.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->components_.clear();
  objects_.clear();
}

// --- objects ------------------------------------------------------------------------------

Object* Runtime::createObject(std::string name, Object* parent) {
  auto obj = std::make_unique<Object>(*this, std::move(name));
  Object* raw = obj.get();
  raw->handle_ = handles_.add(raw);
  raw->scene_ = activeScene_;
  objects_.push_back(std::move(obj));
  raw->parent_ = parent;
  if (parent) {
    parent->children_.push_back(raw);
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(raw);
  }
  markVisualChanged();
  return raw;
}

void Runtime::destroy(Object* obj) {
  if (!obj || obj->destroyPending_) return;
  obj->destroyPending_ = true;
  for (Object* c : obj->children_) destroy(c);
  destroyQueue_.push_back(obj->handle_);
  markVisualChanged();
}

void Runtime::keepAcrossLoads(Object* obj) {
  if (!obj) return;
  while (obj->parent_) obj = obj->parent_;
  obj->kept_ = true;
}

bool Runtime::keepIfFirstWithTag(Object* obj, std::string_view tag) {
  if (countWithTag(tag) < 2) {
    keepAcrossLoads(obj);
    return true;
  }
  destroy(obj);
  return false;
}

void Runtime::registerComponent(Component* c) {
  c->handle_ = handles_.add(c);
  c->info_ = &classes_.unregistered(typeid(*c));
  if (building_ > 0) {
    pendingAwake_.push_back(c);
  } else {
    awakeNow(c);
  }
}

void Runtime::endBuild() {
  if (--building_ > 0) return;
  std::vector<Component*> batch;
  batch.swap(pendingAwake_);
  // A component whose object was destroyed by an earlier awake of the batch still wakes
  // (it exists until step 6), as it would had it been created alone.
  for (Component* c : batch) awakeNow(c);
}

void Runtime::awakeNow(Component* c) {
  if (c->awoken_) return;
  c->awoken_ = true;
  guarded(c, "awake", [c] { c->awake(); });
  if (c->object_->activeInHierarchy_ && !c->enabledNotified_) {
    c->enabledNotified_ = true;
    guarded(c, "onEnable", [c] { c->onEnable(); });
  }
  pendingStart_.push_back(c->handle_);
}

void Runtime::activeChanged(Object* o, bool nowActive) {
  for (auto& cp : o->components_) {
    Component* c = cp.get();
    if (!c->awoken_) continue;
    if (nowActive && !c->enabledNotified_) {
      c->enabledNotified_ = true;
      guarded(c, "onEnable", [c] { c->onEnable(); });
    } else if (!nowActive && c->enabledNotified_) {
      c->enabledNotified_ = false;
      scheduler_.stopRoutines(*c, {});
      guarded(c, "onDisable", [c] { c->onDisable(); });
    }
  }
}

// --- finding ------------------------------------------------------------------------------

Object* Runtime::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->tag_ == tag && o->activeInHierarchy_ && !o->destroyPending_) return o.get();
  return nullptr;
}

std::vector<Object*> Runtime::findObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (const auto& o : objects_)
    if (o->tag_ == tag && o->activeInHierarchy_) out.push_back(o.get());
  return out;
}

int Runtime::countWithTag(std::string_view tag) const {
  return static_cast<int>(findObjectsWithTag(tag).size());
}

Object* Runtime::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    auto slash = nameOrPath.find('/');
    std::string_view head = nameOrPath.substr(0, slash);
    for (Object* r : roots_)
      if (r->name_ == head && !r->destroyPending_)
        if (Object* o = r->findChild(nameOrPath.substr(slash + 1))) return o;
    return nullptr;
  }
  for (const auto& o : objects_)
    if (o->name_ == nameOrPath && o->activeInHierarchy_ && !o->destroyPending_) return o.get();
  return nullptr;
}

// --- scenes -------------------------------------------------------------------------------

void Runtime::registerScene(int number, std::string name, SceneBuilder build) {
  scenes_.push_back({number, std::move(name), std::move(build)});
}

const Runtime::Scene* Runtime::sceneByNumber(int n) const {
  for (const auto& s : scenes_)
    if (s.number == n) return &s;
  return nullptr;
}

const Runtime::Scene* Runtime::sceneByName(std::string_view n) const {
  for (const auto& s : scenes_)
    if (s.name == n) return &s;
  return nullptr;
}

std::string Runtime::activeSceneName() const {
  const Scene* s = sceneByNumber(activeScene_);
  return s ? s->name : std::string();
}

bool Runtime::loadScene(int number) {
  if (!sceneByNumber(number)) {
    debug_.Log("Scene " + std::to_string(number) + " cannot be loaded: no such scene");
    return false;
  }
  pendingScene_ = number;
  return true;
}

bool Runtime::loadScene(std::string_view name) {
  const Scene* s = sceneByName(name);
  if (!s) {
    debug_.Log("Scene '" + std::string(name) + "' cannot be loaded: no such scene");
    return false;
  }
  pendingScene_ = s->number;
  return true;
}

std::shared_ptr<const SceneLoad> Runtime::loadSceneAsync(int number) {
  auto load = std::make_shared<SceneLoad>();
  load->scene = number;
  if (!sceneByNumber(number)) {
    debug_.Log("Scene " + std::to_string(number) + " cannot be loaded: no such scene");
    load->state = SceneLoad::State::Failed;
    return load;
  }
  // Two frames of "loading" while the old scene runs on.
  asyncLoads_.push_back({load, frame_ + 2});
  return load;
}

void Runtime::startWithScene(int number) {
  switchScene(number);
}

void Runtime::switchScene(int number) {
  const Scene* s = sceneByNumber(number);
  if (!s) return;
  for (Object* r : std::vector<Object*>(roots_))
    if (!r->kept_) destroy(r);
  flushDestroys();
  activeScene_ = number;
  {
    BuildScope build(*this);
    guarded(nullptr, s->name.c_str(), [&] { s->build(*this); });
  }
  markVisualChanged();
}

// --- templates ----------------------------------------------------------------------------

void Runtime::registerTemplate(std::string path, TemplateBuilder build) {
  templates_[std::move(path)] = std::move(build);
}

Object* Runtime::instantiate(std::string_view path, Object* parent) {
  // Whatever the builder throws, the scope ends: the next creations wake as they should.
  BuildScope build(*this);
  if (auto it = templates_.find(path); it != templates_.end()) return it->second(*this, parent);
  if (templateSource_ && templateSource_->exists(path)) return templateSource_->build(path, parent);
  throw AssetError("no template at '" + std::string(path) + "'");
}

// --- the frame ----------------------------------------------------------------------------

void Runtime::queuePointerDown(Vec2 p) {
  if (pendingPointer_.size() + 2 > kMaxPendingPointer) {
    // Presses come faster than the frames take them; keeping them all would only make the
    // game answer later and later.
    if (!droppingPointer_)
      debug_.Log("Runtime: pointer presses come faster than one event a frame; dropping some");
    droppingPointer_ = true;
    ++releasesToDrop_;  // each dropped press takes a release with it
    return;
  }
  pendingPointer_.push_back({PointerEvent::Kind::Down, p});
}
void Runtime::queuePointerUp(Vec2 p) {
  if (releasesToDrop_ > 0) {
    --releasesToDrop_;
    return;
  }
  pendingPointer_.push_back({PointerEvent::Kind::Up, p});
}
void Runtime::queuePointerMove(Vec2 p) {
  // Moves in a row only matter for where the last one ends.
  if (!pendingPointer_.empty() && pendingPointer_.back().kind == PointerEvent::Kind::Move) {
    pendingPointer_.back().p = p;
    return;
  }
  if (pendingPointer_.size() + 2 > kMaxPendingPointer) return;  // a press or release follows
  pendingPointer_.push_back({PointerEvent::Kind::Move, p});
}

void Runtime::post(std::function<void()> fn) {
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(fn));
}

void Runtime::guarded(Component* c, const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    countError("Error in " + (c ? c->info_->name + "." : std::string()) + what + ": " + e.what());
  } catch (...) {
    countError("Error in " + (c ? c->info_->name + "." : std::string()) + what);
  }
}

void Runtime::countError(const std::string& logLine) {
  ++errors_;
  debug_.Log(logLine);
}

void Runtime::step(double dt) {
  // 0. clock
  ++frame_;
  unscaledDt_ = dt;
  dt_ = dt * timeScale_;
  time_ += dt_;
  unscaledTime_ += dt;
  // 1. input
  sampleInput();
  // 2. starts
  runStarts();
  // 3. updates
  runUpdates();
  // 4. delayed calls
  scheduler_.runDueCalls();
  // 5. routines
  scheduler_.runDueRoutines();
  // 6. end of frame
  endOfFrame();
  // 7. render: the host's, when visualVersion() moved.
}

void Runtime::sampleInput() {
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(postMutex_);
    posted.swap(posted_);
  }
  for (auto& fn : posted) guarded(nullptr, "posted call", fn);

  std::vector<bool> pauses;
  pauses.swap(pendingPause_);
  for (bool paused : pauses) {
    std::vector<Handle> targets;
    for (const auto& o : objects_)
      if (o->activeInHierarchy_ && !o->destroyPending_)
        for (auto& c : o->components_)
          if (c->awoken_) targets.push_back(c->handle_);
    for (Handle h : targets)
      if (Component* c = handles_.component(h))
        guarded(c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
    for (auto& listener : pauseListeners_)
      guarded(nullptr, "pause listener", [&] { listener(paused); });
  }

  input_.pointerPressed = input_.pointerReleased = false;
  input_.backPressed = std::exchange(pendingBack_, false);
  input_.typed = std::exchange(pendingText_, {});
  input_.wheel = std::exchange(pendingWheel_, 0.0f);
  // The moves before the next press or release, else one press or one release per frame; the
  // rest waits for the next frames, so a press and release queued together are seen in two
  // frames, and a drag's last move in the frame before its release.
  bool moved = false;
  while (!pendingPointer_.empty() && pendingPointer_.front().kind == PointerEvent::Kind::Move) {
    input_.pointer = pendingPointer_.front().p;
    pendingPointer_.pop_front();
    moved = true;
  }
  if (!moved && !pendingPointer_.empty()) {
    const PointerEvent e = pendingPointer_.front();
    pendingPointer_.pop_front();
    const bool down = e.kind == PointerEvent::Kind::Down;
    (down ? input_.pointerPressed : input_.pointerReleased) = true;
    input_.pointerHeld = down;
    input_.pointer = e.p;
  }
  if (pendingPointer_.empty()) droppingPointer_ = false;  // caught up: the next drop is news
  if (inputRouter_) inputRouter_->route(input_);
}

void Runtime::runStarts() {
  // Two vectors that trade places keep their storage: components of hidden objects wait here
  // frame after frame without an allocation each time.
  std::vector<Handle>& batch = startBatch_;
  batch.clear();
  batch.swap(pendingStart_);
  for (Handle h : batch) {
    Component* c = handles_.component(h);
    if (!c) continue;
    if (!c->isActive()) {
      pendingStart_.push_back(h);
      continue;
    }
    c->started_ = true;
    guarded(c, "start", [c] { c->start(); });
    updatable_.push_back(h);
  }
}

void Runtime::runUpdates() {
  const std::size_t n = updatable_.size();
  std::size_t dead = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = handles_.component(updatable_[i]);
    if (!c) {
      ++dead;
      continue;
    }
    if (c->object_->activeInHierarchy_ && !c->object_->destroyPending_)
      guarded(c, "update", [c] { c->update(); });
  }
  if (dead > 16 && dead * 4 > updatable_.size())
    std::erase_if(updatable_, [this](Handle h) { return !handles_.component(h); });
}

void Runtime::endOfFrame() {
  flushDestroys();

  int target = std::exchange(pendingScene_, -1);
  for (auto& a : asyncLoads_)
    if (a.load->state == SceneLoad::State::Loading && a.dueFrame <= frame_) {
      a.load->state = SceneLoad::State::Done;
      target = a.load->scene;
    }
  std::erase_if(asyncLoads_,
                [](const AsyncLoad& a) { return a.load->state != SceneLoad::State::Loading; });
  if (target >= 0) switchScene(target);
}

void Runtime::flushDestroys() {
  // onDestroy may destroy more; those go in the same step.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
    if (Object* o = handles_.object(destroyQueue_[i])) destroyNow(o);
  destroyQueue_.clear();
}

void Runtime::destroyNow(Object* o) {
  // Children first; the queue holds them too, so guard against doing one twice.
  for (Object* c : std::vector<Object*>(o->children_)) destroyNow(c);
  for (auto& cp : o->components_) {
    Component* c = cp.get();
    if (c->enabledNotified_) {
      c->enabledNotified_ = false;
      guarded(c, "onDisable", [c] { c->onDisable(); });
    }
    guarded(c, "onDestroy", [c] { c->onDestroy(); });
    scheduler_.stopRoutines(*c, {});
    scheduler_.cancelInvoke(*c, {});
    handles_.remove(c->handle_);
  }
  auto& list = o->parent_ ? o->parent_->children_ : roots_;
  list.erase(std::remove(list.begin(), list.end(), o), list.end());
  handles_.remove(o->handle_);
  auto it = std::find_if(objects_.begin(), objects_.end(), [o](auto& p) { return p.get() == o; });
  if (it != objects_.end()) objects_.erase(it);
}

double Runtime::nextWakeTime() const {
  if (!asyncLoads_.empty() || pendingScene_ >= 0) return time_;
  // A component of a hidden object waits for its start until the object is shown, which only
  // a step can do: it does not keep the host awake.
  for (Handle h : pendingStart_)
    if (const Component* c = handles_.component(h); c && c->isActive()) return time_;
  return scheduler_.nextDueTime();
}

}  // namespace fc
