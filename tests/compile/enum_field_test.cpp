// Compiled, not run, by two ctest tests: with FC_ENUM_HAS_NAMES a layout field of an
// enumeration compiles; without, it must not, so that no layout can set an enumeration by its
// number (JSON_DISABLE_ENUM_SERIALIZATION).
#include "platform/core/class_builder.h"
#include "platform/layout/layout_value.h"

namespace fc {

enum class Plain { A, B };

#ifdef FC_ENUM_HAS_NAMES
template <>
struct EnumNames<Plain> {
  static constexpr const char* what = "plain";
  static constexpr std::pair<Plain, std::string_view> names[] = {{Plain::A, "a"}, {Plain::B, "b"}};
};
#endif

struct Holder : Component {
  Plain plain = Plain::A;
};

void describeHolder(ClassInfo& info) {
  ClassBuilder<Holder>(info).field("plain", &Holder::plain);
}

}  // namespace fc
