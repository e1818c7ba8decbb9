// The real program in a real window under Xvfb: it opens, draws, takes a click at the right
// place of the canvas and, asked to quit, tells the game it goes to the background, runs one
// more frame and exits cleanly; a chapter ended that way resumes at the line it showed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

#include "support/process.h"
#include "support/scratch_dir.h"

extern char** environ;

namespace fc::test {
namespace {

using namespace std::chrono_literals;

// A child whose output goes to a file; ended (TERM, then KILL) when it goes out of scope.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
        const std::filesystem::path& output) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    std::vector<std::string> args = argv;
    std::vector<char*> a;
    for (auto& s : args) a.push_back(s.data());
    a.push_back(nullptr);
    // The given variables replace inherited ones (getenv answers the first of two).
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
      std::string var(*e);
      bool replaced = false;
      for (const auto& x : extraEnv)
        replaced = replaced || var.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
      if (!replaced) env.push_back(var);
    }
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    // Default signal handling whatever this test inherited (nohup ignores SIGHUP).
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    if (posix_spawnp(&pid_, args[0].c_str(), &fa, &attr, a.data(), envp.data()) != 0) pid_ = -1;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);
  }
  ~Child() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0; }
  // Exit code once it ended within the time, else -1.
  int waitExit(std::chrono::milliseconds within) {
    auto until = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(10ms);
    }
    return -1;
  }
  void signal(int sig) { kill(pid_, sig); }
  bool running() {
    int status = 0;
    if (!exited_ && waitpid(pid_, &status, WNOHANG) == pid_) exited_ = true;
    return !exited_;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
};

std::string xdotool(const std::string& display, std::vector<std::string> args) {
  args.insert(args.begin(), {"DISPLAY=" + display, "xdotool"});
  return runProgram("/usr/bin/env", args, "").out;
}

// An X server of its own for a test: it picks a free display and writes its number once it
// takes connections (other test runs on this machine may have servers of their own). It does
// not reset when its last client leaves: the probes of xdotool and SDL's own check would
// otherwise leave the game's connection to meet a server in the middle of a reset ("x11 not
// available" on a loaded machine).
class XvfbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(access("/usr/bin/Xvfb", X_OK), 0) << "Xvfb is installed by tools/deps.sh";
    ASSERT_EQ(access("/usr/bin/xdotool", X_OK), 0) << "xdotool is installed by tools/deps.sh";
    xvfb = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{}, dir / "xvfb.log");
    ASSERT_TRUE(xvfb->started());
    std::smatch m;
    for (int i = 0; i < 400 && display.empty(); ++i) {
      std::string out = dir.read("xvfb.log");
      if (std::regex_search(out, m, std::regex(R"((^|\n)(\d+)\n)")))
        display = std::string(":") + m[2].str();
      else
        std::this_thread::sleep_for(25ms);
    }
    ASSERT_FALSE(display.empty()) << dir.read("xvfb.log");
    bool up = false;
    for (int i = 0; i < 200 && !up; ++i) {
      up = !xdotool(display, {"getdisplaygeometry"}).empty();
      if (!up) std::this_thread::sleep_for(25ms);
    }
    ASSERT_TRUE(up) << dir.read("xvfb.log");
  }
  // The game's environment: this display, no sound device, the X video driver.
  std::vector<std::string> env() const {
    // The X, D-Bus and GL driver libraries keep memory until exit (a sanitizer build reports
    // it; the unloaded drivers cannot be named in a suppression). The leak check of the
    // game's own code runs in every other test.
    return {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11",
            "ASAN_OPTIONS=detect_leaks=0"};
  }
  std::string windowId() {
    std::string id;
    for (int i = 0; i < 400 && id.empty(); ++i) {
      id = xdotool(display, {"search", "--name", "Fifteen Chapters"});
      if (id.empty()) std::this_thread::sleep_for(25ms);
    }
    return id.substr(0, id.find('\n'));
  }
  // The window's geometry as xdotool says it, once the window answers (a loaded machine maps
  // it a little after it can be found).
  std::string windowGeometry(const std::string& id) {
    std::string g;
    for (int i = 0; i < 200 && g.find("Geometry:") == std::string::npos; ++i) {
      g = xdotool(display, {"getwindowgeometry", id});
      if (g.find("Geometry:") == std::string::npos) std::this_thread::sleep_for(25ms);
    }
    return g;
  }
  std::string logs(const std::string& game = "game.log") {
    return "game:\n" + dir.read(game) + "Xvfb on " + display +
           (xvfb->running() ? " (running):\n" : " (ended):\n") + dir.read("xvfb.log");
  }
  ScratchDir dir;
  std::string display;
  std::unique_ptr<Child> xvfb;
};

// Ended by SIGTERM (as a desktop asks a program to quit), SIGINT (Ctrl+C in a terminal) or
// SIGHUP (the terminal or the session goes).
class WindowUnderXvfb : public XvfbTest, public testing::WithParamInterface<int> {};

