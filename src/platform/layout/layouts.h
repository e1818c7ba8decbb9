// Layouts: JSON files that build object trees — the screens, scenes and templates of the game.
//
//   {"name": "LoadingPanel", "tag": "", "active": true,
//    "pos": [0, 0], "size": [1080, 1920], "scale": [1, 1], "alpha": 1,
//    "components": [{"type": "Image", "sprite": "Backgrounds/Dusk"},
//                   {"type": "LoadingPanel", "state": "LoadingPanel", "loadingText": "Dots"}],
//    "children": [{"name": "Dots", "components": [{"type": "Text", "text": "Loading"}]},
//                 {"template": "ChoiceButton", "name": "Choice1", "pos": [90, 1400]}]}
//
// "size" defaults to the parent's size (the canvas for a root). A component entry names a
// registered class and sets its layout fields; a reference field is an object path below the
// layout's root ("." is the root). A template entry builds another layout in place.
//
// Errors: anything that does not fit — bad JSON, an unknown key, class or field, a reference
// to no object or to an object without the needed component, a template that includes
// itself (directly or through others), objects nested deeper than 64 levels (children and
// templates together), a file larger than 4 MiB or nested deeper than 256 JSON levels, a
// file that is no regular file — throws LayoutError naming the file and the place
// ("assets/layouts/X.json:12:5: ..." for JSON, the JSON pointer otherwise), and nothing of
// the half-built tree is left behind.
//
// One per runtime (Layouts::of), made on first use and installed as the runtime's template
// source: Runtime::instantiate builds a path no builder is registered for from its file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/layout/layout_context.h"  // LayoutError

namespace fc {

class Object;
class LayoutContext;

class Layouts final : public TemplateSource {
 public:
  static Layouts& of(Runtime& rt);
  explicit Layouts(Runtime& rt) : rt_(rt) {}

  // Templates by path are looked up as <dir>/<path>.json in each folder, in order.
  void addSearchDir(std::filesystem::path dir) { dirs_.push_back(std::move(dir)); }
  bool exists(std::string_view path) const override;
  // The parsed file (cached); nullptr when there is none. Throws LayoutError for bad JSON.
  const nlohmann::json* document(std::string_view path);
  std::string fileOf(std::string_view path) const;
  Object* build(std::string_view path, Object* parent) override;
  Object* buildFrom(const nlohmann::json& doc, const std::string& file, Object* parent);
  // Every layout file under the search folders, as template paths.
  std::vector<std::string> all() const;

 private:
  struct Pending {
    class Component* component;
    const nlohmann::json* json;
    std::string where;
  };
  Object* buildNode(const nlohmann::json& j, const std::string& file, Object* parent,
                    const std::string& where, std::vector<Pending>& pending);
  std::filesystem::path locate(std::string_view path) const;

  static constexpr std::size_t kMaxObjectDepth = 64;

  Runtime& rt_;
  std::vector<std::filesystem::path> dirs_;
  std::vector<std::string> building_;  // the templates being built, outermost first
  std::size_t depth_ = 0;              // objects being built inside one another
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> cache_;
};

}  // namespace fc
