// DialogueManager: plays a chapter on the gameplay screen (being built).
#pragma once

#include "platform/core/component.h"

namespace fc {

class DialogueManager : public Component {
 public:
  bool isTyping = false;
};

}  // namespace fc
