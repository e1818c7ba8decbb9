// Ref<T>: a weak, generation-checked handle to an object or a component.
//
// Every reference the game keeps to an Object or a Component is a Ref. The runtime owns the
// referents; a Ref names a slot of the runtime's HandleTable and the generation the slot had
// when the referent was registered. When the referent is destroyed the slot's generation moves
// on, so every Ref to it reads as empty from then on: nothing ever dereferences a dead object.
//
//   Ref<Text> label = obj->getComponent<Text>()->ref<Text>();  // obj carries a Text
//   Ref<Object> panel = obj->ref();
//   if (label) label->setText("Hello");   // empty once obj is destroyed
//
// A Ref is a handle (slot index and generation, 32 bits each) and a pointer to the table;
// copying is free. Ref<Derived> converts to Ref<Base>; the other way goes through
// as<Derived>(), which checks the dynamic type.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace fc {

class Object;
class Component;

struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: never valid
  friend bool operator==(Handle, Handle) = default;
};

// Slot table. A slot holds either an Object* or a Component*.
class HandleTable {
 public:
  Handle add(Object* o) { return add(o, nullptr); }
  Handle add(Component* c) { return add(nullptr, c); }
  void remove(Handle h) {
    if (!valid(h)) return;
    Slot& s = slots_[h.index];
    s.object = nullptr;
    s.component = nullptr;
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(h.index);
  }
  bool valid(Handle h) const {
    return h.generation != 0 && h.index < slots_.size() &&
           slots_[h.index].generation == h.generation;
  }
  Object* object(Handle h) const { return valid(h) ? slots_[h.index].object : nullptr; }
  Component* component(Handle h) const { return valid(h) ? slots_[h.index].component : nullptr; }

 private:
  struct Slot {
    Object* object = nullptr;
    Component* component = nullptr;
    std::uint32_t generation = 1;
  };
  Handle add(Object* o, Component* c) {
    std::uint32_t i;
    if (!free_.empty()) {
      i = free_.back();
      free_.pop_back();
    } else {
      i = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back({});
    }
    slots_[i].object = o;
    slots_[i].component = c;
    return {i, slots_[i].generation};
  }
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const HandleTable* table, Handle h) : table_(table), handle_(h) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : table_(other.table()), handle_(other.handle()) {}

  T* get() const {
    if (!table_) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(table_->component(handle_));
    } else {
      return table_->object(handle_);
    }
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  template <class U>
  Ref<U> as() const {
    if constexpr (std::is_base_of_v<Component, U>) {
      return dynamic_cast<U*>(get()) ? Ref<U>(table_, handle_) : Ref<U>();
    } else {
      return Ref<U>(table_, handle_);
    }
  }

  const HandleTable* table() const { return table_; }
  Handle handle() const { return handle_; }
  // Same referent (or both empty).
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }

 private:
  const HandleTable* table_ = nullptr;
  Handle handle_{};
};

}  // namespace fc
