#include "platform/outside/event_log.h"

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
}  // namespace

EventLog::EventLog(const std::optional<std::filesystem::path>& dataDir, const Clock& clock,
                   Debug& debug)
    : path_(eventsFile(dataDir)), clock_(clock), debug_(debug) {}

EventLog::~EventLog() {
  if (file_) std::fclose(file_);
}

void EventLog::failOnce(const std::string& why) {
  if (!failed_) debug_.Log("EventLog: events not recorded: " + why);
  failed_ = true;
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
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
  if (failed_) return;
  if (!file_) {
    std::error_code ec;
    std::filesystem::create_directories(path_->parent_path(), ec);
    file_ = std::fopen(path_->c_str(), "ab");
    if (!file_) {
      failOnce(path_->string() + ": " + std::strerror(errno));
      return;
    }
  }
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
    failOnce(path_->string() + ": " + std::strerror(errno));
  }
}

}  // namespace fc
