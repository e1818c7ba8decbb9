// One idle frame of the runtime with 1,000 live objects (target: at most 50 microseconds), and
// a frame with a tap queued in every one (the same, however many frames have run: the waiting
// presses are bounded).
#include <benchmark/benchmark.h>

#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// A screen-like tree: 50 panels of 19 children, half texts, half images, plus a few that
// poll a flag every frame as the gameplay screen does.
class Poller : public fc::Component {
 public:
  bool flag = false;
  void update() override { benchmark::DoNotOptimize(flag); }
};

void IdleFrame1000Objects(benchmark::State& state) {
  fc::Debug debug;
  debug.setEcho(false);
  fc::Runtime rt(debug);
  fc::Object* canvas = rt.createObject("Canvas");
  for (int p = 0; p < 50; ++p) {
    fc::Object* panel = rt.createObject("Panel" + std::to_string(p), canvas);
    panel->addComponent<Poller>();
    for (int c = 0; c < 19; ++c) {
      fc::Object* o = rt.createObject("Item" + std::to_string(c), panel);
      if (c % 2) {
        o->addComponent<fc::Text>()->setText("Line " + std::to_string(c));
      } else {
        o->addComponent<fc::Image>()->setSprite("Backgrounds/Park");
      }
    }
  }
  state.counters["objects"] = static_cast<double>(rt.objectCount());
  for (int i = 0; i < 3; ++i) rt.step(1.0 / 60);  // starts done
  for (auto _ : state) rt.step(1.0 / 60);
}
BENCHMARK(IdleFrame1000Objects)->Unit(benchmark::kMicrosecond);

void TapEveryFrame(benchmark::State& state) {
  fc::Debug debug;
  debug.setEcho(false);
  fc::Runtime rt(debug);
  rt.createObject("Canvas")->addComponent<Poller>();
  for (auto _ : state) {
    rt.queuePointerDown({540, 960});
    rt.step(1.0 / 60);
    rt.queuePointerUp({540, 960});
  }
  state.counters["waiting"] = static_cast<double>(rt.pendingPointerEvents());
}
BENCHMARK(TapEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
