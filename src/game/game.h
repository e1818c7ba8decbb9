// Game: the composition root. Makes the machine's services (or the in-memory ones of a
// headless run), the runtime, registers every class, scene and layout folder, and starts the
// startup scene.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets.h"
#include "platform/audio_backend.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/device.h"
#include "platform/runtime.h"
#include "platform/settings_store.h"
#include "platform/service_context.h"

namespace fc {

struct GameOptions {
  std::optional<std::filesystem::path> dataDir;  // none: an in-memory settings store
  std::filesystem::path assetsRoot = Assets::defaultRoot();
  std::optional<std::filesystem::path> remoteConfig;
  std::chrono::milliseconds remoteConfigDelay{0};  // a slow source, for tests
  bool settableClock = false;  // headless runs: the UTC clock moves with the frames
  bool recordingDevice = false;
  bool echoLog = true;
  bool captureLog = false;
};

// The persistent-data folder: $XDG_DATA_HOME/fifteen-chapters, else
// ~/.local/share/fifteen-chapters.
std::filesystem::path defaultDataDir();

// Registers the classes, scenes and layout folders of the game on rt.
void registerGame(Runtime& rt, const Assets& assets);

class Game {
 public:
  explicit Game(GameOptions options);
  ~Game();

  Runtime& runtime() { return *rt_; }
  Debug& debug() { return debug_; }
  SettingsStore& settings() { return *settings_; }
  SettableClock* settableClock() { return settable_; }
  Device& device() { return *device_; }
  const Assets& assets() const { return assets_; }
  AudioBackend& audio() { return *audio_; }
  void setAudio(std::unique_ptr<AudioBackend> audio);
  const GameOptions& options() const { return options_; }
  ServiceContext& services() { return *services_; }
  // The recording stand-ins of a run without a data folder (nullptr otherwise).
  class RecordingAnalytics* recordingAnalytics() { return recAnalytics_; }
  class RecordingSocialSdk* recordingSocial() { return recSocial_; }
  class FakeRemoteConfig* fakeRemoteConfig() { return fakeRemote_; }

  // Builds the startup scene.
  void start();

 private:
  GameOptions options_;
  Debug debug_;
  std::unique_ptr<Clock> clock_;
  SettableClock* settable_ = nullptr;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Device> device_;
  Assets assets_;
  std::unique_ptr<AudioBackend> audio_;
  // Outside services: local clients writing to the data folder, or recording stand-ins.
  std::unique_ptr<class EventLog> eventLog_;
  std::unique_ptr<RemoteConfig> remoteConfig_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<SocialSdk> social_;
  RecordingAnalytics* recAnalytics_ = nullptr;
  RecordingSocialSdk* recSocial_ = nullptr;
  FakeRemoteConfig* fakeRemote_ = nullptr;
  std::unique_ptr<ServiceContext> services_;
  std::unique_ptr<Runtime> rt_;
};

}  // namespace fc
