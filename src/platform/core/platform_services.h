// PlatformServices: the services of the machine the game runs on, handed to the runtime by
// the composition root (the game) and reached by components through
// runtime().platform(). Each pointer is set before the first scene is built; tests set
// in-memory ones.
#pragma once

namespace fc {

class Debug;
class Clock;
class SettingsStore;
class Device;
class Assets;
class AudioBackend;
struct ServiceContext;

struct PlatformServices {
  const Clock* clock = nullptr;
  SettingsStore* settings = nullptr;
  Device* device = nullptr;
  Assets* assets = nullptr;
  AudioBackend* audio = nullptr;
  ServiceContext* services = nullptr;  // outside services (remote config, analytics, social)
};

}  // namespace fc
