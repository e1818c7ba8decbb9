// A headless game on the real layouts whose dialogue scripts a test writes: an assets root of
// its own (the real layouts and resources linked in, the scripts in a scratch folder), the
// chapter selection screen's steps to start a chapter, and helpers to read on.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/level_data.h"
#include "platform/system/audio_backend.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/dialogue_manager.h"
#include "story/dialogue_parser.h"
#include "story/game_play_panel.h"
#include "support/game_fixture.h"
#include "support/scratch_dir.h"

namespace fc::test {

// The scratch assets root; a base class so it exists before the game that reads it.
struct ScriptRoot {
  ScriptRoot() {
    namespace fs = std::filesystem;
    const fs::path fixture = fs::path(FC_FIXTURES_DIR) / "story";
    fs::create_directory_symlink(fs::canonical(fixture / "layouts"), root / "layouts");
    fs::create_directories(root / "Data" / "StreamingAssets");
    fs::create_directory_symlink(fs::canonical(fixture / "Data" / "Resources"),
                                 root / "Data" / "Resources");
  }
  // Writes Dialogue<n>.txt of a language folder.
  void script(int chapter, const std::string& text, const std::string& folder = "English") {
    std::filesystem::path dir = root / "Data" / "StreamingAssets" / folder;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / ("Dialogue" + std::to_string(chapter) + ".txt"), std::ios::binary) << text;
  }
  // Copies a fixture chapter (tests/fixtures/story/Data/StreamingAssets/...).
  void fixtureScript(int chapter, const std::string& folder = "English") {
    std::ifstream in(std::filesystem::path(FC_FIXTURES_DIR) / "story/Data/StreamingAssets" /
                         folder / ("Dialogue" + std::to_string(chapter) + ".txt"),
                     std::ios::binary);
    script(chapter, std::string(std::istreambuf_iterator<char>(in), {}), folder);
  }
  ScratchDir root;
};

// n speech lines "Line 0" ... "Line n-1" (narration), for tests that count lines.
inline std::string numberedLines(int n, int from = 0) {
  std::string s;
  for (int i = from; i < from + n; ++i) s += "System;Line " + std::to_string(i) + ";0;;Speaker\n";
  return s;
}

class StoryFixture : public ScriptRoot, public GameFixture {
 protected:
  StoryFixture() : GameFixture(true, root.path()) {
    d.advance(0.2);  // the main scene is up
  }

  DialogueParser& parser() { return *DialogueParser::Instance(d.rt()); }
  DialogueManager& dm() {
    DialogueManager* m = d.rt().instance<DialogueManager>();
    if (!m) throw std::runtime_error("no gameplay screen");
    return *m;
  }
  GamePlayPanel& panel() { return *GamePlayPanel::Instance(d.rt()); }

  // The chapter selection screen's steps, then the frames the gameplay screen needs to start.
  bool start(int chapter) {
    bool ok = parser().StartChapter(chapter);
    d.frame();
    d.frame();
    return ok;
  }
  // Writes the script and starts it.
  bool play(const std::string& text, int chapter = 1) {
    script(chapter, text);
    return start(chapter);
  }
  // A tap on the stage (above the text box, off every button): pressed in the next frame,
  // released in the one after.
  void tap() {
    d.tap({540, 300});
    d.frame();
    d.frame();
  }
  // Waits (game frames) while a text is typed, at most `limit` seconds.
  void finishTyping(double limit = 30) {
    for (double t = 0; dm().isTyping && t < limit; t += 1.0 / 60) d.frame();
  }
  // Taps and waits for the line's text.
  void read() {
    tap();
    finishTyping();
  }
  // Reads on until the line on screen (lineNum - 1) is `line`, at most 500 taps.
  void readTo(int line) {
    finishTyping();
    for (int i = 0; i < 500 && dm().lineNum - 1 < line; ++i) read();
    ASSERT_EQ(dm().lineNum - 1, line);
  }
  std::string shown() { return dm().dialogueBox ? dm().dialogueBox->text() : ""; }
  bool showing(const Ref<Object>& o) { return o && o->activeInHierarchy(); }
  bool showing(const char* path) {
    Object* o = d.resolve(std::string("Canvas/GamePlayPanel/") + path);
    return o && o->activeInHierarchy();
  }
  std::string sprite(const Ref<Image>& img) { return img ? img->sprite() : ""; }
  NullAudioBackend& audio() { return static_cast<NullAudioBackend&>(d.game().audio()); }
  std::vector<std::string>& events() { return fakes.analytics.events; }
  bool logged(const std::string& line) { return d.log().contains(line); }
  std::size_t parseErrors() { return d.log().count("Parsing Line - Expression Character etc"); }
};

}  // namespace fc::test
