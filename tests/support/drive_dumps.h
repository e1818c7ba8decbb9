// The drive mode's `dump` output: one JSON object per line of standard output.
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace fc::test {

inline std::vector<nlohmann::json> jsonLines(const std::string& out) {
  std::vector<nlohmann::json> v;
  std::istringstream ss(out);
  for (std::string line; std::getline(ss, line);) v.push_back(nlohmann::json::parse(line));
  return v;
}

}  // namespace fc::test
