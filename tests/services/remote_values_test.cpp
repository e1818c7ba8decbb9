/*
 * Checks how RemoteValues fetches its settings and how it decides that the ad delay has passed.
 * Calling iniliaze hands over the default delay of 60, starts the ad clock and begins a fetch.
 * With the fake config that fetch either ends inside the call, with an outcome set beforehand, or
 * is held until endFetch. The fetch handler logs what happened and activates fetched values when
 * the last fetch succeeded, and isDealayCompleteForAds then compares the active delay with the
 * time since Time1ForAds. The closing test repeats the path with LocalRemoteConfig, a JSON file
 * and a worker thread, so it has to wait for the log instead of reading it at once.
 */
#include "services/remote_values.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/outside/local_remote_config.h"
#include "support/case_name.h"
#include "support/fake_services.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// The fakes come in as a base class, so they are built before the member that takes services and
// outlive it at teardown. The tests steer config and clock, call values, and then read debug and
// config to see what came out.
class RemoteValuesTest : public testing::Test, protected FakeServices {
 protected:
  // Expected output is compared through debug.lines(), so capture has to be on before a test body
  // calls iniliaze.
  RemoteValuesTest() {
    debug.setEcho(false);
    debug.setCapture(true);
  }

  // The lines after iniliaze's own "Fetching data...".
  Lines linesAfterFetching() const {
    // Drops the opening line after checking it, so the outcome tables need not repeat it. A log
    // with nothing else in it gives an empty list, which means the fetch has not been handled yet.
    Lines all = debug.lines();
    EXPECT_FALSE(all.empty());
    EXPECT_EQ(all.front(), "RemoteConfig::Fetching data...");
    return Lines(all.begin() + (all.empty() ? 0 : 1), all.end());
  }

  RemoteValues values{services};
};

TEST_F(RemoteValuesTest, IniliazeHandsOverTheDefaultsStartsTheClockAndFetches) {
  // With the fetch held, the single log line further down proves that iniliaze returned without
  // waiting for the result.
  config.holdFetches(true);
  values.iniliaze();
  EXPECT_TRUE(values.is_initialized);
  ConfigDefaults expected{{"AdDelay", ConfigValue("60", ConfigValue::Source::Default)}};
  EXPECT_EQ(values.defaults, expected);
  EXPECT_EQ(config.defaults, expected);
  EXPECT_EQ(values.Time1ForAds, clock.nowUtc());
  // The 5 h converts to 18000 s for the comparison, and the one-element vector also proves that a
  // single fetch was asked for.
  EXPECT_EQ(config.fetchExpirations, (std::vector<std::chrono::seconds>{5h}));
  EXPECT_EQ(debug.lines(), (Lines{"RemoteConfig::Fetching data..."}));  // did not wait

  // A second iniliaze ten seconds later has to change nothing: no new defaults, no new fetch, and
  // Time1ForAds still at the first start. If the clock restarted here, repeated calls could push
  // the ad delay back.
  UtcTime started = clock.nowUtc();
  clock.advance(10s);
  values.iniliaze();
  EXPECT_EQ(config.setDefaultsCalls, 1);
  EXPECT_EQ(config.fetchExpirations.size(), 1u);
  EXPECT_EQ(values.Time1ForAds, started);
}

// One way a fetch can end. The task state and the fetch info are separate inputs because the
// handler reports on both, and the two may disagree. PrintTo makes the test framework show the
// case name instead of raw bytes.
struct FetchEnd {
  const char* name;
  FetchTaskState task;
  FetchInfo info;
  Lines lines;  // after "Fetching data..."
  bool activates;
  friend void PrintTo(const FetchEnd& c, std::ostream* os) { *os << c.name; }
};

// Seconds since 1970 in UTC. The expected log texts spell this instant out, so changing the number
// means changing kLoaded and the throttled text as well.
constexpr UtcTime kFetchedAt{std::chrono::seconds{1798761600}};           // 2027-01-01
// 90 s past midnight is what the throttled case expects to read as 00:01:30.000Z.
constexpr UtcTime kThrottledTill{std::chrono::seconds{1798761600 + 90}};  // 90 s later

class RemoteValuesFetchEnd : public RemoteValuesTest,
                             public testing::WithParamInterface<FetchEnd> {};

