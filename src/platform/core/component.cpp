/*
 * Connects a component to its runtime: the log, the handle table and the scheduler are all reached
 * through rt_, which Object::attach fills in. The constructor of a component runs earlier, while
 * rt_, object_ and info_ are still null, so none of these methods may be called there. Operations
 * run at once through call(), while delayed calls and routines go to the scheduler with this
 * component as their owner.
 */
#include "platform/core/component.h"

#include "platform/core/class_registry.h"
#include "platform/core/debug.h"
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
  const ClassInfo::Op* fn = info_->findOp(op);
  if (!fn) {
    debug().Log(info_->name + " has no operation " + std::string(op));
    return false;
  }
  // Only a finished operation writes ok, so one that guarded() cuts short is not reported as a bad
  // argument.
  bool ok = true;
  // Operations take a std::string, and the log line below needs the text again.
  std::string a(arg);
  rt_->guarded(this, std::string(op).c_str(), [&] { ok = (*fn)(*this, a); });
  if (!ok) debug().Log(info_->name + "." + std::string(op) + ": bad argument '" + a + "'");
  return ok;
}

void Component::invoke(std::string_view op, double delaySeconds, std::string arg) {
  // The period -1 means no repeat; invokeRepeating passes everySeconds here.
  rt_->scheduler_.invoke(*this, op, delaySeconds, -1, std::move(arg));
}
void Component::invokeRepeating(std::string_view op, double firstSeconds, double everySeconds) {
  rt_->scheduler_.invoke(*this, op, firstSeconds, everySeconds, {});
}
void Component::cancelInvoke(std::string_view op) {
  rt_->scheduler_.cancelInvoke(*this, op);
}
void Component::cancelInvoke() {
  rt_->scheduler_.cancelInvoke(*this, {});
}
bool Component::isInvoking(std::string_view op) const {
  return rt_->scheduler_.isInvoking(*this, op);
}

void Component::startRoutine(std::string name, Routine routine) {
  rt_->scheduler_.startRoutine(*this, std::move(name), std::move(routine));
}
void Component::stopRoutine(std::string_view name) {
  rt_->scheduler_.stopRoutines(*this, name);
}
void Component::stopAllRoutines() {
  rt_->scheduler_.stopRoutines(*this, {});
}
bool Component::isRoutineRunning(std::string_view name) const {
  return rt_->scheduler_.isRoutineRunning(*this, name);
}

}  // namespace fc
