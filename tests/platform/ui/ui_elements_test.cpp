// The transitions and animations of the engine's interface elements.
#include <gtest/gtest.h>

#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/layout/layouts.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/animation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"

namespace fc {
namespace {

class UiElements : public ::testing::Test {
 protected:
  UiElements() : rt(debug) {
    debug.setEcho(false);
    debug.setCapture(true);
    obj = rt.createObject("Thing");
    obj->setPosition({100, 200});
  }
  // Runs s seconds in frames of 10 ms. Adding 0.5 rounds the count: 0.29 * 100 comes out just
  // under 29 in floating point and would lose a frame if merely truncated.
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 100 + 0.5); ++i) rt.step(0.01);
  }
  Debug debug;
  Runtime rt;
  Object* obj;
};

TEST_F(UiElements, ScaleTweenRunsForwardAndBackFromWhereItStands) {
  auto* t = obj->addComponent<ScaleTween>();
  t->ease = Ease::Linear;
  t->duration = 1;
  seconds(0.02);  // started
  t->PlayForward();
  seconds(0.5);
  // A linear tween over 1 s changes the scale by 0.01 a frame, so the tolerance leaves room for
  // two frames.
  EXPECT_NEAR(obj->scale().x, 0.5, 0.02);
  t->PlayReverse();  // back from one half, not from the end
  seconds(0.25);
  // Half a unit less a quarter; a reverse that started from the end would stand at 0.75 here.
  EXPECT_NEAR(obj->scale().x, 0.25, 0.02);
  seconds(1);
  EXPECT_FALSE(t->isPlaying());
  EXPECT_EQ(obj->scale(), (Vec2{0, 0}));
}

TEST_F(UiElements, TweensOpenWhilePausedUnlessTheyFollowGameTime) {
  auto* popup = obj->addComponent<ScaleTween>();
  Object* other = rt.createObject("Other");
  auto* story = other->addComponent<MoveTween>();
  story->from = {0, 0};
  story->to = {100, 0};
  // Ties this tween to the scaled clock. The popup tween keeps the default and so still runs at
  // time scale 0.
  story->gameTime = true;
  seconds(0.02);
  rt.setTimeScale(0);
  popup->PlayForward();
  story->PlayForward();
  seconds(1);
  EXPECT_EQ(obj->scale(), (Vec2{1, 1}));
  EXPECT_EQ(other->position(), (Vec2{0, 0}));  // stands still with the game
  rt.setTimeScale(1);
  seconds(1);
  EXPECT_EQ(other->position(), (Vec2{100, 0}));
}

TEST_F(UiElements, AnimationStatesPlayByNameOnGameTime) {
  obj->addComponent<Image>()->setSprite("Phone/Ring0");
  auto* a = obj->addComponent<Animation>();
  Animation::State ring;
  ring.duration = 1;
  ring.loop = true;
  // A key holds its time, then optional values, among them a position first, an alpha third and a
  // sprite last. A nullopt means the key says nothing about that property.
  ring.keys = {{0, Vec2{0, 0}, std::nullopt, std::nullopt, std::string("Phone/Ring1")},
               {0.5f, Vec2{10, 0}, std::nullopt, std::nullopt, std::string("Phone/Ring2")},
               {1, Vec2{0, 0}, std::nullopt, std::nullopt, std::nullopt}};
  Animation::State fade;
  fade.duration = 0.5f;
  fade.keys = {{0, std::nullopt, std::nullopt, 1.0f, std::nullopt},
               {0.5f, std::nullopt, std::nullopt, 0.0f, std::nullopt}};
  a->states = {{"Ring", ring}, {"Fade", fade}};
  seconds(0.02);

  // An unknown name is reported by the return value and a log line, and the animation stays usable
  // for the calls below.
  EXPECT_FALSE(a->Play("Dance"));
  EXPECT_TRUE(debug.contains("Animation Thing has no state Dance"));

  ASSERT_TRUE(a->Play("Ring"));
  seconds(0.25);
  // 0.25 s is halfway between the keys at 0 s (x 0) and 0.5 s (x 10), so 5 is added to the
  // starting x of 100.
  EXPECT_NEAR(obj->position().x, 105, 0.5);  // an offset from where the state began
  EXPECT_EQ(obj->getComponent<Image>()->sprite(), "Phone/Ring1");
  seconds(0.5);
  // At 0.75 s the latest sprite key passed is the one at 0.5 s; sprites switch at their key, while
  // positions blend.
  EXPECT_EQ(obj->getComponent<Image>()->sprite(), "Phone/Ring2");
  seconds(1);  // it loops
  EXPECT_TRUE(a->isPlaying());
  rt.setTimeScale(0);
  float x = obj->position().x;
  seconds(1);
  EXPECT_EQ(obj->position().x, x);
  rt.setTimeScale(1);
  a->Stop();
  // Stopping puts the object back where the state began. The loop stood at 0.75 s, so without that
  // x would stay near 105.
  EXPECT_EQ(obj->position(), (Vec2{100, 200}));

  ASSERT_TRUE(a->Play("Fade"));
  seconds(1);
  EXPECT_FALSE(a->isPlaying());  // held at its last key
  EXPECT_EQ(obj->alpha(), 0.0f);
}

TEST_F(UiElements, PreparedArabicTextShowsItsDisplayFormRightToLeft) {
  // The layout below names its components by this string, so the class is registered before
  // buildFrom needs it.
  rt.registerClass<Text>("Text");
  const nlohmann::json doc = nlohmann::json::parse(R"({"name": "Card", "children": [
      {"name": "Arabic", "components": [{"type": "Text", "arabic": true, "text": "الفصل 3"}]},
      {"name": "Latin", "components": [{"type": "Text", "text": "Chapter 3"}]}]})");
  Object* card = Layouts::of(rt).buildFrom(doc, "Card.json", nullptr);
  const Text* arabic = card->findChild("Arabic")->getComponent<Text>();
  const Text* latin = card->findChild("Latin")->getComponent<Text>();
  EXPECT_EQ(arabic->text(), ArabicShaper::toDisplayForm(ArabicShaper().shape("الفصل 3")));
  EXPECT_NE(arabic->text(), "الفصل 3");
  EXPECT_TRUE(arabic->rightToLeft());
  EXPECT_EQ(latin->text(), "Chapter 3");
  EXPECT_FALSE(latin->rightToLeft());
}

}  // namespace
}  // namespace fc
