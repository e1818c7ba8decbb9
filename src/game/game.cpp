/*
 * Puts the game together and owns its parts. The constructor makes the clock, settings, device,
 * runtime, outside clients and audio, lends them to the runtime as plain pointers, and has
 * registerGame() make the component classes and the two scenes known. No scene is built until
 * start(), which opens scene 0 and then connects the gem total to the text that shows it. Because
 * the parts refer to one another, the order in which they are made and destroyed matters.
 */
#include "game/game.h"

#include <cstdlib>

#include "frame/base_menu.h"
#include "frame/game_manager.h"
#include "frame/level_data.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "frame/sound_manager.h"
#include "platform/layout/layouts.h"
#include "platform/outside/event_log.h"
#include "platform/outside/local_analytics_service.h"
#include "platform/outside/local_remote_config.h"
#include "platform/outside/local_social_sdk.h"
#include "platform/system/memory_settings_store.h"
#include "platform/system/sqlite_settings_store.h"
#include "platform/ui/animation.h"
#include "platform/ui/audio_channel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "screens/arabic_text.h"
#include "screens/click_sound.h"
#include "screens/gdrp_popup_callbacks.h"
#include "screens/gdrpr_loadingallbacks.h"
#include "screens/languages_panel.h"
#include "screens/level_selection_panel.h"
#include "screens/loading_panel.h"
#include "screens/loading_startup.h"
#include "screens/localize_whats_new_popup.h"
#include "screens/localized_texts.h"
#include "screens/opt_out_popup.h"
#include "screens/set_name_panel.h"
#include "screens/synopsis_panel.h"
#include "screens/text_cycle.h"
#include "screens/tutorial_panel.h"
#include "services/ads_manager.h"
#include "story/choice_button.h"
#include "story/dialogue_manager.h"
#include "story/dialogue_parser.h"
#include "story/end_panel.h"
#include "story/game_play_panel.h"
#include "story/level_complete_panel.h"
#include "story/ui_text_type_writer.h"

namespace fc {

namespace fs = std::filesystem;

// XDG_DATA_HOME comes first, then HOME, then a folder in the working directory. A variable set to
// nothing counts as not set. A HOME of /home/me gives /home/me/.local/share/fifteen-chapters. The
// folder is not created here.
fs::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return fs::path(xdg) / "fifteen-chapters";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local/share/fifteen-chapters";
  return fs::path(".fifteen-chapters");
}

namespace {

// A scene layout: {"objects": [...]}, each entry built as a root of the scene.
void buildSceneLayout(Runtime& rt, const std::string& path) {
  const nlohmann::json* doc = Layouts::of(rt).document(path);
  // A scene without its layout cannot be built at all, so this throws instead of leaving an empty
  // scene.
  if (!doc) throw AssetError("no scene layout '" + path + "'");
  std::string file = Layouts::of(rt).fileOf(path);
  // A layout without "objects" is accepted and builds nothing; one where it is not a list is
  // refused, with the file named. contains() must come first, because indexing a const JSON object
  // by a missing key is undefined.
  if (!doc->is_object() || (doc->contains("objects") && !(*doc)["objects"].is_array()))
    throw LayoutError(file + ": a scene layout is a JSON object with a list of \"objects\"");
  // The entries are built in the order of the list, and the null parent makes each one a root.
  for (const auto& entry : doc->value("objects", nlohmann::json::array()))
    Layouts::of(rt).buildFrom(entry, file, nullptr);
}

}  // namespace

