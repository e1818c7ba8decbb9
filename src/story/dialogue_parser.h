// DialogueParser: the dialogue script loader, the component of the main scene's object named
// "DialogueParser". init(chapter) reads the chapter's script for the current language into
// `lines` (one DialogueLine per physical line, so record n is line n of the file) and pushes
// the gameplay screen, whose playback reads the records through the getters.
//
// Where the script is: "Dialogue<N>.txt" in the language's folder of the streaming assets
// ("Filipino/" for the language value "Flipino"), formed for each platform branch:
//   Android  the streaming-assets path + "/" + folder + "Dialogue" + N + ".txt", read in place
//            (this build reads the packaged folder directly, so nothing is copied to "/db");
//   iOS      the streaming-assets path joined as a path with the same relative name;
//   other    the data folder + "/StreamingAssets/" + folder + "Dialogue" + N + ".txt".
// A language value outside the eleven reads the English folder (one log line says so).
//
// Failures: a missing file, a line with too few fields for its kind or an integer field that
// is not one stops the load with ScriptError, whose message is one line naming the file, the
// line (counted from 1, as editors do) and the reason. The records before the bad line stay in
// `lines`; init does not push the gameplay screen. StartChapter, the chapter selection
// screen's steps, catches it and logs that one line, so the player stays where they were.
//
// Getters answer "", 0 or an empty list for a line number past the end or below 0.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/system/device.h"
#include "story/dialogue_line.h"

namespace fc {

template <class T>
class ClassBuilder;
class Assets;

class ScriptError : public std::runtime_error {
 public:
  ScriptError(std::string file, int line, std::string reason)
      : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " +
                           reason),
        file_(std::move(file)),
        line_(line),
        reason_(std::move(reason)) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }  // from 1; 0 when the file could not be read
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  int line_;
  std::string reason_;
};

class DialogueParser : public Component {
 public:
  std::vector<DialogueLine> lines;
  std::string file;  // the file loaded last; "" until the first init
  // The line the next start of the playback opens at instead of the stored position, once
  // (the author's --warp); empty: the stored position as usual.
  std::optional<int> warpLine;

  static DialogueParser* Instance(Runtime& rt);

  void init(int levelID);                          // throws ScriptError
  void LoadDialogue(const std::string& filename);  // throws ScriptError
  // Reads a script from its bytes as LoadDialogue reads a file (file names it in errors).
  void LoadDialogueText(std::string_view bytes, const std::string& filename);
  // What the chapter selection screen does to start a chapter: currentLevelID, the level
  // data, init. False (and one log line naming file, line and reason) when the script fails.
  bool StartChapter(int levelID);
  void StartChapterOp(int levelID) { StartChapter(levelID); }

  std::string GetName(int n) const;
  std::string GetContent(int n) const;
  std::string GetPosition(int n) const;
  std::string GetPopupType(int n) const;
  std::int32_t GetExpression(int n) const;
  std::int32_t GetBGIndex(int n) const;
  std::vector<std::string> GetOptions(int n) const;
  // The record itself, or nullptr past the end (and below 0).
  const DialogueLine* line(int n) const;

  // The script of `levelID` in `language` for a platform branch; the folder is empty for a
  // language outside the eleven.
  static std::string scriptPath(DevicePlatform platform, const Assets& assets,
                                std::string_view language, int levelID);
  // The script folder of a language value ("Filipino/" for "Flipino"); nullptr for others.
  static const char* languageFolder(std::string_view language);

  static void describe(ClassBuilder<DialogueParser>& c);
};

}  // namespace fc
