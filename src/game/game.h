// Game: the composition root. Makes the machine's services (or the in-memory ones of a
// headless run), the runtime, registers every class, scene and layout folder, and starts the
// startup scene.
//
// Outside services: the local clients (remote values from a file, events in the data folder;
// without a data folder they keep nothing), unless the options hand in others (tests:
// recording fakes).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/outside/service_context.h"
#include "platform/system/assets.h"
#include "platform/system/audio_backend.h"
#include "platform/system/clock.h"
#include "platform/system/device.h"
#include "platform/system/settings_store.h"

namespace fc {

struct GameOptions {
  std::optional<std::filesystem::path> dataDir;  // none: in-memory settings, nothing kept
  std::filesystem::path assetsRoot = Assets::defaultRoot();
  std::optional<std::filesystem::path> remoteConfig;
  std::chrono::milliseconds remoteConfigDelay{0};  // a slow source, for tests
  bool settableClock = false;  // headless runs: the UTC clock moves with the frames
  bool recordingDevice = false;
  bool echoLog = true;
  bool captureLog = false;
  // Clients made by the caller, alive longer than the Game; none: the local clients.
  std::optional<OutsideClients> outside;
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
  // The local clients, when the options hand in none.
  std::unique_ptr<class EventLog> eventLog_;
  std::unique_ptr<RemoteConfig> remoteConfig_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<SocialSdk> social_;
  std::unique_ptr<ServiceContext> services_;
  std::unique_ptr<Runtime> rt_;
};

}  // namespace fc
