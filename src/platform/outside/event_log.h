// EventLog: the local record of analytics and social app events.
//
// Appends one JSON object per line to <dataDir>/events.jsonl (without a data folder, a run
// that keeps nothing, the events go nowhere):
//   {"service":"analytics","name":"Home","time":"2027-01-01T00:00:00.000Z","value":null,
//    "parameters":{}}
// Every text is JSON-escaped (quotes, newlines, any text a player typed); bytes that are not
// UTF-8 become U+FFFD. Each event is written to the file when append returns.
//
// No line is ever appended onto part of another: a write cut short (a full disk) is taken
// back, and a cut last line that an earlier run left (killed mid-write, the disk full) is
// removed, with one Debug line, when the file is opened.
//
// What it does not: no rotation, no reading back, no sending anywhere.
// Errors: a file that cannot be opened or written costs one Debug line when the failures
// begin and one when an event is recorded again; an event that fails is dropped, the next one
// tries again. append never throws for it.
// Threading: one writer; append is serialised by a lock and may be called from any thread.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/debug.h"
#include "platform/system/clock.h"

namespace fc {

class EventLog {
 public:
  using Parameters = std::map<std::string, std::string>;

  EventLog(const std::optional<std::filesystem::path>& dataDir, const Clock& clock, Debug& debug);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  void append(std::string_view service, std::string_view name, std::optional<double> value,
              const Parameters& parameters);

  const std::optional<std::filesystem::path>& path() const { return path_; }

 private:
  // The caller holds mutex_.
  bool openFile();
  void fail(const std::string& why);

  const std::optional<std::filesystem::path> path_;
  const Clock& clock_;
  Debug& debug_;
  std::mutex mutex_;
  int fd_ = -1;
  bool failing_ = false;  // the last event was not recorded (and the log said so)
};

}  // namespace fc
