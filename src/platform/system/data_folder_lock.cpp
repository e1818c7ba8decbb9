/*
 * Holds an exclusive flock from constructor to destructor through one open descriptor, and turns
 * each way of failing into a state and a sentence for the player.
 */
#include "platform/system/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fc {

DataFolderLock::DataFolderLock(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error code is not read: if the folder is still missing, both opens below fail and their
  // errno ends up in why_.
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path file = dir / "instance.lock";
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A lock file left by an earlier run in a folder that is read-only now still locks.
  if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) {
    why_ = "cannot lock the data folder " + dir.string() + " (" + file.string() + ": " +
           std::strerror(errno) + ")";
    return;
  }
  int rc;
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    state_ = State::Held;
    return;
  }
  if (errno == EWOULDBLOCK) {
    state_ = State::Busy;
    why_ = "the data folder " + dir.string() + " is in use by another instance of the game";
  } else {
    why_ = "cannot lock the data folder " + dir.string() + " (" + std::strerror(errno) + ")";
  }
  ::close(fd_);
  // Keeps the destructor from closing this number again, when it may already belong to another
  // file.
  fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace fc
