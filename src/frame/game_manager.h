// GameManager: the one long-lived object of the application frame — the game state, the
// chapter chosen last with its level data object, the persistent player data and the
// navigation manager. Reached through Instance(rt).
//
// The first game manager of the run (the startup scene's) keeps itself across scene loads; a
// later one (a scene may carry its own) destroys itself in the frame it is created in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/event.h"
#include "frame/game_state.h"
#include "frame/navigation_manager.h"
#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;
class PersistentData;

class GameManager : public Component {
 public:
  GameManager();

  GameState initialState = GameState::MainMenu;  // layout
  GameState currentState = GameState::MainMenu;
  GameState previousState = GameState::MainMenu;
  std::int32_t currentLevelID = 0;
  Ref<Object> CurrentLevelData;
  PersistentData* persistentData = nullptr;  // the run's one PersistentData
  std::unique_ptr<NavigationManager> navigationManager;
  Event<GameState> GameStateChanged;
  bool isUIStateDirty = false;

  static GameManager* Instance(Runtime& rt);

  void ChangeGameStateTo(GameState g);
  void LoadLevelsData(int index);
  void SetPlayerName(const std::string& playerName);
  void PushMenu();
  void SetStateAndLoad(const std::string& name, GameState state);
  void BackToState(GameState g);
  void makeUIDirtyState();
  void stopUIDirtyState();
  void HandleGameStateChanged(GameState g);

  void awake() override;
  void start() override;
  static void describe(ClassBuilder<GameManager>& c);
};

}  // namespace fc
