// Object: a node of a scene. Name, tag, active flag, parent and children, components, and a
// rectangle in the reference canvas.
//
// Placement: `position` is the top-left corner relative to the parent's top-left corner;
// `size` is the unscaled size; `scale` scales the object and its children about the
// object's centre. Objects are created and destroyed only through the Runtime, which owns
// them; code keeps Ref<Object>. A destroyed object stays usable until the end of the frame
// (step 6 of the frame), then every Ref to it reads empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace fc {

class Runtime;
class Component;

class Object {
 public:
  Object(Runtime& rt, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Runtime& runtime() const { return rt_; }
  Ref<Object> ref() const;
  Handle handle() const { return handle_; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }

  // Active flag of this object alone; activeInHierarchy also needs every ancestor active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Attaches under newParent (nullptr: a root of the object's scene). Local placement is
  // kept as it is (the object does not keep its world position).
  void setParent(Object* newParent);
  Object* findChild(std::string_view pathOrName) const;  // "A/B/C" below this object
  std::string path() const;                              // names from the root, "/"-joined

  // Placement.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p);
  Vec2 size() const { return size_; }
  void setSize(Vec2 s);
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 s);
  float alpha() const { return alpha_; }
  void setAlpha(float a);
  // Rectangle on the reference canvas after the ancestors' placement and scales.
  Rect worldRect() const;
  float worldAlpha() const;

  // Components.
  template <class T, class... Args>
  T* addComponent(Args&&... args);
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren() const;  // this object first, then depth first, active or not
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Kept across scene loads (roots only, as a scene keeps its root objects).
  bool keptAcrossLoads() const;
  int scene() const { return scene_; }

  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Runtime;
  friend class Layouts;
  Component* attach(std::unique_ptr<Component> c);
  void refreshActiveInHierarchy(bool parentActive);

  Runtime& rt_;
  Handle handle_{};
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool kept_ = false;
  int scene_ = -1;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 position_{};
  Vec2 size_{kCanvasWidth, kCanvasHeight};
  Vec2 scale_{1, 1};
  float alpha_ = 1;
};

}  // namespace fc

#include "platform/core/component.h"

namespace fc {

template <class T, class... Args>
T* Object::addComponent(Args&&... args) {
  return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::getComponentInChildren() const {
  if (auto* t = getComponent<T>()) return t;
  for (Object* c : children_)
    if (auto* t = c->getComponentInChildren<T>()) return t;
  return nullptr;
}

}  // namespace fc
