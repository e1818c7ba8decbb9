// ClassRegistry: the component classes the runtime can create by name, each with its table of
// named operations and of layout fields.
//
// A class registers once, at start-up, through Runtime::registerClass<T>("Name"), which calls
// `static void T::describe(ClassBuilder<T>&)` when T has one (class_builder.h):
//
//   void LoadingStartup::describe(ClassBuilder<LoadingStartup>& c) {
//     c.op("LoadingAnim", &LoadingStartup::LoadingAnim)        // void()
//      .field("loadingText", &LoadingStartup::loadingText);     // Ref<Text> by layout path
//   }
//
// The operation table serves delayed calls (invoke), button bindings in layouts
// ("onClick": "LanguageBtnCallBack:French") and the drive mode's `call`. An operation gets
// one text and parses its arguments from it (class_builder.h: texts, numbers, enumerations
// by name, several separated by commas).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>

namespace fc {

class Component;
class LayoutContext;

struct ClassInfo {
  using Op = std::function<bool(Component&, const std::string& arg)>;  // false: bad argument
  using Field = std::function<void(Component&, const nlohmann::json&, LayoutContext&)>;

  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // empty when not default-constructible
  std::map<std::string, Op, std::less<>> ops;
  std::map<std::string, Field, std::less<>> fields;
  const ClassInfo* base = nullptr;  // operations and fields are inherited

  const Op* findOp(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base)
      if (auto it = c->ops.find(n); it != c->ops.end()) return &it->second;
    return nullptr;
  }
  const Field* findField(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base)
      if (auto it = c->fields.find(n); it != c->fields.end()) return &it->second;
    return nullptr;
  }
};

class ClassRegistry {
 public:
  ClassInfo& add(std::string name, std::type_index type) {
    auto info = std::make_unique<ClassInfo>();
    info->name = std::move(name);
    info->type = type;
    ClassInfo& ref = *info;
    byType_[type] = &ref;
    byName_[ref.name] = std::move(info);
    return ref;
  }
  const ClassInfo* byName(std::string_view n) const {
    auto it = byName_.find(n);
    return it == byName_.end() ? nullptr : it->second.get();
  }
  const ClassInfo* byType(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
  }
  // Info for a class nobody registered: no operations, no fields.
  const ClassInfo& unregistered(std::type_index t) {
    if (auto* c = byType(t)) return *c;
    return add(std::string("?") + t.name(), t);
  }

 private:
  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
  std::map<std::type_index, ClassInfo*> byType_;
};

}  // namespace fc
