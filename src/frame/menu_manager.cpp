/*
 * Keeps a scene's navigation stack and turns its changes into screens shown and hidden. start
 * builds menuTable from the layout's menus, then restores a saved stack or pushes the initial
 * state. Pushes and pops look entries up in that table and hand them to HideMenu and ShowMenu,
 * which switch scene objects on and off or create and destroy template instances, depending on
 * mode. The game manager is informed before the new screen is shown.
 */
#include "frame/menu_manager.h"

#include "frame/game_manager.h"
#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/layout/layouts.h"

namespace fc {

MenuManager* MenuManager::Instance(Runtime& rt) {
  return rt.instance<MenuManager>();
}

void MenuManager::awake() {
  Runtime& rt = runtime();
  rt.keepIfFirstWithTag(&object(), "MenuManager");
  if (GameManager* gm = GameManager::Instance(rt))
    gm->GameStateChanged.subscribe(*this, [this](GameState g) { HandleGameStateChanged(g); });
}

void MenuManager::start() {
  // 1. The table; every screen object ends up hidden without having started.
  menuTable.clear();
  createdMenus.clear();
  for (MenuEntry& e : menus) {
    if (BaseMenu* m = e.object.get()) {  // a scene object's own fields, bound by now
      e.state = m->state;
      e.isPopup = m->isPopup;
    }
    if (menuTable.count(e.state)) {
      debug().Log("MenuManager: two screens for state " + toString(e.state) +
                  "; the first one keeps it");
      continue;
    }
    // The table points into `menus`, so that vector must not grow, shrink or be reassigned while
    // the table is in use.
    menuTable[e.state] = &e;
    if (BaseMenu* m = e.object.get()) {
      m->object().setActive(true);
      m->object().setActive(false);
    }
  }
  // 2. The stack saved for this scene, if any.
  navigationStack.clear();
  if (GameManager* gm = GameManager::Instance(runtime()); gm && gm->navigationManager) {
    auto& saved = gm->navigationManager->navigationStacks;
    if (auto it = saved.find(runtime().activeSceneName()); it != saved.end()) {
      // The saved stack is taken once: copied, then erased, so a later start finds it only if it
      // was saved again.
      navigationStack = it->second;
      saved.erase(it);
    }
  }
  // 3. and 4.
  for (auto& [state, entry] : menuTable) HideMenu(entry);
  // A restored stack shows only its top and raises no state event; a fresh one goes through
  // PushMenu, which does. With [MainMenu, LevelSelection] restored, just LevelSelection appears.
  if (!navigationStack.empty()) {
    ShowMenu(GetMenuForState(navigationStack.back()));
  } else if (GameManager* gm = GameManager::Instance(runtime())) {
    PushMenu(gm->initialState);
  }
}

// Null means no screen carries the state; ShowMenu and HideMenu accept that null and do nothing.
const MenuEntry* MenuManager::GetMenuForState(GameState g) const {
  auto it = menuTable.find(g);
  return it == menuTable.end() ? nullptr : it->second;
}

GameState MenuManager::NavigationStackPeek() const {
  // An empty stack reads as MainMenu, so the result alone does not tell it from a real MainMenu on
  // top.
  return navigationStack.empty() ? GameState::MainMenu : navigationStack.back();
}

void MenuManager::PushMenu(GameState g) {
  const MenuEntry* entry = GetMenuForState(g);
  if (!entry) {
    debug().Log("PushMenu: no screen for state " + toString(g));
    return;
  }
  if (!entry->isPopup && !navigationStack.empty())
    HideMenu(GetMenuForState(navigationStack.back()));
  navigationStack.push_back(g);
  // Handlers of the event run before the screen exists or is active, and currentState still holds
  // the old state while the appear hooks run.
  InformGameManager(g);
  ShowMenu(entry);
  if (GameManager* gm = GameManager::Instance(runtime())) {
    // The old state must be copied before it is overwritten: pushing LevelSelection from MainMenu
    // leaves previousState MainMenu and currentState LevelSelection.
    gm->previousState = gm->currentState;
    gm->currentState = g;
  }
}

void MenuManager::PopMenu() {
  // The bottom entry is never popped here, so back() stays valid after pop_back.
  if (navigationStack.size() < 2) {
    debug().Log("PopMenu: the navigation stack has fewer than two entries; nothing popped");
    return;
  }
  HideMenu(GetMenuForState(navigationStack.back()));
  navigationStack.pop_back();
  GameState t = navigationStack.back();
  InformGameManager(t);
  // A screen left visible under a popup is still live; it is reused, but its appear hooks run
  // again.
  ShowMenu(GetMenuForState(t));
  if (GameManager* gm = GameManager::Instance(runtime())) {
    gm->previousState = gm->currentState;
    gm->currentState = t;
  }
}

void MenuManager::PopMenuToState(GameState g) {
  // Finding g first guarantees that the loop below stops before the stack runs empty.
  if (std::find(navigationStack.begin(), navigationStack.end(), g) == navigationStack.end()) {
    debug().Log("PopMenuToState: " + toString(g) +
                " is not on the navigation stack; nothing popped");
    return;
  }
  HideMenu(GetMenuForState(navigationStack.back()));
  // Each newly exposed screen is hidden, the target included. For [MainMenu, LevelSelection,
  // EndPanel] and target LevelSelection, EndPanel and then LevelSelection are hidden, and the
  // latter is shown again below. If g occurs twice, the one nearest the top is reached.
  while (navigationStack.back() != g) {
    navigationStack.pop_back();
    HideMenu(GetMenuForState(navigationStack.back()));
  }
  InformGameManager(g);
  ShowMenu(GetMenuForState(g));
}

void MenuManager::InformGameManager(GameState g) {
  if (GameManager* gm = GameManager::Instance(runtime())) gm->ChangeGameStateTo(g);
}

void MenuManager::PurgeNavigationStack() {
  navigationStack.clear();
  // Drops the saved copy as well; otherwise the scene's next start would restore it.
  if (GameManager* gm = GameManager::Instance(runtime()); gm && gm->navigationManager)
    gm->navigationManager->navigationStacks.erase(runtime().activeSceneName());
}

BaseMenu* MenuManager::screenFor(GameState g) const {
  if (mode == Mode::Objects) {
    const MenuEntry* e = GetMenuForState(g);
    return e ? e->object.get() : nullptr;
  }
  auto it = createdMenus.find(g);
  // An entry can outlive its screen, so the reference may yield null even when the state is found.
  return it == createdMenus.end() ? nullptr : it->second.get();
}

void MenuManager::ShowMenu(const MenuEntry* bm) {
  if (!bm) return;
  if (mode == Mode::Objects) {
    BaseMenu* m = bm->object.get();
    if (!m) return;
    m->MenuWillAppear();
    m->object().setActive(true);
    m->MenuDidAppear();
    return;
  }
  if (mode != Mode::Prefabs) return;
  if (auto it = createdMenus.find(bm->state); it != createdMenus.end()) {
    // A reference to a destroyed screen falls through to creation, and the new screen then
    // replaces the entry.
    if (BaseMenu* live = it->second.get()) {
      live->MenuWillAppear();
      live->object().setActive(true);
      live->MenuDidAppear();
      return;
    }
  }
  Object* canvas = runtime().findWithTag("Canvas");
  cam = canvas ? canvas->ref() : Ref<Object>();
  Object* created = nullptr;
  try {
    created = runtime().instantiate(bm->templatePath, canvas);
  } catch (const std::exception& e) {
    // Nothing is recorded in createdMenus, so the next ShowMenu for this state tries again.
    debug().Log("MenuManager: cannot create screen " + bm->templatePath + ": " + e.what());
    return;
  }
  created->setPosition({0, 0});
  created->setScale({1, 1});
  BaseMenu* menu = created->getComponent<BaseMenu>();
  if (!menu) {
    debug().Log("MenuManager: template " + bm->templatePath + " has no screen component");
    // Without a screen component the instance could not be tracked or hidden later, so it is
    // removed at once.
    runtime().destroy(created);
    return;
  }
  menu->MenuWillAppear();
  created->setActive(true);
  menu->MenuDidAppear();
  // Recorded after the hooks, so screenFor does not find a newly created screen from within them.
  createdMenus[bm->state] = menu->ref<BaseMenu>();
}

void MenuManager::HideMenu(const MenuEntry* bm) {
  if (!bm) return;
  if (mode == Mode::Objects) {
    BaseMenu* m = bm->object.get();
    if (!m) return;
    m->MenuWillDisappear();
    m->object().setActive(false);
    m->MenuDidDisappear();
    return;
  }
  if (mode != Mode::Prefabs) return;
  auto it = createdMenus.find(bm->state);
  if (it == createdMenus.end()) return;
  BaseMenu* live = it->second.get();
  // Erased before the hooks run, so a nested HideMenu for the same state finds nothing and cannot
  // destroy the screen twice.
  createdMenus.erase(it);
  if (!live) return;
  live->MenuWillDisappear();
  live->object().setActive(false);
  live->MenuDidDisappear();
  runtime().destroy(&live->object());
}

namespace {

// An entry of `menus`: a template path (Prefabs), or {"object": "path"} (Objects). The state
// and popup flag come from the screen component of the template or object.
void readMenus(MenuManager& mm, const nlohmann::json& j, LayoutContext& ctx) {
  if (!j.is_array()) ctx.fail("menus is a list");
  mm.menus.clear();
  for (const auto& e : j) {
    MenuEntry entry;
    if (e.is_string()) {
      entry.templatePath = e.get<std::string>();
      // State and popup flag are read from the template's document, so no screen has to be created
      // to build the table.
      const nlohmann::json* doc = Layouts::of(ctx.runtime()).document(entry.templatePath);
      if (!doc) ctx.fail("no screen template '" + entry.templatePath + "'");
      bool found = false;
      for (const auto& cj : doc->value("components", nlohmann::json::array())) {
        const ClassInfo* info = ctx.runtime().classes().byName(cj.value("type", ""));
        // Walks up the base classes, so a type derived from BaseMenu counts; the first such
        // component in the list supplies the values.
        for (const ClassInfo* i = info; i && !found; i = i->base)
          if (i->name == "BaseMenu") found = true;
        if (!found) continue;
        LayoutValue<GameState>::read(cj.value("state", nlohmann::json()), ctx, entry.state);
        entry.isPopup = cj.value("isPopup", false);
        break;
      }
      if (!found)
        ctx.fail("template '" + entry.templatePath + "' has no screen component at its root");
    } else if (e.is_object() && e.contains("object")) {
      // Only the reference is read here; start copies state and isPopup from the object later.
      LayoutValue<Ref<BaseMenu>>::read(e["object"], ctx, entry.object);
    } else {
      ctx.fail("a menus entry is a template path or {\"object\": path}");
    }
    mm.menus.push_back(std::move(entry));
  }
}

}  // namespace

void MenuManager::describe(ClassBuilder<MenuManager>& c) {
  // `menus` needs its own reader because an entry may be either a text or an object.
  c.field("menus", &readMenus)
      .field("mode", &MenuManager::mode)
      .op("PurgeNavigationStack", &MenuManager::PurgeNavigationStack)
      .op("PushMenu", &MenuManager::PushMenu)
      .op("PopMenu", &MenuManager::PopMenu)
      .op("PopMenuToState", &MenuManager::PopMenuToState)
      .op("ShowMenuAtState", &MenuManager::ShowMenuAtState)
      .op("HideMenuAtState", &MenuManager::HideMenuAtState);
}

}  // namespace fc
