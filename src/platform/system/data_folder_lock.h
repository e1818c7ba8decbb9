// DataFolderLock: one running game per data folder.
//
// Takes an exclusive lock (flock) on <dir>/instance.lock, making the folder and the file when
// they are missing, and holds it until the object goes. The kernel drops the lock when the
// process ends, however it ends, so a crash never leaves the folder locked; the file stays
// and is used again.
//
// Outcomes: Held; Busy, when another process holds the folder (why() names it: "the data
// folder /x is in use by another instance of the game"); Unavailable, when the file can be
// neither made nor opened (a read-only folder, where no other instance can write either):
// the run goes on without the lock.
//
// What it does not: no waiting for the other instance, no lock inside one process beyond
// this object (a second DataFolderLock on the same folder is Busy, as another process's is).
// Main thread; not copyable.
#pragma once

#include <filesystem>
#include <string>

namespace fc {

class DataFolderLock {
 public:
  enum class State { Held, Busy, Unavailable };

  explicit DataFolderLock(const std::filesystem::path& dir);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  const std::string& why() const { return why_; }  // empty while Held

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string why_;
};

}  // namespace fc
