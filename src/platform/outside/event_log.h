// EventLog: the local record of analytics and social app events.
//
// Appends one JSON object per line to <dataDir>/events.jsonl (without a data folder, a run
// that keeps nothing, the events go nowhere):
//   {"service":"analytics","name":"Home","time":"2027-01-01T00:00:00.000Z","value":null,
//    "parameters":{}}
// Every text is JSON-escaped (quotes, newlines, any text a player typed); bytes that are not
// UTF-8 become U+FFFD. Each event is flushed when append returns.
//
// What it does not: no rotation, no reading back, no sending anywhere.
// Errors: a file that cannot be opened or written costs one Debug line (the first time) and
// the events are dropped; append never throws for it.
// Threading: one writer; append is serialised by a lock and may be called from any thread.
#pragma once

#include <cstdio>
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
  void failOnce(const std::string& why);  // caller holds mutex_

  const std::optional<std::filesystem::path> path_;
  const Clock& clock_;
  Debug& debug_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace fc