// Has to run before a scene is built, because the layouts need these classes. A new component
// class must be added here too.
void registerGame(Runtime& rt, const Assets& assets) {
  // Engine elements.
  rt.registerClass<Text>("Text");
  rt.registerClass<Image>("Image");
  rt.registerClass<Button>("Button");
  rt.registerClass<InputField>("InputField");
  rt.registerClass<ScaleTween>("ScaleTween");
  rt.registerClass<MoveTween>("MoveTween");
  rt.registerClass<Animation>("Animation");
  rt.registerClass<AudioChannel>("AudioChannel");
  rt.registerClass<RectMask>("RectMask");
  rt.registerClass<ScrollView>("ScrollView");
  // Application frame.
  rt.registerClass<GameManager>("GameManager");
  rt.registerClass<MenuManager>("MenuManager");
  rt.registerClass<BaseMenu>("BaseMenu");
  rt.registerClass<LoadLevelsData>("LoadLevelsData");
  rt.registerClass<SoundManager>("SoundManager");
  // Outside services.
  rt.registerClass<AdsManager>("AdsManager");
  // Story engine.
  rt.registerClass<DialogueParser>("DialogueParser");
  rt.registerClass<UITextTypeWriter>("UITextTypeWriter");
  rt.registerClass<UITextTypeWriterTutorial>("UITextTypeWriterTutorial");
  rt.registerClass<DialogueManager>("DialogueManager");
  rt.registerClass<ChoiceButton>("ChoiceButton");
  // The second template argument names BaseMenu as the base class, as for the other screens below.
  rt.registerClass<GamePlayPanel, BaseMenu>("GamePlayPanel");
  rt.registerClass<LevelCompletePanel, BaseMenu>("LevelCompletePanel");
  rt.registerClass<EndPanel, BaseMenu>("EndPanel");
  // Front-end screens.
  rt.registerClass<LevelSelectionPanel, BaseMenu>("LevelSelectionPanel");
  rt.registerClass<LocalizeWhatsNewPopup>("LocalizeWhatsNewPopup");
  // Front-end screens: startup and consent, the first-run screens, the tutorial.
  rt.registerClass<LocalizedTexts>("LocalizedTexts");
  rt.registerClass<ArabicText>("ArabicText");
  rt.registerClass<TextCycle>("TextCycle");
  rt.registerClass<ClickSound>("ClickSound");
  rt.registerClass<LoadingStartup>("LoadingStartup");
  rt.registerClass<GDRPRLoadingallbacks>("GDRPRLoadingallbacks");
  rt.registerClass<LoadingPanel, BaseMenu>("LoadingPanel");
  rt.registerClass<GDRPPopupCallbacks, BaseMenu>("GDRPPopupCallbacks");
  rt.registerClass<OptOutPopup, BaseMenu>("OptOutPopup");
  rt.registerClass<LanguagesPanel, BaseMenu>("LanguagesPanel");
  rt.registerClass<SynopsisPanel, BaseMenu>("SynopsisPanel");
  rt.registerClass<SetNamePanel, BaseMenu>("SetNamePanel");
  rt.registerClass<TutorialPanel, BaseMenu>("TutorialPanel");

  // Both folders are added before a scene can ask for a layout.
  Layouts::of(rt).addSearchDir(assets.layoutsPath());
  Layouts::of(rt).addSearchDir(assets.resourcesPath());
  // The builders are only stored here, so a missing or malformed layout shows up when its scene is
  // loaded. Scene 0 is the one start() opens.
  rt.registerScene(0, "Startup", [](Runtime& r) { buildSceneLayout(r, "Scenes/Startup"); });
  rt.registerScene(1, "Main", [](Runtime& r) { buildSceneLayout(r, "Scenes/Main"); });
}