// Outcome, info and fetched value are set before iniliaze because an unheld fetch ends inside that
// call. The delay then tells whether activation happened: "5" is the fetched value, "60" the
// default still in force.
TEST_P(RemoteValuesFetchEnd, LogsTheEndThenTheLastFetchAndActivatesOnlyOnSuccess) {
  const auto& c = GetParam();
  config.setFetchOutcome(c.task);
  config.setInfo(c.info);
  config.setFetchedValue("AdDelay", "5");
  values.iniliaze();

  EXPECT_EQ(linesAfterFetching(), c.lines);
  EXPECT_EQ(config.activateCalls, c.activates ? 1 : 0);
  EXPECT_EQ(config.getValue("AdDelay").asString(), c.activates ? "5" : "60");
}

// Fills in the throttle end for whatever reason is given. Among the cases below just the Throttled
// one expects it in the log, so the others also show that it is not printed needlessly.
FetchInfo failure(FetchFailureReason reason) {
  return FetchInfo{LastFetchStatus::Failure, reason, kFetchedAt, kThrottledTill};
}
const FetchInfo kSuccess{LastFetchStatus::Success, FetchFailureReason::None, kFetchedAt,
                         kEarliestUtc};
const FetchInfo kPending{LastFetchStatus::Pending, FetchFailureReason::None, kFetchedAt,
                         kEarliestUtc};
// A faulted task's reason follows the fixed lines (the fake's task fails with this one).
const char* const kWhy = "RemoteConfig::Fetch error: fake fetch failed";
// The time in this text is kFetchedAt, printed in UTC with three decimals.
const char* const kLoaded =
    "RemoteConfig::Remote data loaded and ready (last fetch time 2027-01-01T00:00:00.000Z).";

// Activation follows the fetch info, not the task: CompletedButPending ends well yet keeps the
// default, while CanceledYetSuccess activates. A failure adds a line for Error and for Throttled
// but none for Other or None, and a faulted task puts its own error text last.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RemoteValuesFetchEnd,
    testing::Values(FetchEnd{"CompletedSuccess",
                             FetchTaskState::Completed,
                             kSuccess,
                             {"RemoteConfig::Fetch completed successfully!", kLoaded},
                             true},
                    FetchEnd{"FaultedError",
                             FetchTaskState::Faulted,
                             failure(FetchFailureReason::Error),
                             {"RemoteConfig::Fetch encountered an error.",
                              "RemoteConfig::Fetch failed for unknown reason", kWhy},
                             false},
                    FetchEnd{"FaultedThrottled",
                             FetchTaskState::Faulted,
                             failure(FetchFailureReason::Throttled),
                             {"RemoteConfig::Fetch encountered an error.",
                              "RemoteConfig::Fetch throttled until 2027-01-01T00:01:30.000Z", kWhy},
                             false},
                    FetchEnd{"CanceledOtherReason",
                             FetchTaskState::Canceled,
                             failure(FetchFailureReason::Other),
                             {"RemoteConfig::Fetch canceled."},
                             false},
                    FetchEnd{"FaultedNoReason",
                             FetchTaskState::Faulted,
                             failure(FetchFailureReason::None),
                             {"RemoteConfig::Fetch encountered an error.", kWhy},
                             false},
                    FetchEnd{"CompletedButPending",
                             FetchTaskState::Completed,
                             kPending,
                             {"RemoteConfig::Fetch completed successfully!",
                              "RemoteConfig::Latest Fetch call still pending."},
                             false},
                    // The second step reads the last fetch whatever the task said.
                    FetchEnd{"CanceledYetSuccess",
                             FetchTaskState::Canceled,
                             kSuccess,
                             {"RemoteConfig::Fetch canceled.", kLoaded},
                             true}),
    test::CaseName());

// The handler does its work when endFetch is called from the second thread, so the delay reads
// "60" before and "0" after. Joining first means the log and the values are read once that work is
// over.
TEST_F(RemoteValuesTest, AFetchEndingLaterOnAnotherThreadIsHandledThen) {
  config.holdFetches(true);
  config.setInfo(kSuccess);
  config.setFetchedValue("AdDelay", "0");
  values.iniliaze();
  EXPECT_EQ(config.getValue("AdDelay").asString(), "60");

  std::thread worker([&] { config.endFetch(FetchTaskState::Completed); });
  worker.join();
  EXPECT_EQ(linesAfterFetching(), (Lines{"RemoteConfig::Fetch completed successfully!", kLoaded}));
  EXPECT_EQ(config.getValue("AdDelay").asString(), "0");
}

