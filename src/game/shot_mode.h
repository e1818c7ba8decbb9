// The shot mode: `chapters shot --out DIR [--assets DIR]` runs the game headless on an
// in-memory store and writes one PNG per screen of the main scene (each pushed over the
// loading screen, with the stand-in content its template shows), plus TestCard.png: one
// sentence in each of the game's languages. A screen that could not be built or a PNG that
// could not be written is named on standard error and the exit code is 1; a missing assets
// folder exits 2.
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
