/*
 * Implements the scene tree: active state, parenting, path lookup and placement. Active state is
 * cached in each object and pushed down the tree on a change, whereas rectangles, alpha and the
 * kept flag are worked out on request by walking up the parents. Setters return early when nothing
 * changes, so the runtime is told of visual changes only when a value differs.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/runtime.h"

namespace fc {

Object::Object(Runtime& rt, std::string name) : rt_(rt), name_(std::move(name)) {}
Object::~Object() = default;

Ref<Object> Object::ref() const {
  return Ref<Object>(&rt_.handles(), handle_);
}

void Object::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  rt_.markVisualChanged();
}

void Object::refreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Children derive their state from this one, so an unchanged result ends the walk without
  // notifying anyone.
  if (now == activeInHierarchy_) {
    return;
  }
  activeInHierarchy_ = now;
  // Parents before children when enabling; children first when disabling.
  if (now) rt_.activeChanged(this, true);
  // Iterates over a copy, so the loop stays valid if a notification changes children_.
  for (Object* c : std::vector<Object*>(children_)) c->refreshActiveInHierarchy(now);
  if (!now) rt_.activeChanged(this, false);
}

void Object::setParent(Object* newParent) {
  if (newParent == parent_) return;
  for (Object* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  auto& oldList = parent_ ? parent_->children_ : rt_.roots_;
  oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(this);
    // Only a root's flag counts; clearing it means the object is not kept if it becomes a root
    // again later.
    kept_ = false;
  } else {
    rt_.roots_.push_back(this);
    scene_ = rt_.activeScene();
  }
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  rt_.markVisualChanged();
}

// Each step takes the first live child with that name and never goes back to try a later namesake.
// For "A/B", the first pass looks for "A" and leaves "B". A missing part, or an empty path, gives
// nullptr.
Object* Object::findChild(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* c : cur->children_)
      if (c->name_ == head && !c->destroyPending_) {
        next = c;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(cur == this ? nullptr : cur);
}

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Object::setPosition(Vec2 p) {
  if (p == position_) return;
  position_ = p;
  rt_.markVisualChanged();
}
void Object::setSize(Vec2 s) {
  if (s == size_) return;
  size_ = s;
  rt_.markVisualChanged();
}
void Object::setScale(Vec2 s) {
  if (s == scale_) return;
  scale_ = s;
  rt_.markVisualChanged();
}
void Object::setAlpha(float a) {
  if (a == alpha_) return;
  alpha_ = a;
  rt_.markVisualChanged();
}

Rect Object::worldRect() const {
  // Local rectangle, scaled about its own centre, then mapped through the parent's.
  float w = size_.x * scale_.x, h = size_.y * scale_.y;
  // Half of the size lost to scaling goes on each side: width 100 at scale 0.5 gives w 50 and
  // shifts x by 25.
  Rect local{position_.x + (size_.x - w) / 2, position_.y + (size_.y - h) / 2, w, h};
  if (!parent_) return local;
  Rect pr = parent_->worldRect();
  // The ratio holds the scales of all ancestors: a parent of size 100 shown 50 wide gives 0.5, so
  // a child at x 20 lands 10 from its left edge. A zero size uses 1 to avoid dividing by zero.
  float sx = parent_->size_.x != 0 ? pr.w / parent_->size_.x : 1;
  float sy = parent_->size_.y != 0 ? pr.h / parent_->size_.y : 1;
  return {pr.x + local.x * sx, pr.y + local.y * sy, local.w * sx, local.h * sy};
}

float Object::worldAlpha() const {
  return parent_ ? parent_->worldAlpha() * alpha_ : alpha_;
}

bool Object::keptAcrossLoads() const {
  const Object* root = this;
  while (root->parent_) root = root->parent_;
  return root->kept_;
}

Component* Object::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  raw->rt_ = &rt_;
  components_.push_back(std::move(c));
  // Registration comes last, when the component already has its owner and its runtime.
  rt_.registerComponent(raw);
  return raw;
}

}  // namespace fc
