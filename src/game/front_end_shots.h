// The shot mode's pictures of the chapter hub and of the story's screens in every language:
// for each of the eleven language values, a folder of that name with
//   Hub-WhatsNew, Hub, Hub-Middle, Hub-End, Hub-InProgress    the hub (what's new on the first
//                                                             opening, the list scrolled, a
//                                                             chapter in progress)
//   Hub-Restart, Hub-RateUs, Hub-Exit, Hub-Language           its popups
//   Gameplay, Gameplay-Pause, Gameplay-Clock, Gameplay-Break,
//   Gameplay-CrossPromo                                       the gameplay screen's states
//   LevelComplete, LevelComplete-Last                         after chapter 3, after chapter 15
//   End                                                       the end screen, its text typed
// The gameplay pictures play chapter 1 of that language, or the English one while the
// language has no script yet.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fc {

class Driver;

// shoot(name) writes one picture, name being "Language/State"; false when it could not.
using ShotWriter = std::function<bool(const std::string& name)>;
// The pictures of the given language values (all eleven when empty); the number of pictures
// that could not be written.
int shootFrontEnd(Driver& d, const ShotWriter& shoot, const std::vector<std::string>& languages);

}  // namespace fc
