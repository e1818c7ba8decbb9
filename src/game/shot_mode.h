// The shot mode: `chapters shot --out DIR [--assets DIR] [--languages L,L...]` runs the game
// headless on an in-memory store and writes one PNG per screen of the main scene (each pushed
// over the loading screen, with the stand-in content its template shows), TestCard.png (one
// sentence in each of the game's languages), and a folder per language value with every state
// of the chapter hub and the story's screens (front_end_shots.h); --languages keeps those
// folders to the language values named, comma-separated. A screen that could not be built or
// a PNG that could not be written is named on standard error and the exit code is 1; a
// missing assets folder exits 2.
#pragma once

#include <string>
#include <vector>

namespace fc {

class Runtime;
class Object;

int runShotMode(const std::vector<std::string>& args);
// The test card as an object tree of text elements, under parent.
Object* buildTestCard(Runtime& rt, Object* parent);

}  // namespace fc
