// The shot mode: `chapters shot --out DIR [--assets DIR] [--languages L,...]` runs the game
// headless on in-memory stores (the player's saves are not touched) and writes PNGs:
//
//   DIR/<Screen>.png          every screen of the main scene, pushed over the loading screen
//                             with the stand-in content its template shows;
//   DIR/<Language>/NN-*.png   every state of the startup and consent screens, the first-run
//                             screens and the tutorial, played through from a first start in
//                             that language (all eleven, or those --languages names);
//   DIR/<Language>/<State>.png  every state of the chapter hub and of the story's screens in
//                             that language (front_end_shots.h);
//   DIR/TestCard.png          one sentence in each of the game's languages.
// A screen that could not be built or a PNG that could not be written is named on standard
// error and the exit code is 1; a missing assets folder exits 2. Texts cut, overflowing their
// boxes or too small to read are listed on standard error as warnings.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/driver.h"

namespace fc {

class Runtime;
class Object;

// One run of the shot mode: where the files go and how each fresh game is made.
struct ShotRun {
  std::filesystem::path out;
  Driver::Options options;
  bool pictures = true;  // false: each state is drawn and its words checked, nothing written
  int failures = 0;
  // "<name>: <fault>" for every text of a state that does not sit well (Driver::textFaults).
  std::vector<std::string> textFaults;
  // Writes out/<name>.png of what d shows and names it on standard output; a file that
  // cannot be written is named on standard error and counted. The state's words are checked.
  bool shoot(Driver& d, const std::string& name);
  // Counts a state that could not be reached, named on standard error.
  void fail(const std::string& what);
};

int runShotMode(const std::vector<std::string>& args);
// Every state of the chapter hub and the story's screens in these languages (all eleven when
// empty), on a game of its own started straight into the main scene (front_end_shots.h).
void shootHubAndStory(ShotRun& run, const std::vector<std::string>& languages);
// The test card as an object tree of text elements, under parent.
Object* buildTestCard(Runtime& rt, Object* parent);

}  // namespace fc
