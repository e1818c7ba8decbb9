#include "platform/outside/event_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

namespace fc {

namespace {
std::optional<std::filesystem::path> eventsFile(const std::optional<std::filesystem::path>& dir) {
  if (!dir) return std::nullopt;
  return *dir / "events.jsonl";
}

// The length of the file up to and with its last newline; the whole length when nothing is
// cut; -1 when it cannot be read.
off_t completeLength(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return -1;
  off_t end = st.st_size;
  char last = '\n';
  if (end == 0) return 0;
  if (::pread(fd, &last, 1, end - 1) != 1) return -1;
  if (last == '\n') return end;
  char buf[4096];
  constexpr off_t kChunk = sizeof buf;
  while (end > 0) {
    const off_t from = end > kChunk ? end - kChunk : 0;
    const ssize_t n = ::pread(fd, buf, static_cast<std::size_t>(end - from), from);
    if (n != end - from) return -1;
    for (ssize_t i = n - 1; i >= 0; --i)
      if (buf[i] == '\n') return from + i + 1;
    end = from;
  }
  return 0;
}

}  // namespace

EventLog::EventLog(const std::optional<std::filesystem::path>& dataDir, const Clock& clock,
                   Debug& debug)
    : path_(eventsFile(dataDir)), clock_(clock), debug_(debug) {}

EventLog::~EventLog() {
  if (fd_ >= 0) ::close(fd_);
}

void EventLog::fail(const std::string& why) {
  if (!failing_) debug_.Log("EventLog: events not recorded: " + why);
  failing_ = true;
}

bool EventLog::openFile() {
  std::error_code ec;
  std::filesystem::create_directories(path_->parent_path(), ec);
  fd_ = ::open(path_->c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);  // reads its end
  if (fd_ < 0) {
    fail(path_->string() + ": " + std::strerror(errno));
    return false;
  }
  // A run that ended in the middle of a line (a full disk, a kill) left it cut: the next line
  // starts where a line starts.
  struct stat st {};
  const off_t complete = completeLength(fd_);
  if (complete >= 0 && ::fstat(fd_, &st) == 0 && complete < st.st_size) {
    if (::ftruncate(fd_, complete) == 0) {
      debug_.Log("EventLog: " + path_->string() + " ended in a cut line; removed its " +
                 std::to_string(st.st_size - complete) + " bytes");
    } else {
      fail(path_->string() + ": cannot remove a cut last line: " + std::strerror(errno));
      ::close(fd_);
      fd_ = -1;
      return false;
    }
  }
  return true;
}

void EventLog::append(std::string_view service, std::string_view name, std::optional<double> value,
                      const Parameters& parameters) {
  if (!path_) return;
  // Ordered, so a line reads service, name, time, value, parameters.
  nlohmann::ordered_json event = {{"service", std::string(service)},
                                  {"name", std::string(name)},
                                  {"time", formatUtc(clock_.nowUtc())},
                                  {"value", nullptr},
                                  {"parameters", nlohmann::ordered_json::object()}};
  if (value) event["value"] = *value;
  for (const auto& [key, text] : parameters) event["parameters"][key] = text;
  std::string line = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  line += '\n';

  std::lock_guard lock(mutex_);
  if (fd_ < 0 && !openFile()) return;
  struct stat st {};
  const off_t before = ::fstat(fd_, &st) == 0 ? st.st_size : -1;
  std::size_t done = 0;
  int err = EIO;
  while (done < line.size()) {
    const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) err = errno;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (done == line.size()) {
    if (failing_) debug_.Log("EventLog: events recorded again in " + path_->string());
    failing_ = false;
    return;
  }
  // What got out of a cut write goes again, so no line is appended onto half of another.
  if (done > 0 && (before < 0 || ::ftruncate(fd_, before) != 0)) {
    ::close(fd_);
    fd_ = -1;  // the next event repairs the end when it opens the file
  }
  fail(path_->string() + ": " + std::strerror(err));
}

}  // namespace fc
