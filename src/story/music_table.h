// The music table of sound lines ("Sound;BGM;n"): the sound manager's clip for a music
// number. Numbers 1, 2, 3 and 12 to 22 name a clip; any other leaves the music as it is. The
// playback and the author's check both read it from here.
#pragma once

#include <string>

namespace fc {

class SoundManager;

// The clip field of music number n, or nullptr when n is not in the table.
const std::string* musicFor(const SoundManager& s, int n);

}  // namespace fc
