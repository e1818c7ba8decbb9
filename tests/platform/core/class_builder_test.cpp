// Operations declared through the class builder: each argument kind parsed from the one text
// an operation gets, and what a text that does not fit does.
#include "platform/core/class_builder.h"

#include <gtest/gtest.h>

#include "platform/core/debug.h"
#include "platform/core/runtime.h"

namespace fc {
namespace {

enum class Season { Spring, Autumn };

}  // namespace

// A specialization has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after.
template <>
struct EnumNames<Season> {
  static constexpr const char* what = "season";
  static constexpr std::pair<Season, std::string_view> names[] = {{Season::Spring, "Spring"},
                                                                  {Season::Autumn, "Autumn"}};
};

namespace {

// Each operation leaves a text showing its kind or value in seen, so a test can tell which method
// ran and what it was given. It stays empty if none ran.
class Recorder : public Component {
 public:
  std::string seen;
  void None() { seen = "none"; }
  void Text(const std::string& s) { seen = "text " + s; }
  void Number(int n) { seen = "int " + std::to_string(n); }
  // to_string writes six decimals: 0.75 gives 0.750000, and the cut leaves 0.75.
  void Ratio(float f) { seen = "float " + std::to_string(f).substr(0, 4); }
  void When(Season s) { seen = std::string("season ") + (s == Season::Spring ? "S" : "A"); }
  void Both(const std::string& scene, Season s) { seen = scene + "/" + std::string(enumName(s)); }
  static void describe(ClassBuilder<Recorder>& c) {
    c.op("None", &Recorder::None)
        .op("Text", &Recorder::Text)
        .op("Number", &Recorder::Number)
        .op("Ratio", &Recorder::Ratio)
        .op("When", &Recorder::When)
        .op("Both", &Recorder::Both);
  }
};

// An operation inherited from a base class, declared on the subclass.
class Derived : public Recorder {};

struct Case {
  const char* op;
  const char* arg;
  const char* seen;  // empty: the call fails as a bad argument
  // GoogleTest finds this by its argument type and prints a case as op:arg, such as Number:15,
  // instead of its raw bytes.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.op << ":" << c.arg; }
};

class ClassBuilderTest : public ::testing::TestWithParam<Case> {
 protected:
  ClassBuilderTest() : rt(debug) {
    debug.setEcho(false);
    debug.setCapture(true);
    rt.registerClass<Recorder>("Recorder");
  }
  Debug debug;
  Runtime rt;
};

TEST_P(ClassBuilderTest, ParsesTheArgumentOrRefusesIt) {
  const Case& c = GetParam();
  auto* r = rt.createObject("R")->addComponent<Recorder>();
  bool ok = r->call(c.op, c.arg);
  EXPECT_EQ(ok, *c.seen != '\0');
  // On a refusal both sides are empty, which also shows that the method did not run on a half-read
  // argument.
  EXPECT_EQ(r->seen, c.seen);
  if (!ok) {
    EXPECT_TRUE(debug.contains("Recorder." + std::string(c.op) + ": bad argument '" + c.arg + "'"));
  }
}

// The refusals mark the edges: a number must use up the whole text ("15 " and "1.5" fail for an
// int), a season is matched by its exact name and not by its value, and a missing second argument
// fails. An empty string is a valid text but not a valid int.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ClassBuilderTest,
    ::testing::Values(Case{"None", "ignored", "none"}, Case{"Text", "a, b", "text a, b"},
                      Case{"Text", "", "text "}, Case{"Number", "15", "int 15"},
                      Case{"Number", "-3", "int -3"}, Case{"Number", "1.5", ""},
                      Case{"Number", "", ""}, Case{"Number", "15 ", ""},
                      Case{"Ratio", "0.75", "float 0.75"}, Case{"Ratio", "x", ""},
                      Case{"When", "Autumn", "season A"}, Case{"When", "autumn", ""},
                      Case{"When", "1", ""}, Case{"Both", "Main,Spring", "Main/Spring"},
                      Case{"Both", "Main", ""}, Case{"Both", "Main,Winter", ""}));

TEST(ClassBuilder, AnOperationOfTheBaseClassServesTheSubclass) {
  Debug debug;
  debug.setEcho(false);
  Runtime rt(debug);
  ClassInfo& info = rt.registerClass<Derived>("Derived");
  // Count is a name Recorder does not declare, so the call below depends on this line, which binds
  // a base-class method for Derived.
  ClassBuilder<Derived>(info).op("Count", &Recorder::Number);
  auto* d = rt.createObject("D")->addComponent<Derived>();
  EXPECT_TRUE(d->call("Count", "7"));
  EXPECT_EQ(d->seen, "int 7");
}

}  // namespace
}  // namespace fc
