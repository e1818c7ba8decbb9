// CommandLine: "--name value" options after the subcommand.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fc {

class Driver;
struct WarpTarget;

class CommandLine {
 public:
  bool parse(const std::vector<std::string>& args, const std::vector<std::string>& known,
             std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string& a = args[i];
      bool ok = false;
      for (const auto& k : known) ok = ok || a == k;
      if (!ok) {
        error = "unknown option '" + a + "' (chapters --help lists the options)";
        return false;
      }
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // An empty folder or file would mean the current folder, or nothing.
      if (args[i + 1].empty()) {
        error = a + " needs a value, not ''";
        return false;
      }
      values_[a] = args[++i];
    }
    return true;
  }
  std::optional<std::string> value(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, std::string> values_;
};

// Gives the driver its screenshot and text-fault functions when drawing is built in.
void installDrawing(Driver& d);

// --warp N[:LINE] and --language L (which needs --warp); false and a reason when they do not
// parse.
bool parseWarpOptions(const CommandLine& cl, std::optional<WarpTarget>& warp, std::string& error);

}  // namespace fc
