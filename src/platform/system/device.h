// Device: the services of the machine outside the engine — which platform this is, opening
// an address in the browser, mail or store, and quitting.
//
// Opening an address starts the desktop's opener (xdg-open, found on PATH) with an argument
// vector, never a shell, and only for the schemes http, https and mailto; anything else is
// refused with one log line. The opener is not waited for; a thread reaps it when it ends.
// Tests use RecordingDevice.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fc {

class Debug;

enum class DevicePlatform { Android, IPhone, Other };

class Device {
 public:
  virtual ~Device() = default;
  virtual DevicePlatform platform() const { return DevicePlatform::Other; }
  // False when the address was refused or could not be handed on.
  virtual bool openURL(const std::string& url) = 0;
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
};

bool isAllowedUrl(const std::string& url);

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(Debug& debug) : debug_(debug) {}
  bool openURL(const std::string& url) override;
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

 private:
  Debug& debug_;
  bool quit_ = false;
};

class RecordingDevice final : public Device {
 public:
  bool openURL(const std::string& url) override {
    opened.push_back(url);
    return isAllowedUrl(url);
  }
  void quit() override { ++quits; }
  bool quitRequested() const override { return quits > 0; }
  std::vector<std::string> opened;
  int quits = 0;
};

}  // namespace fc
