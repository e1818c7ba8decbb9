// MenuManager: the navigation stack of a scene. Pushing a state shows its screen over the
// current one (hiding the current one unless the new screen is a popup); popping hides the top
// screen and shows the one below. After each push and pop the game manager is told the new
// state (event, then previousState and currentState).
//
// Prefabs mode: each entry of `menus` is a screen template; showing creates the screen object
// under the object tagged "Canvas" (or shows the live one), hiding destroys it, so a screen's
// start step runs at every arrival. Objects mode: the entries are screen objects of the scene,
// shown and hidden by activation.
//
// Broken preconditions — pushing a state no screen carries, PopMenu with fewer than two
// entries, PopMenuToState with a state not on the stack, two screens with one state — log one
// line and change nothing (for the duplicate: the first screen keeps the state).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/base_menu.h"
#include "frame/game_state.h"
#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;

// One entry of `menus`: a template (Prefabs) or a screen object (Objects), with the state and
// popup flag of its screen.
struct MenuEntry {
  GameState state = GameState::MainMenu;
  bool isPopup = false;
  std::string templatePath;
  Ref<BaseMenu> object;
};

class MenuManager : public Component {
 public:
  // How the screen objects come about (see above).
  enum class Mode : std::int32_t { Prefabs = 0, Objects = 1 };

  std::vector<MenuEntry> menus;  // layout
  Mode mode = Mode::Prefabs;     // layout
  std::map<GameState, const MenuEntry*> menuTable;
  std::map<GameState, Ref<BaseMenu>> createdMenus;
  std::vector<GameState> navigationStack;  // back() is the top
  Ref<Object> cam;

  static MenuManager* Instance(Runtime& rt);

  void PushMenu(GameState g);
  void PopMenu();
  void PopMenuToState(GameState g);
  GameState NavigationStackPeek() const;
  const MenuEntry* GetMenuForState(GameState g) const;
  void ShowMenu(const MenuEntry* bm);
  void HideMenu(const MenuEntry* bm);
  void ShowMenuAtState(GameState g) { ShowMenu(GetMenuForState(g)); }
  void HideMenuAtState(GameState g) { HideMenu(GetMenuForState(g)); }
  void InformGameManager(GameState g);
  void PurgeNavigationStack();
  void HandleGameStateChanged(GameState) {}
  void LeaderSuccess() {}

  // The live screen object of state g (Prefabs: created; Objects: the scene object).
  BaseMenu* screenFor(GameState g) const;

  void awake() override;
  void start() override;
  static void describe(ClassBuilder<MenuManager>& c);
};

template <>
struct EnumNames<MenuManager::Mode> {
  static constexpr const char* what = "mode";
  static constexpr std::pair<MenuManager::Mode, std::string_view> names[] = {
      {MenuManager::Mode::Prefabs, "Prefabs"}, {MenuManager::Mode::Objects, "Objects"}};
};

}  // namespace fc
