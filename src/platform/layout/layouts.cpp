/*
 * Finds layout files by template path, parses them into a cache and builds object trees from them.
 * buildNode creates the objects and attaches their components but only queues the component
 * fields; buildFrom sets those once its whole tree stands, so a reference may point to an object
 * listed later. A template entry goes through Runtime::instantiate, which can come back to build
 * on the same Layouts, so building_ and depth_ span nested builds and guards restore them on
 * return or throw. When a build fails, the objects it made are destroyed before the exception
 * passes on.
 */
#include "platform/layout/layouts.h"

#include <algorithm>

#include "platform/core/bounded_json.h"
#include "platform/layout/layout_context.h"
#include "platform/layout/layout_value.h"
#include "platform/system/assets.h"
#include "platform/system/regular_file.h"

namespace fc {

namespace fs = std::filesystem;
using nlohmann::json;

Layouts& Layouts::of(Runtime& rt) {
  return rt.shared<Layouts>([&rt] {
    auto layouts = std::make_shared<Layouts>(rt);
    rt.setTemplateSource(layouts.get());
    return layouts;
  });
}

// An unsafe name or no match gives an empty path; when two folders hold the file, the one added
// first wins.
fs::path Layouts::locate(std::string_view path) const {
  if (!isSafeAssetName(path)) return {};
  for (const auto& d : dirs_) {
    fs::path p = d / (std::string(path) + ".json");
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return {};
}

bool Layouts::exists(std::string_view path) const {
  return cache_.count(path) > 0 || !locate(path).empty();
}

std::string Layouts::fileOf(std::string_view path) const {
  return locate(path).string();
}

namespace {

// "file:3:5" for a byte offset of the file's text.
std::string filePlace(const fs::path& file, const std::string& text, std::size_t offset) {
  const TextPlace p = placeOf(text, offset);
  return file.string() + ":" + std::to_string(p.line) + ":" + std::to_string(p.column);
}

}  // namespace

const json* Layouts::document(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
  fs::path file = locate(path);
  if (file.empty()) return nullptr;
  FileText read = readRegularFile(file, kLayoutJsonLimits.maxBytes);
  if (!read.text) throw LayoutError(file.string() + ": " + read.error);
  const std::string& text = *read.text;
  // Checked on the raw text, so a file nested too deep is refused before the parser builds values
  // from it.
  if (auto at = jsonDepthExceededAt(text, kLayoutJsonLimits.maxDepth); at != std::string::npos) {
    throw LayoutError(filePlace(file, text, at) + ": nests deeper than " +
                      std::to_string(kLayoutJsonLimits.maxDepth) + " levels");
  }
  auto doc = std::make_unique<json>();
  try {
    *doc = json::parse(text);
  } catch (const json::parse_error& e) {
    throw LayoutError(filePlace(file, text, e.byte) + ": " + e.what());
  }
  const json* raw = doc.get();
  // Reached only after a successful parse, so a bad file is read again on the next call. The map
  // owns the document on the heap, which keeps raw valid after the move.
  cache_[std::string(path)] = std::move(doc);
  return raw;
}

Object* Layouts::build(std::string_view path, Object* parent) {
  const json* doc = document(path);
  if (!doc) throw AssetError("no layout '" + std::string(path) + "'");
  // Pushed only once the document is loaded, and popped by the guard even on a throw; a name left
  // behind would make a later use look like a template including itself.
  building_.emplace_back(path);
  struct Pop {
    std::vector<std::string>& v;
    ~Pop() { v.pop_back(); }
  } pop{building_};
  return buildFrom(*doc, fileOf(path), parent);
}

// doc must stay alive and unchanged during the call, since pending holds pointers into it.
Object* Layouts::buildFrom(const json& doc, const std::string& file, Object* parent) {
  std::vector<Pending> pending;
  Object* root = nullptr;
  Runtime::BuildScope build(rt_);
  try {
    root = buildNode(doc, file, parent, "", pending);
    LayoutContext ctx(rt_, file, root);
    for (auto& p : pending) {
      const ClassInfo& info = p.component->classInfo();
      for (auto& [key, value] : p.json->items()) {
        if (key == "type") continue;
        ctx.where = p.where + "/" + key;
        const ClassInfo::Field* f = info.findField(key);
        if (!f) ctx.fail("class " + info.name + " has no layout field '" + key + "'");
        (*f)(*p.component, value, ctx);
      }
    }
  } catch (...) {
    // root is still null if buildNode threw, as that has destroyed its own object; a failing field
    // leaves a finished tree to remove here.
    if (root) rt_.destroy(root);
    throw;
  }
  return root;
}

Object* Layouts::buildNode(const json& j, const std::string& file, Object* parent,
                           const std::string& where, std::vector<Pending>& pending) {
  // parent can stand in as the root because this context is used for error messages and plain
  // values; no object path is resolved with it.
  LayoutContext ctx(rt_, file, parent);
  ctx.where = where;
  // Templates count with children: the input must never decide the depth of the stack.
  struct Nesting {
    std::size_t& depth;
    ~Nesting() { --depth; }
  } nesting{++depth_};
  // This object is already counted: level 64 passes, level 65 fails, and the guard lowers the
  // count again on the throw.
  if (depth_ > kMaxObjectDepth) {
    ctx.fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) +
             " levels (children and templates)");
  }
  if (!j.is_object()) ctx.fail("an object entry is a JSON object");
  Object* obj = nullptr;
  if (j.contains("template")) {
    ctx.where = where + "/template";
    if (!j["template"].is_string()) ctx.fail("a template is named by its path (text)");
    std::string t = j["template"].get<std::string>();
    // While A builds B and B names A, building_ holds A and B, and the message shows "A -> B ->
    // A".
    if (std::find(building_.begin(), building_.end(), t) != building_.end()) {
      std::string chain;
      for (const auto& b : building_) chain += b + " -> ";
      ctx.fail("template '" + t + "' includes itself (" + chain + t + ")");
    }
    try {
      obj = rt_.instantiate(t, parent);
    } catch (const AssetError& e) {
      ctx.fail(e.what());
    }
  } else {
    if (!j.contains("name") || !j["name"].is_string()) ctx.fail("an object needs a \"name\"");
    obj = rt_.createObject(j["name"].get<std::string>(), parent);
    // Set before the keys are read, so a "size" key overrides it.
    if (parent) obj->setSize(parent->size());
  }
  try {
    // For a template entry these keys apply after the template is built, so the entry's values win
    // over the template's own.
    for (auto& [key, value] : j.items()) {
      ctx.where = where + "/" + key;
      if (key == "name") {
        obj->setName(value.get<std::string>());
      } else if (key == "tag") {
        obj->setTag(value.get<std::string>());
      } else if (key == "active") {
        obj->setActive(value.get<bool>());
      } else if (key == "pos") {
        Vec2 v;
        LayoutValue<Vec2>::read(value, ctx, v);
        obj->setPosition(v);
      } else if (key == "size") {
        Vec2 v;
        LayoutValue<Vec2>::read(value, ctx, v);
        obj->setSize(v);
      } else if (key == "scale") {
        Vec2 v;
        LayoutValue<Vec2>::read(value, ctx, v);
        obj->setScale(v);
      } else if (key == "alpha") {
        obj->setAlpha(value.get<float>());
      } else if (key == "components") {
        if (!value.is_array()) ctx.fail("components is a list");
        for (std::size_t i = 0; i < value.size(); ++i) {
          const json& cj = value[i];
          ctx.where = where + "/components/" + std::to_string(i);
          if (!cj.is_object() || !cj.contains("type")) ctx.fail("a component needs a \"type\"");
          std::string type = cj["type"].get<std::string>();
          const ClassInfo* info = rt_.classes().byName(type);
          if (!info || !info->create) ctx.fail("unknown component class '" + type + "'");
          Component* c = obj->attach(info->create());
          // Keeps the address of the entry inside the document and a copy of its place, as
          // ctx.where moves on before the fields are read.
          pending.push_back({c, &cj, ctx.where});
        }
      } else if (key == "children") {
        if (!value.is_array()) ctx.fail("children is a list");
        for (std::size_t i = 0; i < value.size(); ++i)
          buildNode(value[i], file, obj, where + "/children/" + std::to_string(i), pending);
      } else if (key != "template") {
        ctx.fail("unknown key '" + key + "'");
      }
    }
  } catch (const json::exception& e) {
    // Destroyed here as well, because what fail throws from this handler does not reach the catch
    // below.
    rt_.destroy(obj);
    ctx.fail(std::string("bad value: ") + e.what());
  } catch (...) {
    rt_.destroy(obj);  // nothing of a half-built node stays
    throw;
  }
  return obj;
}

std::vector<std::string> Layouts::all() const {
  std::vector<std::string> out;
  for (const auto& d : dirs_) {
    std::error_code ec;
    if (!fs::is_directory(d, ec)) continue;
    for (auto& e : fs::recursive_directory_iterator(d, ec)) {
      if (e.path().extension() != ".json") continue;
      fs::path rel = fs::relative(e.path(), d);
      rel.replace_extension();
      // "menus/Main.json" below d becomes "menus/Main", with "/" on every platform, the form that
      // locate takes.
      out.push_back(rel.generic_string());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace fc
