// A disk that is full from a given size on, for this process: while a FullDisk lives, a write
// that would grow any file past `bytes` fails (EFBIG, as ENOSPC would on a full disk) and a
// write that crosses the mark is cut there. SIGXFSZ is ignored meanwhile, so the write fails
// instead of ending the process. ctest runs each test in a process of its own.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace fc::test {

class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 0) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved_;
    full.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  void (*old_)(int) = nullptr;
};

}  // namespace fc::test
