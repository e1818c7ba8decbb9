// LayoutContext: what a layout field sees while a layout file builds its object tree —
// the file, the root of the tree being built and a resolver for object paths inside it.
// The readers of field values are in layout_value.h.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/ref.h"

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

}  // namespace fc
