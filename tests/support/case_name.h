// Names each case of a parameterized test by its `name` field, for readable test names.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace fc::test {

struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& c) const {
    return std::string(c.param.name);
  }
};

}  // namespace fc::test
