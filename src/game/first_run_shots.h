// The shots of the startup, consent, first-run and tutorial screens: a first start played
// through in one language, one PNG per state under <out>/<language>/ (see shot_mode.h).
#pragma once

#include <string>

namespace fc {

struct ShotRun;

void shootFirstRunScreens(ShotRun& run, const std::string& language);

}  // namespace fc
