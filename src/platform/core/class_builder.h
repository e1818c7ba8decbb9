// ClassBuilder<T>: fills the ClassInfo of component class T (see class_registry.h).
//
// A layout field is read by LayoutValue<M> (layout/layout_value.h): a class that has layout
// fields includes that header where it describes itself; the core knows no JSON reader.
#pragma once

#include <charconv>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/class_registry.h"

namespace fc {

class LayoutContext;
template <class T, class Enable = void>
struct LayoutValue;

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}
  ClassInfo& info() { return info_; }

  ClassBuilder& op(const std::string& name, void (T::*fn)()) {
    info_.ops[name] = [fn](Component& c, const std::string&) {
      (static_cast<T&>(c).*fn)();
      return true;
    };
    return *this;
  }
  ClassBuilder& op(const std::string& name, void (T::*fn)(const std::string&)) {
    info_.ops[name] = [fn](Component& c, const std::string& arg) {
      (static_cast<T&>(c).*fn)(arg);
      return true;
    };
    return *this;
  }
  ClassBuilder& op(const std::string& name, void (T::*fn)(int)) {
    info_.ops[name] = [fn](Component& c, const std::string& arg) {
      int v = 0;
      auto [p, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), v);
      if (ec != std::errc() || p != arg.data() + arg.size()) return false;
      (static_cast<T&>(c).*fn)(v);
      return true;
    };
    return *this;
  }
  ClassBuilder& op(const std::string& name, void (T::*fn)(float)) {
    info_.ops[name] = [fn](Component& c, const std::string& arg) {
      try {
        std::size_t used = 0;
        float v = std::stof(arg, &used);
        if (used != arg.size()) return false;
        (static_cast<T&>(c).*fn)(v);
        return true;
      } catch (const std::exception&) {
        return false;
      }
    };
    return *this;
  }

  template <class M, class C, class = std::enable_if_t<std::is_base_of_v<C, T>>>
  ClassBuilder& field(const std::string& name, M C::*member) {
    info_.fields[name] = [member](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
      LayoutValue<M>::read(j, ctx, static_cast<T&>(c).*member);
    };
    return *this;
  }
  // A field read by a custom function.
  ClassBuilder& field(const std::string& name,
                      void (*read)(T&, const nlohmann::json&, LayoutContext&)) {
    info_.fields[name] = [read](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
      read(static_cast<T&>(c), j, ctx);
    };
    return *this;
  }

 private:
  ClassInfo& info_;
};

}  // namespace fc
