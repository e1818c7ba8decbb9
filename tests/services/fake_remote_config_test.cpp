// The recording remote configuration answers as the local client does, so that what the
// services tests show of activation holds for the game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/outside/local_remote_config.h"
#include "support/fake_services.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

using namespace std::chrono_literals;

// One remote configuration and a way to make its next fetch bring `values` (a JSON object).
struct Subject {
  RemoteConfig* config;
  std::function<void(const std::string& values)> fetch;
};

class RemoteConfigActivation : public testing::TestWithParam<bool> {
 protected:
  RemoteConfigActivation() {
    debug.setEcho(false);
    if (GetParam()) {
      local = std::make_unique<LocalRemoteConfig>(
          clock, debug, LocalRemoteConfig::Options{dir.path(), dir / "source.json", 0ms});
      subject = {local.get(), [this](const std::string& values) {
                   dir.write("source.json", values);
                   EXPECT_TRUE(local->fetchAsync(0s).waitFor(30s));
                 }};
    } else {
      subject = {&fake, [this](const std::string& values) {
                   const nlohmann::json fetched = nlohmann::json::parse(values);
                   for (const auto& [key, v] : fetched.items())
                     fake.setFetchedValue(key, v.is_string() ? v.get<std::string>() : v.dump());
                   fake.fetchAsync(0s);
                 }};
    }
    subject.config->setDefaults({{"AdDelay", ConfigValue::fromLong(60)}});
  }
  std::string value(const char* key) { return subject.config->getValue(key).asString(); }

  ScratchDir dir;
  SettableClock clock;
  Debug debug;
  FakeRemoteConfig fake;
  std::unique_ptr<LocalRemoteConfig> local;
  Subject subject;
};

TEST_P(RemoteConfigActivation, ReplacesTheCurrentValuesWithTheLastFetchOnce) {
  RemoteConfig& config = *subject.config;
  EXPECT_FALSE(config.activate());  // nothing fetched yet
  subject.fetch(R"({"AdDelay": 5, "Title": "Spring"})");
  EXPECT_EQ(value("AdDelay"), "60");  // fetched, not current
  EXPECT_TRUE(config.activate());
  EXPECT_EQ(value("AdDelay"), "5");
  EXPECT_EQ(value("Title"), "Spring");
  EXPECT_FALSE(config.activate());  // the same values again: nothing to do

  subject.fetch(R"({"AdDelay": 0})");
  EXPECT_TRUE(config.activate());
  EXPECT_EQ(value("AdDelay"), "0");
  EXPECT_EQ(value("Title"), "");  // not in the last fetch: no longer a current value
}

INSTANTIATE_TEST_SUITE_P(LocalAndFake, RemoteConfigActivation, testing::Bool(),
                         [](const auto& c) { return c.param ? "Local" : "Fake"; });

}  // namespace
}  // namespace fc::test
