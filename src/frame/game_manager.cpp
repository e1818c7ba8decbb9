/*
 * Holds the frame's game state and loads scenes and level data on request. awake binds the
 * persistent data when the platform has a settings store and sets the starting state; start fills
 * in a first-run setting. State changes arrive through ChangeGameStateTo, which raises
 * GameStateChanged, while MenuManager writes currentState itself on a push or a single pop.
 */
#include "frame/game_manager.h"

#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/system/settings_store.h"

namespace fc {

GameManager::GameManager() : navigationManager(std::make_unique<NavigationManager>()) {}

GameManager* GameManager::Instance(Runtime& rt) {
  return rt.instance<GameManager>();
}

void GameManager::awake() {
  Runtime& rt = runtime();
  // The run's persistent data, over the settings store of the machine.
  if (rt.platform().settings) {
    SettingsStore& store = *rt.platform().settings;
    persistentData =
        &rt.shared<PersistentData>([&] { return std::make_shared<PersistentData>(rt, store); });
  }
  currentState = initialState;
  rt.keepIfFirstWithTag(&object(), "GameManager");
  // Subscribes on the manager Instance returns, which need not be this object when a scene brings
  // its own.
  if (GameManager* inst = Instance(rt))
    inst->GameStateChanged.subscribe(*this, [this](GameState g) { HandleGameStateChanged(g); });
}

void GameManager::start() {
  // Written only when the key is missing, so a value stored earlier is kept.
  if (SettingsStore* store = runtime().platform().settings)
    if (!store->hasKey(SettingsKeys::SavedBecaDress))
      store->setInt(SettingsKeys::SavedBecaDress, 1);
  makeUIDirtyState();
}

void GameManager::ChangeGameStateTo(GameState g) {
  // Raised first, so handlers still see the old previousState and currentState.
  GameStateChanged.raise(g);
  previousState = currentState;
}

void GameManager::LoadLevelsData(int index) {
  // Zero and negative indexes share one prefab: -2 gives Level0, while 4 gives Level4.
  int n = index >= 1 ? index : 0;
  try {
    Object* level = runtime().instantiate("GamePlayPrefabs/Level" + std::to_string(n), &object());
    // A null result counts as a failure too; CurrentLevelData then keeps its former reference.
    if (!level) throw AssetError("nothing created");
    // Placed under the game manager, it is kept across scene loads with it.
    CurrentLevelData = level->ref();
  } catch (const LayoutError& e) {
    debug().Log("NotLoaded Levels Data Prefab");
    debug().Log(e.what());  // a broken level file: where, for its author
  } catch (const std::exception&) {
    debug().Log("NotLoaded Levels Data Prefab");
  }
}

void GameManager::SetPlayerName(const std::string& playerName) {
  // persistentData stays null without a settings store, and the name is then dropped.
  if (!persistentData) return;
  persistentData->IsPlayerNameSet("True");
  persistentData->Player_Name(playerName);
}

void GameManager::PushMenu() {
  if (MenuManager* mm = MenuManager::Instance(runtime())) mm->PushMenu(currentState);
}

void GameManager::SetStateAndLoad(const std::string& name, GameState state) {
  runtime().loadScene(name);
  // The delayed PushMenu reads currentState when it runs, not at this call.
  invoke("PushMenu", 0.1);
  debug().Log("SetStateAndLoad" + toString(state));
}

void GameManager::BackToState(GameState g) {
  runtime().loadScene(toString(g));
}

void GameManager::makeUIDirtyState() {
  isUIStateDirty = true;
  invoke("stopUIDirtyState", 2.0);
}

void GameManager::stopUIDirtyState() {
  isUIStateDirty = false;
}

void GameManager::HandleGameStateChanged(GameState) {}

void GameManager::describe(ClassBuilder<GameManager>& c) {
  // The texts "PushMenu" and "stopUIDirtyState" given to invoke match op names registered here.
  c.field("initialState", &GameManager::initialState)
      .op("PushMenu", &GameManager::PushMenu)
      .op("makeUIDirtyState", &GameManager::makeUIDirtyState)
      .op("stopUIDirtyState", &GameManager::stopUIDirtyState)
      .op("LoadLevelsData", &GameManager::LoadLevelsData)
      .op("SetPlayerName", &GameManager::SetPlayerName)
      .op("SetStateAndLoad", &GameManager::SetStateAndLoad)  // "SceneName,State"
      .op("BackToState", &GameManager::BackToState);
}

}  // namespace fc