// The inner block destroys the object while its fetch is still open, so the handler must not touch
// it when the fetch ends later. The fixture's own values is not initialised here, which leaves
// shortLived as the sole source of the one log line.
TEST_F(RemoteValuesTest, AFetchEndingAfterTheValuesAreGoneReachesNothing) {
  config.holdFetches(true);
  config.setInfo(kSuccess);
  {
    RemoteValues shortLived(services);
    shortLived.iniliaze();
  }
  config.endFetch(FetchTaskState::Completed);
  EXPECT_EQ(debug.lines(), (Lines{"RemoteConfig::Fetching data..."}));
  EXPECT_EQ(config.activateCalls, 0);
}

// [ad-delay rule]

TEST_F(RemoteValuesTest, ACheckReadsTheDelayTwiceAndLogsPlainNumbers) {
  config.holdFetches(true);
  values.iniliaze();
  // Removes the fetch line so that the comparison covers the check alone.
  debug.clear();
  // 61250 ms has to print as 61.25 and the delay as 60, with no padding zeros. The key line comes
  // twice because the delay is read once for the log and once more for the comparison.
  clock.advance(61250ms);
  EXPECT_TRUE(values.isDealayCompleteForAds());
  EXPECT_EQ(debug.lines(), (Lines{"Getting Remote Value for Key: AdDelay Value:60",
                                  "RemoteConfig::Value for Ad Delay is:60",
                                  "RemoteConfig::Value for SecondsPassed is: 61.25",
                                  "Getting Remote Value for Key: AdDelay Value:60"}));
}

