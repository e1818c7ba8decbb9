/*
 * Drives a byte-budgeted, keyed cache through short step strings and compares what is left with a
 * table of expected results. Each table case builds a fresh cache, replays its steps through the
 * shared helper, then checks the surviving keys, the entry count and the byte total. The remaining
 * tests call the cache directly, covering stable references, the release of dropped values and
 * emptying on a change of renderer.
 */
#include "platform/render/texture_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "support/case_name.h"

namespace fc {
namespace {

// Steps, space separated: "+a4" inserts key a costing 4 bytes (value: the step's index),
// "?a" finds a (touches it), "=a" asks contains(a) (does not touch).
void run(TextureCache<int>& cache, const std::string& steps) {
  std::istringstream in(steps);
  std::string step;
  int index = 0;
  while (in >> step) {
    const std::string key = step.substr(1, 1);
    if (step[0] == '+') {
      // Keys are one letter, so everything from the third character on is the cost: "+b20" inserts
      // b at 20 bytes. An insert step without a number makes std::stoul throw.
      cache.insert(key, index, std::stoul(step.substr(2)));
    } else if (step[0] == '?') {
      // A failed ASSERT returns from this helper only, so the calling test still goes on to its
      // own checks.
      ASSERT_NE(cache.find(key), nullptr) << step;
    } else {
      ASSERT_TRUE(cache.contains(key)) << step;
    }
    ++index;
  }
}

struct EvictionCase {
  const char* name;
  std::size_t budget;
  const char* steps;
  const char* kept;  // the keys left, in any order; every other key of the steps is gone
  std::size_t bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EvictionCase.
void PrintTo(const EvictionCase& c, std::ostream* os) {
  *os << c.name << ": " << c.steps;
}

class TextureCacheEviction : public ::testing::TestWithParam<EvictionCase> {};

TEST_P(TextureCacheEviction, KeepsTheMostRecentlyDrawnWithinTheBudget) {
  const EvictionCase& c = GetParam();
  TextureCache<int> cache(c.budget);
  run(cache, c.steps);
  const std::string kept = c.kept;
  // Only a to e are probed; a case that uses a further key needs this range widened.
  for (char key = 'a'; key <= 'e'; ++key) {
    EXPECT_EQ(cache.contains(std::string(1, key)), kept.find(key) != std::string::npos)
        << "key " << key;
  }
  EXPECT_EQ(cache.size(), kept.size());
  EXPECT_EQ(cache.bytes(), c.bytes);
}

// In ReplacingRecountsAndTouches, a and b total 8, the new a brings that to 6 and makes b the
// oldest, and c raises it to 11, so b goes and 7 remain. The newest entry stays even when it alone
// exceeds the budget, as b does at 20 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextureCacheEviction,
    ::testing::Values(EvictionCase{"OldestGoesFirst", 10, "+a4 +b4 +c4", "bc", 8},
                      EvictionCase{"ExactlyAtTheBudgetStays", 10, "+a5 +b5", "ab", 10},
                      EvictionCase{"AHitProtects", 10, "+a4 +b4 ?a +c4", "ac", 8},
                      EvictionCase{"ContainsDoesNotTouch", 10, "+a4 +b4 =a +c4", "bc", 8},
                      EvictionCase{"ManyGoForOneLarge", 10, "+a3 +b3 +c3 +d8", "d", 8},
                      EvictionCase{"OneOverTheBudgetStays", 10, "+a4 +b20", "b", 20},
                      EvictionCase{"TheLargeOneGoesAtTheNextInsert", 10, "+a4 +b20 +c1", "c", 1},
                      EvictionCase{"ZeroBytesCostNothing", 0, "+a0 +b0 +c0", "abc", 0},
                      EvictionCase{"ReplacingRecountsAndTouches", 10, "+a4 +b4 +a2 +c5", "ac", 7},
                      EvictionCase{"ReplacingCanEvict", 10, "+a4 +b4 +a7", "a", 7}),
    test::CaseName());

TEST(TextureCache, FindAnswersTheInsertedValue) {
  TextureCache<int> cache(100);
  int& first = cache.insert("a", 1, 10);
  cache.insert("b", 2, 10);
  ASSERT_NE(cache.find("a"), nullptr);
  EXPECT_EQ(cache.find("a"), &first);  // stays in place while other keys come and go
  EXPECT_EQ(*cache.find("b"), 2);
  EXPECT_EQ(cache.find("c"), nullptr);
  cache.insert("a", 3, 10);
  EXPECT_EQ(*cache.find("a"), 3);
  EXPECT_EQ(cache.size(), 2u);
}

// The owner counts on a dropped value being destroyed there and then (a texture is freed).
TEST(TextureCache, DroppedValuesAreReleased) {
  auto a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(3);
  // Weak pointers watch without owning: once the shared pointers are moved in, only the cache
  // keeps the values alive.
  const std::weak_ptr<int> wa = a, wb = b, wc = c;
  TextureCache<std::shared_ptr<int>> cache(10);
  cache.insert("a", std::move(a), 6);
  // 6 + 6 is 12, over the budget of 10, so a is evicted.
  cache.insert("b", std::move(b), 6);
  EXPECT_TRUE(wa.expired());  // evicted
  EXPECT_FALSE(wb.expired());
  cache.insert("b", std::move(c), 6);
  EXPECT_TRUE(wb.expired());  // replaced
  cache.clear();
  EXPECT_TRUE(wc.expired());
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
}

TEST(TextureCache, AnotherRendererEmptiesIt) {
  int first = 0, second = 0;
  // The two ints only lend distinct non-null addresses, so no real SDL renderer has to be created.
  const auto* r1 = reinterpret_cast<const SDL_Renderer*>(&first);
  const auto* r2 = reinterpret_cast<const SDL_Renderer*>(&second);
  TextureCache<int> cache(100);
  cache.insert("a", 1, 10);
  cache.useRenderer(r1);  // it starts as made for no renderer
  EXPECT_EQ(cache.size(), 0u);
  cache.insert("a", 1, 10);
  cache.useRenderer(r1);
  EXPECT_TRUE(cache.contains("a"));
  cache.useRenderer(r2);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
  cache.insert("b", 2, 10);
  // Going back to null counts as a change too.
  cache.useRenderer(nullptr);
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace fc
