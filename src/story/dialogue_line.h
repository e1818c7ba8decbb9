// DialogueLine: one line of a dialogue script as a value record. What each field holds depends
// on the line kind (dialogue_parser.h lists the kinds).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fc {

struct DialogueLine {
  std::string name;                  // the kind keyword, or the speaker of a speech line
  std::string content;               // text, jump target, phone screen, chapter or character name
  std::int32_t expression = 0;       // face of a speech line; dress or sound number
  std::string position;              // stage side of a speech line; time label of a clock animation
  std::string popupType;             // box style of a speech line
  std::vector<std::string> options;  // the option fields of a choice line
  std::int32_t bgIndex = 0;          // background number of a background line

  DialogueLine() = default;
  DialogueLine(std::string name_, std::string content_, std::int32_t expression_,
               std::string position_, std::string popupType_)
      : name(std::move(name_)),
        content(std::move(content_)),
        expression(expression_),
        position(std::move(position_)),
        popupType(std::move(popupType_)) {}
  bool operator==(const DialogueLine&) const = default;
};

}  // namespace fc