// One delay setting and the time that passes before the check. The optional keeps "no remote value
// set" apart from a remote value that is an empty text.
struct DelayCase {
  const char* name;
  std::optional<const char*> adDelay;  // current remote text; nullopt: the default 60
  std::chrono::microseconds elapsed;
  bool satisfied;
  friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

class RemoteValuesDelay : public RemoteValuesTest, public testing::WithParamInterface<DelayCase> {};

// A satisfied check moves Time1ForAds to the present, while a refused one leaves it alone so that
// waiting time keeps adding up. Text that is no number must not escape as an exception, since it
// arrives from outside the program.
TEST_P(RemoteValuesDelay, IsSatisfiedOnlyStrictlyAfterTheDelayAndThenResets) {
  const auto& c = GetParam();
  config.holdFetches(true);
  values.iniliaze();
  // Set after iniliaze and without a fetch, so the value is in force while the real fetch stays
  // held.
  if (c.adDelay) config.setActiveValue("AdDelay", *c.adDelay);
  UtcTime started = values.Time1ForAds;
  clock.advance(c.elapsed);

  bool answer = false;
  EXPECT_NO_THROW(answer = values.isDealayCompleteForAds());
  EXPECT_EQ(answer, c.satisfied);
  EXPECT_EQ(values.Time1ForAds, c.satisfied ? clock.nowUtc() : started);
}

// The delay itself is not enough: exactly 60 s is refused and 60.000001 s accepted, so elapsed
// time must not be rounded to whole seconds or milliseconds. The "nan" case needs the fallback to
// 60 because comparing with a NaN is false, and without it 61 s could not satisfy the check.
INSTANTIATE_TEST_SUITE_P(
    Delays, RemoteValuesDelay,
    testing::Values(DelayCase{"DefaultExactly60", std::nullopt, 60s, false},
                    DelayCase{"Default60AndAMillisecond", std::nullopt, 60001ms, true},
                    DelayCase{"Default60AndAMicrosecond", std::nullopt, 60000001us, true},
                    DelayCase{"DefaultEarly", std::nullopt, 59s, false},
                    DelayCase{"ZeroAtTheSameInstant", "0", 0s, false},
                    DelayCase{"ZeroAMicrosecondLater", "0", 1us, true},
                    DelayCase{"FractionExactly", "61.25", 61250ms, false},
                    DelayCase{"FractionPassed", "61.25", 61251ms, true},
                    DelayCase{"UnreadableCountsAs60Before", "soon", 60s, false},
                    DelayCase{"UnreadableCountsAs60After", "soon", 60001ms, true},
                    DelayCase{"NotANumberCountsAs60", "nan", 61s, true},
                    DelayCase{"EmptyCountsAs60", "", 59s, false}),
    test::CaseName());

// The first line shows the text as received and the second the number used, so the log reveals
// both the bad value and the fallback.
TEST_F(RemoteValuesTest, AnUnreadableDelayIsLoggedAsTheDefault) {
  config.holdFetches(true);
  values.iniliaze();
  config.setActiveValue("AdDelay", "soon");
  debug.clear();
  values.isDealayCompleteForAds();
  EXPECT_EQ(debug.lines().at(0), "Getting Remote Value for Key: AdDelay Value:soon");
  EXPECT_EQ(debug.lines().at(1), "RemoteConfig::Value for Ad Delay is:60");
}

// The first check restarts the clock, so the second sees 0 s elapsed and the third 1 ms, both far
// below 60.
TEST_F(RemoteValuesTest, TwoChecksInQuickSuccessionSatisfyOnlyTheFirst) {
  config.holdFetches(true);
  values.iniliaze();
  clock.advance(61s);
  EXPECT_TRUE(values.isDealayCompleteForAds());
  EXPECT_FALSE(values.isDealayCompleteForAds());
  clock.advance(1ms);
  EXPECT_FALSE(values.isDealayCompleteForAds());
}

// The fetch ends inside iniliaze, so the zero is in force from the first check. At that same
// instant 0 > 0 is false. Afterwards one millisecond per round suffices, even though each success
// restarts the clock.
TEST_F(RemoteValuesTest, AFetchedZeroDelaySatisfiesEveryCheckAfterTheFirstInstant) {
  config.setInfo(kSuccess);
  config.setFetchedValue("AdDelay", "0");
  values.iniliaze();
  EXPECT_FALSE(values.isDealayCompleteForAds());
  for (int i = 0; i < 3; ++i) {
    clock.advance(1ms);
    EXPECT_TRUE(values.isDealayCompleteForAds()) << "check " << i;
  }
}

// Time1ForAds begins at kEarliestUtc, which makes the elapsed time enormous. That first success
// sets it to the present, and the next check at the same instant fails.
TEST_F(RemoteValuesTest, BeforeIniliazeTheFirstCheckIsSatisfiedAtOnce) {
  EXPECT_EQ(values.Time1ForAds, kEarliestUtc);
  EXPECT_TRUE(values.isDealayCompleteForAds());
  EXPECT_EQ(values.Time1ForAds, clock.nowUtc());
  EXPECT_FALSE(values.isDealayCompleteForAds());
}

// [with the local service, end to end]

TEST(RemoteValuesLocal, AFetchedDelayAnswersAfterTheWorkerHasActivatedIt) {
  test::ScratchDir dir;
  dir.write("remote_config.json", R"({"AdDelay": 0})");
  SettableClock clock;
  Debug debug;
  debug.setEcho(false);
  debug.setCapture(true);
  RecordingAnalytics analytics;
  RecordingSocialSdk social;
  LocalRemoteConfig config(clock, debug, LocalRemoteConfig::Options{dir.path(), {}, 0ms});
  ServiceContext services{debug, clock, config, analytics, social};
  // Declared after the services it uses and therefore destroyed before them, while the config and
  // the log still exist.
  RemoteValues values(services);
  values.iniliaze();

  // The handler runs on the worker; wait for its last line.
  const std::string loaded =
      "RemoteConfig::Remote data loaded and ready (last fetch time 2027-01-01T00:00:00.000Z).";
  // The deadline runs on real time because SettableClock moves only when told to. A fetch that
  // hangs then fails the test after 30 s instead of blocking it for good.
  auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!debug.contains(loaded) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  // Stops here on failure, since without the activated zero the check below would be measured
  // against the default.
  ASSERT_TRUE(debug.contains(loaded));
  EXPECT_TRUE(debug.contains("RemoteConfig::Fetch completed successfully!"));
  // Even a zero delay needs some time to pass, so the clock has to move before the check.
  clock.advance(1ms);
  EXPECT_TRUE(values.isDealayCompleteForAds());
}

}  // namespace
}  // namespace fc::test
