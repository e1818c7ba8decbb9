/*
 * Turns social SDK calls into entries of the event log. init hands a completion to the poster;
 * that completion sets the flag requireInitialized tests ahead of each append, so a refused call
 * leaves no entry.
 */
#include "platform/outside/local_social_sdk.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

namespace fc {

namespace {

// 0.1f as 0.1, not 0.10000000149011612: the shortest text of the float, read as a double.
double widen(float value) {
  std::array<char, 32> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  // Stays the plain widening if to_chars reports an error.
  double wide = value;
  if (ec == std::errc{}) std::from_chars(buf.data(), end, wide);
  return wide;
}

}  // namespace

LocalSocialSdk::LocalSocialSdk(EventLog& log, Poster post)
    : log_(log), post_(std::move(post)), self_(std::make_shared<LocalSocialSdk*>(this)) {}

void LocalSocialSdk::init(std::function<void()> onInitComplete) {
  // The completion holds the handle weakly: self_ dies with the object, so a late lock() yields
  // null and the raw pointer inside is not followed.
  std::weak_ptr<LocalSocialSdk*> self = self_;
  post_([self, done = std::move(onInitComplete)] {
    auto sdk = self.lock();
    if (!sdk) return;
    (*sdk)->initialized_ = true;
    // The flag is set first, so done can already call activateApp.
    if (done) done();
  });
}

void LocalSocialSdk::requireInitialized(std::string_view operation) const {
  if (!initialized_) {
    throw std::logic_error("social SDK: " + std::string(operation) +
                           " before initialisation completed");
  }
}

void LocalSocialSdk::activateApp() {
  requireInitialized("activateApp");
  log_.append("social", "activate_app", std::nullopt, {});
}

void LocalSocialSdk::logAppEvent(std::string_view name, std::optional<float> valueToSum,
                                 const Parameters& parameters) {
  requireInitialized("logAppEvent");
  std::optional<double> value;
  if (valueToSum) value = widen(*valueToSum);
  log_.append("social", name, value, parameters);
}

}  // namespace fc