// `assets_` reads the path from `options_`, because the parameter has already been moved from.
Game::Game(GameOptions options) : options_(std::move(options)), assets_(options_.assetsRoot) {
  debug_.setEcho(options_.echoLog);
  debug_.setCapture(options_.captureLog);
  if (options_.settableClock) {
    // Starts at the present UTC time and from then on moves when it is told to. `settable_` keeps
    // a plain pointer to it, taken before the ownership passes to `clock_`.
    auto c = std::make_unique<SettableClock>(SystemClock().nowUtc());
    settable_ = c.get();
    clock_ = std::move(c);
  } else {
    clock_ = std::make_unique<SystemClock>();
  }
  // Without a data folder the settings live in memory and are gone with the Game. The SQLite store
  // uses the log and the clock, so both are made before it.
  if (options_.dataDir) {
    settings_ = std::make_unique<SqliteSettingsStore>(*options_.dataDir, debug_, *clock_);
  } else {
    settings_ = std::make_unique<MemorySettingsStore>();
  }
  if (options_.recordingDevice) {
    device_ = std::make_unique<RecordingDevice>();
  } else {
    device_ = std::make_unique<DesktopDevice>(debug_);
  }
  rt_ = std::make_unique<Runtime>(debug_);
  // What could not be saved before gets another try when the game goes to the background.
  rt_->addPauseListener([this](bool paused) {
    if (paused) settings_->flush();
  });
  OutsideClients outside;
  // Clients given by the caller are borrowed: only the pointers are copied, so they must live as
  // long as this Game. The local ones, and the event log with them, are then not made.
  if (options_.outside) {
    outside = *options_.outside;
  } else {
    // Made first, because the analytics and social clients below are built on it.
    eventLog_ = std::make_unique<EventLog>(options_.dataDir, *clock_, debug_);
    LocalRemoteConfig::Options rc;
    rc.dataDir = options_.dataDir;
    rc.sourceFile = options_.remoteConfig;
    rc.sourceDelay = options_.remoteConfigDelay;
    remoteConfig_ = std::make_unique<LocalRemoteConfig>(*clock_, debug_, rc);
    analytics_ = std::make_unique<LocalAnalyticsService>(*eventLog_);
    Runtime* rt = rt_.get();
    // Callbacks of the social client are handed to the runtime's post() instead of being run on
    // the spot.
    social_ = std::make_unique<LocalSocialSdk>(
        *eventLog_, [rt](std::function<void()> fn) { rt->post(std::move(fn)); });
    outside = {remoteConfig_.get(), analytics_.get(), social_.get()};
  }
  // All three pointers are dereferenced here, so a set of clients given by the caller must have
  // each of them filled.
  services_ = std::unique_ptr<ServiceContext>(new ServiceContext{
      debug_, *clock_, *outside.remoteConfig, *outside.analytics, *outside.social});
  // The time is asked for through a callback, so the backend reads the runtime's current value at
  // each call and not the one from now.
  audio_ = std::make_unique<NullAudioBackend>([this] { return rt_->unscaledTime(); });
  // The runtime gets plain pointers while the Game keeps the ownership. Whoever replaces one of
  // these parts must renew its pointer as well, as setAudio() does.
  PlatformServices& p = rt_->platform();
  p.clock = clock_.get();
  p.settings = settings_.get();
  p.device = device_.get();
  p.assets = &assets_;
  p.audio = audio_.get();
  p.services = services_.get();
  registerGame(*rt_, assets_);
}

Game::~Game() {
  // Components and the run's shared state (the remote values) go before the services they
  // use; the remote configuration joins its worker before the event log goes.
  rt_.reset();
  // The social and analytics clients were built on the event log, which is still there at this
  // point; it goes with the remaining members after this body.
  social_.reset();
  analytics_.reset();
  remoteConfig_.reset();
}

// The assignment destroys the old backend, so the runtime's pointer has to be renewed in the same
// call, before a frame can use it.
void Game::setAudio(std::unique_ptr<AudioBackend> audio) {
  audio_ = std::move(audio);
  rt_->platform().audio = audio_.get();
}

void Game::start() {
  // The scene comes first, since the GameManager looked up below is one of its components. If it
  // or its saved data is missing, the gem hook is left unset.
  rt_->startWithScene(0);
  // The gem total refreshes the gem count of the screen that shows it: the chapter hub's or
  // the gameplay screen's, whichever is the current state.
  if (GameManager* gm = GameManager::Instance(*rt_); gm && gm->persistentData) {
    Runtime* rt = rt_.get();
    // The panel is looked up at each call and not kept, as it may not exist yet or may have been
    // replaced. In other states, or without the panel, the call changes nothing; a total of 120 on
    // the hub sets its text to "120".
    gm->persistentData->gemsRefresh = [rt](GameState state, std::int32_t gems) {
      Text* t = nullptr;
      if (state == GameState::LevelSelection) {
        if (LevelSelectionPanel* p = LevelSelectionPanel::Instance(*rt)) t = p->gemsText.get();
      } else if (state == GameState::GameplayScreen) {
        if (GamePlayPanel* p = GamePlayPanel::Instance(*rt)) t = p->gemsText.get();
      }
      if (t) t->setText(std::to_string(gems));
    };
  }
}

}  // namespace fc
