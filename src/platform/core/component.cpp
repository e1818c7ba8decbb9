#include "platform/core/component.h"

#include "platform/core/object.h"
#include "platform/core/runtime.h"

namespace fc {

Debug& Component::debug() const {
  return rt_->debug();
}
const HandleTable* Component::table() const {
  return &rt_->handles();
}

bool Component::isActive() const {
  return object_->activeInHierarchy() && !object_->destroyPending();
}

bool Component::call(std::string_view op, std::string_view arg) {
  return rt_->callOp(this, op, arg);
}

void Component::invoke(std::string_view op, double delaySeconds, std::string arg) {
  rt_->invoke(this, op, delaySeconds, -1, std::move(arg));
}
void Component::invokeRepeating(std::string_view op, double firstSeconds, double everySeconds) {
  rt_->invoke(this, op, firstSeconds, everySeconds, {});
}
void Component::cancelInvoke(std::string_view op) {
  rt_->cancelInvoke(this, op);
}
void Component::cancelInvoke() {
  rt_->cancelInvoke(this, {});
}
bool Component::isInvoking(std::string_view op) const {
  return rt_->isInvoking(this, op);
}

void Component::startRoutine(std::string name, Routine routine) {
  rt_->startRoutine(this, std::move(name), std::move(routine));
}
void Component::stopRoutine(std::string_view name) {
  rt_->stopRoutines(this, name);
}
void Component::stopAllRoutines() {
  rt_->stopRoutines(this, {});
}
bool Component::isRoutineRunning(std::string_view name) const {
  return rt_->isRoutineRunning(this, name);
}

}  // namespace fc
