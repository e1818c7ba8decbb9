/*
 * Shows one entry of `words` at a time, beginning at the current language's index, and derives the
 * object's alpha from the time since `from_`, which show resets with each entry.
 */
#include "screens/text_cycle.h"

#include <algorithm>

#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/text.h"
#include "screens/screen_support.h"
#include "story/languages.h"

namespace fc {

void TextCycle::onEnable() {
  const std::string lang = currentLanguage(runtime());
  // A language outside kLanguages leaves this at 0, so the cycle begins with the first entry.
  std::size_t first = 0;
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    if (lang == kLanguages[i]) first = i;
  show(first);
  from_ -= fade;  // the first one is there at once
}

void TextCycle::show(std::size_t i) {
  index_ = words.empty() ? 0 : i % words.size();
  from_ = runtime().time();
  if (words.empty()) return;
  const bool arabic = index_ < kLanguages.size() && kLanguages[index_] == "Arabic";
  showText(object().getComponent<Text>(), words[index_], arabic);
}

void TextCycle::update() {
  if (words.size() < 2 || every <= 0) return;
  double t = runtime().time() - from_;
  if (t >= every) {
    show(index_ + 1);
    t = 0;
  }
  const double f = std::max(0.001f, fade);
  // With every = 2 and fade = 0.3, t = 0.15 gives in = 0.5 and t = 1.85 gives out = 0.5; the
  // smaller one wins.
  const double in = std::min(1.0, t / f), out = std::min(1.0, (every - t) / f);
  object().setAlpha(static_cast<float>(std::clamp(std::min(in, out), 0.0, 1.0)));
}

void TextCycle::describe(ClassBuilder<TextCycle>& c) {
  c.field("words", &TextCycle::words)
      .field("every", &TextCycle::every)
      .field("fade", &TextCycle::fade);
}

}  // namespace fc
