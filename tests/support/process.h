// Runs the chapters program with arguments and standard input, collecting its output. No shell.
#pragma once

#include <string>
#include <vector>

namespace fc::test {

struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input);

}  // namespace fc::test
