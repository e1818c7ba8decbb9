// BootLoader: the startup scene's hand-over to the main scene — loads `scene` asynchronously
// `delay` seconds after it starts.
#pragma once

#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;

class BootLoader : public Component {
 public:
  int scene = 1;
  double delay = 0;

  void start() override { invoke("Load", delay); }
  void Load();
  static void describe(ClassBuilder<BootLoader>& c);
};

}  // namespace fc
