/*
 * Plays real clips through SdlAudioBackend and checks what its channels report: whether they play,
 * how far they are, and which volume and clip they hold. The fixture points SDL at a driver that
 * does not exist and writes its own short clips; only then does a test body build the backend,
 * which has to find that setting in place. Sound runs in real time, so the tests sleep or poll
 * instead of stepping a clock. Building the backend already logs a line, so tests that count later
 * lines clear the log first.
 */
#include "platform/audio/sdl_audio_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/debug.h"
#include "platform/system/assets.h"

namespace fc {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;

// Writes a mono 16-bit PCM wave file by hand, so these tests need no clip from the assets. The
// frame count is cut to a whole number: 0.25 s at 22050 gives 5512 frames, 11024 bytes of samples
// and 11060 in the RIFF size.
void writeTone(const fs::path& path, double seconds, double hz) {
  const std::uint32_t rate = 22050;
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out.write("data", 4);
  u32(frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i) {
    // The way through int16_t keeps the bit pattern of the negative half of the wave; 8000 stays
    // well inside the 32767 a sample can hold.
    u16(static_cast<std::uint16_t>(
        static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * hz * i / rate))));
  }
}

// Every test runs on SDL's dummy driver: the first driver is made to fail, as it does on a
// machine without a sound server, so the fallback is what is tested, on any machine.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  SdlAudioBackendTest() {
    debug.setEcho(false);
    debug.setCapture(true);
    const char* was = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string, because the setenv below may invalidate the pointer getenv gave.
    if (was != nullptr) savedDriver = was;
    hadDriver = was != nullptr;
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // A folder named after the test keeps different tests that run side by side from removing each
    // other's clips.
    dir = fs::path(::testing::TempDir()) /
          ("audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
    writeTone(dir / "short.wav", 0.25, 660);
    writeTone(dir / "tick.wav", 0.10, 990);
    writeTone(dir / "long.wav", 2.0, 440);
  }
  // Puts the variable back for whatever runs next in this process. The backend, local to the test
  // body, is already gone when its clips are removed.
  ~SdlAudioBackendTest() override {
    if (hadDriver) {
      setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
    fs::remove_all(dir);
  }

  std::string clip(const char* name) const { return (dir / name).string(); }

  // Seconds until the condition holds, or -1 after the limit.
  static double secondsUntil(const std::function<bool()>& done, double limit = 4.0) {
    const auto start = std::chrono::steady_clock::now();
    while (true) {
      // The time is read before the condition, and the condition is tried before the limit, so one
      // that holds at once gives nearly 0 and not -1.
      const double t = Seconds(std::chrono::steady_clock::now() - start).count();
      if (done()) return t;
      if (t > limit) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  Debug debug;
  fs::path dir;
  std::string savedDriver;
  // Tells an unset variable from one set to an empty text, which savedDriver alone could not.
  bool hadDriver = false;
};

TEST_F(SdlAudioBackendTest, FallsBackToTheDummyDriverWithOneLine) {
  SdlAudioBackend audio(debug, nullptr);
  EXPECT_EQ(audio.driver(), "dummy");
  ASSERT_EQ(debug.lines().size(), 1u);
  EXPECT_EQ(debug.lines()[0].rfind("Audio: no sound device", 0), 0u) << debug.lines()[0];
}

TEST_F(SdlAudioBackendTest, EffectsPlayInRealTimeAndANewOneCutsTheOld) {
  SdlAudioBackend audio(debug, nullptr);
  audio.play(AudioChannelKind::Effects, clip("short.wav"), false);
  EXPECT_TRUE(audio.isPlaying(AudioChannelKind::Effects));
  const double ended = secondsUntil([&] { return !audio.isPlaying(AudioChannelKind::Effects); });
  EXPECT_GE(ended, 0.2);  // not swallowed at once: silent, but in real time

  audio.play(AudioChannelKind::Effects, clip("long.wav"), false);
  audio.play(AudioChannelKind::Effects, clip("tick.wav"), false);
  const double cut = secondsUntil([&] { return !audio.isPlaying(AudioChannelKind::Effects); });
  // A timeout gives -1, which would pass the upper bound below, so it is ruled out first.
  EXPECT_GE(cut, 0.0);
  EXPECT_LT(cut, 1.5);  // the long one did not go on under the tick
}

TEST_F(SdlAudioBackendTest, MusicLoopsUntilStoppedAndPlaysOnceWhenAsked) {
  SdlAudioBackend audio(debug, nullptr);
  audio.play(AudioChannelKind::Music, clip("short.wav"), true);
  // 0.6 s is past two rounds of the 0.25 s clip, so the running position must be over 0.5 while
  // the decode position is back inside a single round.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_TRUE(audio.isPlaying(AudioChannelKind::Music));
  EXPECT_GE(audio.position(AudioChannelKind::Music), 0.55);  // loops not folded in
  EXPECT_LT(audio.musicDecodePosition(), 0.26);              // within the clip
  audio.stop(AudioChannelKind::Music);
  EXPECT_FALSE(audio.isPlaying(AudioChannelKind::Music));
  EXPECT_EQ(audio.position(AudioChannelKind::Music), 0.0);

  audio.play(AudioChannelKind::Music, clip("short.wav"), false);
  EXPECT_GE(secondsUntil([&] { return !audio.isPlaying(AudioChannelKind::Music); }), 0.2);
}

TEST_F(SdlAudioBackendTest, SilencedChannelsKeepPlaying) {
  SdlAudioBackend audio(debug, nullptr);
  audio.setVolume(AudioChannelKind::Music, 0.0f);  // what a muted AudioChannel asks for
  audio.play(AudioChannelKind::Music, clip("long.wav"), true);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(audio.isPlaying(AudioChannelKind::Music));
  EXPECT_GT(audio.musicDecodePosition(), 0.1);  // the mixer moves on through the clip

  // Volumes outside 0 to 1 are clamped: 3 reads back as 1, and -1 as 0.
  audio.setVolume(AudioChannelKind::Effects, 3.0f);
  EXPECT_FLOAT_EQ(audio.volume(AudioChannelKind::Effects), 1.0f);
  audio.setVolume(AudioChannelKind::Effects, -1.0f);
  EXPECT_FLOAT_EQ(audio.volume(AudioChannelKind::Effects), 0.0f);
}

TEST_F(SdlAudioBackendTest, MissingClipLogsOnceAndStaysSilent) {
  SdlAudioBackend audio(debug, nullptr);
  debug.clear();
  const std::string missing = clip("nowhere.ogg");
  EXPECT_FALSE(audio.load(AudioChannelKind::Music, missing));
  audio.play(AudioChannelKind::Music, missing, true);
  audio.play(AudioChannelKind::Music, missing, true);
  audio.play(AudioChannelKind::Effects, missing, false);
  EXPECT_FALSE(audio.isPlaying(AudioChannelKind::Music));
  EXPECT_FALSE(audio.isPlaying(AudioChannelKind::Effects));
  // One line covers the failed load and the three plays after it, on both channels, so the missing
  // path must be remembered.
  ASSERT_EQ(debug.lines().size(), 1u);
  EXPECT_NE(debug.lines()[0].find(missing), std::string::npos);
}

// Every clip the sound manager's layout names, and the interface sounds, are files the mixer
// decodes: music on the music channel, effects on the effect channel.
TEST_F(SdlAudioBackendTest, PlaysTheGameSoundsByAssetName) {
  const fs::path root = fs::path(FC_SOURCE_DIR) / "assets";
  const Assets assets(root);
  SdlAudioBackend audio(debug, &assets);
  debug.clear();
  std::ifstream in(root / "layouts" / "SoundManager.json");
  const nlohmann::json layout = nlohmann::json::parse(in);
  const nlohmann::json& manager = layout.at("components").at(0);
  std::set<std::string> music;
  for (const auto& [field, value] : manager.items()) {
    if (field == "mainBgm" || field.find("BGM") != std::string::npos) {
      // Only string values count, and the bare text "BGM" is not taken as a clip; the set merges a
      // clip named by several fields.
      if (value.is_string() && value != "BGM") music.insert(value.get<std::string>());
    }
  }
  EXPECT_EQ(music.size(), 15u);  // the menu theme and the fourteen chapter pieces
  for (const std::string& clip : music) {
    EXPECT_TRUE(audio.load(AudioChannelKind::Music, clip)) << clip;
  }
  std::vector<std::string> effects = manager.at("oneShotClips").get<std::vector<std::string>>();
  EXPECT_EQ(effects.size(), 9u);
  for (const char* ui : {"Sounds/Tap", "Sounds/Sparkle", "Sounds/PageTurn"}) effects.push_back(ui);
  for (const std::string& clip : effects) {
    EXPECT_TRUE(audio.load(AudioChannelKind::Effects, clip)) << clip;
  }
  // The text after << is read only when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(debug.lines().empty()) << debug.lines().front();
  audio.play(AudioChannelKind::Music, "Sounds/MenuTheme", true);
  EXPECT_TRUE(audio.isPlaying(AudioChannelKind::Music));
  EXPECT_EQ(audio.clip(AudioChannelKind::Music), "Sounds/MenuTheme");
  audio.play(AudioChannelKind::Effects, "Sounds/Thunder", false);
  EXPECT_TRUE(audio.isPlaying(AudioChannelKind::Effects));
  debug.clear();
  audio.play(AudioChannelKind::Effects, "Sounds/NoSuchSound", false);
  EXPECT_EQ(debug.lines().size(), 1u);
}

}  // namespace
}  // namespace fc