TEST_P(WindowUnderXvfb, OpensDrawsTakesAClickAndEndsAsAnAppSentToTheBackground) {
  Child game({FC_CHAPTERS_BIN, "--data-dir", (dir / "data").string(), "--trace"}, env(),
             dir / "game.log");
  ASSERT_TRUE(game.started());
  std::string id = windowId();
  ASSERT_FALSE(id.empty()) << logs();
  // The first frame.
  for (int i = 0;
       i < 400 && dir.read("game.log").find("Window: frame 1 drawn") == std::string::npos; ++i)
    std::this_thread::sleep_for(25ms);
  ASSERT_NE(dir.read("game.log").find("Window: frame 1 drawn"), std::string::npos) << logs();

  // A click at the middle of the window is the middle of the canvas.
  std::smatch m;
  std::string geometry = windowGeometry(id);
  ASSERT_TRUE(std::regex_search(geometry, m, std::regex(R"(Geometry: (\d+)x(\d+))"))) << geometry;
  int w = std::stoi(m[1]), h = std::stoi(m[2]);
  xdotool(display, {"mousemove", "--window", id, std::to_string(w / 2), std::to_string(h / 2)});
  xdotool(display, {"click", "1"});
  std::regex down(R"(Window: pointer down at (\d+),(\d+))");
  std::string log;
  for (int i = 0; i < 200; ++i) {
    log = dir.read("game.log");
    if (std::regex_search(log, m, down)) break;
    std::this_thread::sleep_for(25ms);
  }
  ASSERT_TRUE(std::regex_search(log, m, down)) << log;
  EXPECT_NEAR(std::stoi(m[1]), 540, 4);
  EXPECT_NEAR(std::stoi(m[2]), 960, 4);

  game.signal(GetParam());
  EXPECT_EQ(game.waitExit(10s), 0) << logs();
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "settings.sqlite3"));
  // The components heard the pause once, in a frame run after the signal.
  log = dir.read("game.log");
  std::size_t pauses = 0;
  for (std::size_t at = 0; (at = log.find("Window: onApplicationPause(true)", at)) != log.npos;
       ++at)
    ++pauses;
  EXPECT_EQ(pauses, 1u) << log;
  EXPECT_LT(log.find("Window: pointer down"), log.find("Window: onApplicationPause(true)"));
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowUnderXvfb, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& c) {
                           return c.param == SIGTERM ? "Term" : c.param == SIGINT ? "Int" : "Hup";
                         });

// The frames of a --trace-frames file: MS STATE LINENUM LETTERS.
struct TracedFrame {
  double ms = 0;
  std::string state;
  int lineNum = -1;
  int letters = 0;
};
std::vector<TracedFrame> tracedFrames(const std::string& text) {
  std::vector<TracedFrame> frames;
  std::istringstream in(text);
  for (TracedFrame f; in >> f.ms >> f.state >> f.lineNum >> f.letters;) frames.push_back(f);
  return frames;
}

TEST_F(XvfbTest, SigtermInTheMiddleOfAChapterThenStartingAgainResumesAtTheLineItShowed) {
  const std::string assets = std::string(FC_FIXTURES_DIR) + "/story";
  const std::string data = (dir / "data").string();
  auto waitFor = [&](const std::string& file, auto&& done) {
    for (int i = 0; i < 400; ++i) {
      auto frames = tracedFrames(dir.read(file));
      if (!frames.empty() && done(frames.back())) return true;
      std::this_thread::sleep_for(25ms);
    }
    return false;
  };
  Child first({FC_CHAPTERS_BIN, "--data-dir", data, "--assets", assets, "--warp", "1:0",
               "--trace-frames", (dir / "first.trace").string()},
              env(), dir / "first.log");
  ASSERT_TRUE(first.started());
  const std::string id = windowId();
  ASSERT_FALSE(id.empty()) << dir.read("first.log");
  std::string geometry = windowGeometry(id);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(geometry, m, std::regex(R"(Geometry: (\d+)x(\d+))"))) << geometry;
  const int w = std::stoi(m[1]), h = std::stoi(m[2]);
  // Three taps on the stage, each once the line's text is out (nothing changes on the screen
  // once it is, so the last frame drawn shows the whole line).
  int line = 1;
  for (int tap = 0; tap < 3; ++tap) {
    ASSERT_TRUE(waitFor("first.trace",
                        [&](const TracedFrame& f) {
                          return f.state == "GameplayScreen" && f.lineNum == line && f.letters > 0;
                        }))
        << dir.read("first.trace") << dir.read("first.log");
    // The typing: frames are drawn while letters come, none once the line is out.
    for (std::size_t size = 0, still = 0; still < 8; std::this_thread::sleep_for(50ms)) {
      const std::size_t now = dir.read("first.trace").size();
      still = now == size ? still + 1 : 0;
      size = now;
    }
    xdotool(display, {"mousemove", "--window", id, std::to_string(w / 2), std::to_string(h / 6)});
    xdotool(display, {"click", "1"});
    ++line;
  }
  ASSERT_TRUE(waitFor("first.trace", [&](const TracedFrame& f) { return f.lineNum == line; }))
      << dir.read("first.trace");
  std::this_thread::sleep_for(300ms);
  const int shown = tracedFrames(dir.read("first.trace")).back().lineNum;
  first.signal(SIGTERM);
  ASSERT_EQ(first.waitExit(10s), 0) << dir.read("first.log");

  Child again({FC_CHAPTERS_BIN, "--data-dir", data, "--assets", assets, "--warp", "1",
               "--trace-frames", (dir / "again.trace").string()},
              env(), dir / "again.log");
  ASSERT_TRUE(again.started());
  ASSERT_TRUE(
      waitFor("again.trace",
              [](const TracedFrame& f) { return f.state == "GameplayScreen" && f.letters > 0; }))
      << dir.read("again.trace") << dir.read("again.log");
  for (const TracedFrame& f : tracedFrames(dir.read("again.trace")))
    if (f.state == "GameplayScreen" && f.letters > 0) {
      EXPECT_EQ(f.lineNum, shown) << dir.read("again.trace");
      break;
    }
  again.signal(SIGTERM);
  EXPECT_EQ(again.waitExit(10s), 0);
}

}  // namespace
}  // namespace fc::test
