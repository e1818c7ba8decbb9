/*
 * Turns a chapter number into a list of parsed script lines and then switches to the gameplay
 * screen. StartChapter is the guarded way in: it replaces the level data and calls init, which
 * picks the language folder, builds the path for the platform and hands it to LoadDialogue. That
 * reads the raw bytes, and LoadDialogueText decodes them and appends one record per line to the
 * shared `lines`. Script errors travel back up as ScriptError, which is why the screen change
 * comes last. The getters later read `lines` by zero-based number through line().
 */
#include "story/dialogue_parser.h"

#include <fstream>
#include <sstream>

#include "frame/constants.h"
#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/system/assets.h"
#include "story/script_reader.h"

namespace fc {

namespace {
// A script is a few hundred lines; anything this large is not one.
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;
}  // namespace

DialogueParser* DialogueParser::Instance(Runtime& rt) {
  return rt.instance<DialogueParser>();
}

// Matches the language value exactly, case included: "Russia" finds a folder, "Russian" gives
// nullptr, which init takes as the sign to fall back to English.
const char* DialogueParser::languageFolder(std::string_view language) {
  struct Folder {
    const char* language;
    const char* folder;
  };
  static constexpr Folder kFolders[] = {
      {"English", Constants::ENGLISH_FOLDER}, {"Portuguese", Constants::PORTUGUESE_FOLDER},
      {"French", Constants::FRENCH_FOLDER},   {"Spanish", Constants::SPANISH_FOLDER},
      {"Italian", Constants::ITALIAN_FOLDER}, {"Turkish", Constants::TURKISH_FOLDER},
      {"Arabic", Constants::ARABIC_FOLDER},   {"Russia", Constants::RUSSIA_FOLDER},
      {"Chinese", Constants::CHINESE_FOLDER}, {"Flipino", Constants::FLIPINO_FOLDER},
      {"Polish", Constants::POLISH_FOLDER},
  };
  for (const Folder& f : kFolders)
    if (language == f.language) return f.folder;
  return nullptr;
}

std::string DialogueParser::scriptPath(DevicePlatform platform, const Assets& assets,
                                       std::string_view language, int levelID) {
  // A std::string must not be built from a null pointer, so an unknown language becomes an empty
  // prefix here.
  const char* folder = languageFolder(language);
  const std::string relative =
      std::string(folder ? folder : "") + "Dialogue" + std::to_string(levelID) + ".txt";
  switch (platform) {
    case DevicePlatform::Android:
      return assets.streamingAssetsPath().string() + "/" + relative;
    case DevicePlatform::IPhone:
      return (assets.streamingAssetsPath() / relative).string();
    case DevicePlatform::Other:
      break;
  }
  return assets.dataPath().string() + "/StreamingAssets/" + relative;
}

void DialogueParser::init(int levelID) {
  Runtime& rt = runtime();
  GameManager* gm = GameManager::Instance(rt);
  std::string language = gm && gm->persistentData ? gm->persistentData->CurrentLanguage() : "";
  if (!languageFolder(language)) {
    debug().Log("DialogueParser: no scripts for the language '" + language +
                "'; reading the English ones");
    language = "English";
  }
  const DevicePlatform platform =
      rt.platform().device ? rt.platform().device->platform() : DevicePlatform::Other;
  file = scriptPath(platform, *rt.platform().assets, language, levelID);
  // LoadDialogueText only appends, so the last chapter's records must go first. By now `file`
  // names the new script, even if loading it fails.
  lines = {};
  LoadDialogue(file);
  // Reached only when loading threw nothing, so the gameplay screen never opens from here on a
  // partly read script.
  if (MenuManager* mm = MenuManager::Instance(rt)) mm->PushMenu(GameState::GameplayScreen);
}

void DialogueParser::LoadDialogue(const std::string& filename) {
  std::error_code ec;
  // The error_code overload keeps a missing file from throwing filesystem_error, which
  // StartChapter does not catch.
  const auto size = std::filesystem::file_size(filename, ec);
  if (ec) throw ScriptError(filename, 0, "cannot read the script: " + ec.message());
  if (size > kMaxScriptBytes)
    throw ScriptError(filename, 0,
                      "the file is " + std::to_string(size) + " bytes, too large for a script");
  std::ifstream in(filename, std::ios::binary);
  if (!in) throw ScriptError(filename, 0, "cannot open the script");
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Trims the buffer to what was really read, so a short read leaves no padding zeros for the line
  // splitter.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  LoadDialogueText(bytes, filename);
}

void DialogueParser::LoadDialogueText(std::string_view bytes, const std::string& filename) {
  const std::string text = scriptTextToUtf8(bytes);
  int number = 0;
  forEachScriptLine(text, [&](std::string_view l) {
    // Counted before parsing: when the third line is bad, the error says 3 while init's fresh list
    // holds two records, 0 and 1.
    ++number;
    try {
      lines.push_back(parseScriptLine(l));
    } catch (const LineError& e) {
      throw ScriptError(filename, number, e.what());
    }
  });
}

bool DialogueParser::StartChapter(int levelID) {
  Runtime& rt = runtime();
  GameManager* gm = GameManager::Instance(rt);
  if (gm) {
    gm->currentLevelID = levelID;
    // The chapter selection screen removes the last chapter's level data when it opens.
    if (Object* old = gm->CurrentLevelData.get()) rt.destroy(old);
    gm->LoadLevelsData(levelID);
  }
  try {
    init(levelID);
    return true;
  } catch (const ScriptError& e) {
    debug().Log(e.what());
    // Drops a pending warp, so that it cannot take effect in a chapter started after this one
    // failed.
    warpLine.reset();
    return false;
  }
}

const DialogueLine* DialogueParser::line(int n) const {
  // The sign is tested before the cast, which would turn a negative number into a huge index. The
  // pointer returned leads into `lines` and is good only until that list is reloaded or grows.
  if (n < 0 || static_cast<std::size_t>(n) >= lines.size()) return nullptr;
  return &lines[static_cast<std::size_t>(n)];
}

std::string DialogueParser::GetName(int n) const {
  const DialogueLine* l = line(n);
  return l ? l->name : std::string();
}
std::string DialogueParser::GetContent(int n) const {
  const DialogueLine* l = line(n);
  return l ? l->content : std::string();
}
std::string DialogueParser::GetPosition(int n) const {
  const DialogueLine* l = line(n);
  return l ? l->position : std::string();
}
std::string DialogueParser::GetPopupType(int n) const {
  const DialogueLine* l = line(n);
  return l ? l->popupType : std::string();
}
std::int32_t DialogueParser::GetExpression(int n) const {
  const DialogueLine* l = line(n);
  return l ? l->expression : 0;
}
std::int32_t DialogueParser::GetBGIndex(int n) const {
  const DialogueLine* l = line(n);
  return l ? l->bgIndex : 0;
}
std::vector<std::string> DialogueParser::GetOptions(int n) const {
  const DialogueLine* l = line(n);
  return l ? l->options : std::vector<std::string>();
}

void DialogueParser::describe(ClassBuilder<DialogueParser>& c) {
  // Registered through the void wrapper, so a call by this name does not get the success flag.
  c.op("StartChapter", &DialogueParser::StartChapterOp);
}

}  // namespace fc
