// LayoutContext: what a layout field sees while a layout file builds its object tree —
// the file, the root of the tree being built and a resolver for object paths inside it.
// LayoutValue<T> reads one field value of type T from JSON; specialise it for new types.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/object.h"
#include "platform/ref.h"

namespace fc {

class Runtime;

// A layout that cannot be built; the message names the file and the place in it.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LayoutContext {
 public:
  LayoutContext(Runtime& rt, std::string file, Object* root)
      : rt_(rt), file_(std::move(file)), root_(root) {}
  Runtime& runtime() const { return rt_; }
  const std::string& file() const { return file_; }
  Object* root() const { return root_; }
  // Where the field being read stands: "/children/2/components/0/loadingText".
  std::string where;

  // "." is the root; otherwise a "/"-joined path of names below the root.
  Object* resolve(std::string_view path) const {
    if (path == "." || path.empty()) return root_;
    if (Object* o = root_->findChild(path)) return o;
    fail("no object at path '" + std::string(path) + "'");
  }
  [[noreturn]] void fail(const std::string& what) const {
    throw LayoutError(file_ + ": at " + (where.empty() ? "/" : where) + ": " + what);
  }

 private:
  Runtime& rt_;
  std::string file_;
  Object* root_;
};

// An enumeration written by its name in layouts; anything else fails with the list of names
// ("ease is \"linear\", \"outCubic\" or \"outBack\"").
template <class E>
void readByName(const nlohmann::json& j, LayoutContext& ctx, E& out, const char* what,
                std::initializer_list<std::pair<const char*, E>> names) {
  std::string s = j.is_string() ? j.get<std::string>() : "";
  std::string list;
  std::size_t i = 0;
  for (const auto& [name, value] : names) {
    if (s == name) {
      out = value;
      return;
    }
    list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string("\"") + name + "\"";
    ++i;
  }
  ctx.fail(std::string(what) + " is " + list);
}

template <class T, class Enable = void>
struct LayoutValue {
  static void read(const nlohmann::json& j, LayoutContext& ctx, T& out) {
    try {
      j.get_to(out);
    } catch (const nlohmann::json::exception& e) {
      ctx.fail(std::string("bad value: ") + e.what());
    }
  }
};

template <class T>
struct LayoutValue<Ref<T>> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, Ref<T>& out) {
    if (j.is_null()) {
      out = {};
      return;
    }
    if (!j.is_string()) ctx.fail("a reference is an object path (text)");
    Object* o = ctx.resolve(j.get<std::string>());
    if constexpr (std::is_same_v<T, Object>) {
      out = o->ref();
    } else {
      T* c = o->getComponent<T>();
      if (!c) ctx.fail("object '" + j.get<std::string>() + "' has no component of the needed type");
      out = c->template ref<T>();
    }
  }
};

template <class T>
struct LayoutValue<std::vector<T>> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, std::vector<T>& out) {
    if (!j.is_array()) ctx.fail("expected a list");
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) LayoutValue<T>::read(j[i], ctx, out[i]);
  }
};

}  // namespace fc
