// Draws a demo scene as an object tree through the Renderer, headless, and writes it as a PNG:
// the promenade (background 4, its left half as a chapter shows it), two figures, the text box
// with its name plate and three lines, a rounded choice button (one in Arabic, right to left)
// and a faded, scaled badge.
// Usage: present_demo out.png [width height]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/debug.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layouts.h"
#include "platform/render/renderer.h"
#include "platform/system/assets.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

fc::Object* sprite(fc::Runtime& rt, const char* name, const char* path, fc::Rect r,
                   fc::Object* parent = nullptr) {
  fc::Object* o = rt.createObject(name, parent);
  o->setPosition({r.x, r.y});
  o->setSize({r.w, r.h});
  o->addComponent<fc::Image>()->setSprite(path);
  return o;
}

fc::Text* label(fc::Runtime& rt, const char* name, const std::string& s, fc::Rect r, int size,
                fc::Color c, fc::Object* parent) {
  fc::Object* o = rt.createObject(name, parent);
  o->setPosition({r.x, r.y});
  o->setSize({r.w, r.h});
  fc::Text* t = o->addComponent<fc::Text>();
  t->setFontSize(size);
  t->setColor(c);
  t->setText(s);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: %s out.png [width height]\n", argv[0]);
    return 2;
  }
  const int width = argc == 4 ? std::atoi(argv[2]) : 1080;
  const int height = argc == 4 ? std::atoi(argv[3]) : 1920;
  fc::Debug debug;
  fc::Assets assets(std::string(FC_SOURCE_DIR) + "/assets");
  fc::Runtime rt(debug);
  rt.platform().assets = &assets;
  rt.registerClass<fc::Image>("Image");
  rt.registerClass<fc::Text>("Text");

  sprite(rt, "Background", "Backgrounds/4", {0, 0, 2160, 1920});
  sprite(rt, "Kate", "Dresses/Kate/1", {60, 520, 480, 1248});
  sprite(rt, "Friend", "Dresses/Kate/2", {560, 560, 460, 1196});
  // The text box and its name plate where the gameplay screen puts them.
  fc::Object* box = sprite(rt, "Dialogue", "Ui/SpeechBox", {20, 1440, 1040, 440});
  fc::Object* plate = sprite(rt, "NamePlate", "Ui/NameBox", {36, -58, 440, 100}, box);
  fc::Text* name = label(rt, "Name", "Kate", {30, 0, 380, 92}, 44, {255, 250, 243, 255}, plate);
  name->setAlign(fc::HAlign::Center, fc::VAlign::Middle);
  fc::Text* line = label(rt, "Line",
                         "You came back. I kept the seat by the window for you, just like last "
                         "summer. Will you stay a little longer this time?",
                         {86, 88, 868, 282}, 46, {59, 42, 38, 255}, box);
  line->setAlign(fc::HAlign::Left, fc::VAlign::Middle);

  // Two choices as layouts: rounded rectangles of a colour, a label on each.
  const fc::ArabicShaper shaper;
  const std::string arabic = fc::ArabicShaper::toDisplayForm(shaper.shape("سأبقى معك الليلة"));
  int y = 160;
  for (const auto& [text, rtl] : {std::pair<std::string, bool>{"Stay a little longer", false},
                                  std::pair<std::string, bool>{arabic, true}}) {
    const nlohmann::json doc = {
        {"name", "Choice"},
        {"pos", {140, y}},
        {"size", {800, 120}},
        {"components", {{{"type", "Image"}, {"color", "#d95f7fe6"}, {"cornerRadius", 60}}}},
        {"children",
         {{{"name", "Label"},
           {"pos", {40, 0}},
           {"size", {720, 120}},
           {"components",
            {{{"type", "Text"},
              {"text", text},
              {"fontSize", 46},
              {"color", "#fff8f3"},
              {"bold", true},
              {"rtl", rtl}}}}}}}};
    fc::Layouts::of(rt).buildFrom(doc, "demo.json", nullptr);
    y += 150;
  }
  fc::Object* badge = sprite(rt, "Badge", "Ui/NameBox", {700, 40, 340, 77});
  badge->setAlpha(0.6f);
  badge->setScale({0.8f, 0.8f});

  fc::Renderer renderer(rt, assets, debug, width, height);
  return renderer.screenshot(argv[1]) ? 0 : 1;
}
