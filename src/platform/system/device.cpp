#include "platform/system/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "platform/core/debug.h"

extern char** environ;

namespace fc {

bool isAllowedUrl(const std::string& url) {
  for (const char* scheme : {"https://", "http://", "mailto:"})
    if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) {
      for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
      return true;
    }
  return false;
}

bool DesktopDevice::openURL(const std::string& url) {
  if (!isAllowedUrl(url)) {
    debug_.Log("Refused to open address '" + url + "': only http, https and mailto are opened");
    return false;
  }
  // No shell: the address is one argument and cannot become a command.
  std::string prog = "xdg-open";
  char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    debug_.Log("Could not open address '" + url + "': xdg-open is not available");
    return false;
  }
  // Reaped by a thread of its own, so no zombie stays behind and the rest of the process keeps
  // its own SIGCHLD; the game does not wait (an opener may wait for the browser it starts).
  std::thread([pid] {
    while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace fc
