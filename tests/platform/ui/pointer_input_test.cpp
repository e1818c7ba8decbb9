// How the pointer, queued clicks and typed text reach buttons and input fields.
#include "platform/ui/pointer_input.h"

#include <gtest/gtest.h>

#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace fc {
namespace {

class PointerInputTest : public ::testing::Test {
 protected:
  PointerInputTest() : rt(debug) {
    debug.setEcho(false);
    debug.setCapture(true);
  }
  void frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) rt.step(dt);
  }
  Debug debug;
  Runtime rt;
};

TEST_F(PointerInputTest, ButtonsClickOnPressAndReleaseTopmostFirst) {
  Object* back = rt.createObject("Back");
  auto* b1 = back->addComponent<Button>();
  Object* front = rt.createObject("Front");
  front->setSize({200, 200});
  auto* b2 = front->addComponent<Button>();
  rt.queuePointerDown({50, 50});
  frames(1);
  EXPECT_TRUE(rt.input().pointerPressed);
  rt.queuePointerUp({60, 60});
  frames(1);
  EXPECT_EQ(b1->clicks(), 0u);
  EXPECT_EQ(b2->clicks(), 1u);
  // Pressed on one, released on the other: no click.
  rt.queuePointerDown({50, 50});
  rt.queuePointerUp({900, 900});
  frames(2);
  EXPECT_EQ(b1->clicks() + b2->clicks(), 1u);
  front->setActive(false);
  rt.queuePointerDown({50, 50});
  rt.queuePointerUp({50, 50});
  frames(2);
  EXPECT_EQ(b1->clicks(), 1u);
}

TEST_F(PointerInputTest, APressFocusesTheFieldUnderItAndTypedTextGoesThere) {
  Object* field = rt.createObject("Name");
  field->setSize({400, 100});
  Object* label = rt.createObject("Label", field);
  auto* shown = label->addComponent<Text>();
  auto* input = field->addComponent<InputField>();
  input->textComponent = shown->ref<Text>();
  input->characterLimit = 24;
  rt.queueText("ignored");
  rt.step(0.1);
  EXPECT_EQ(input->text(), "");
  rt.queuePointerDown({10, 10});
  rt.step(0.1);
  EXPECT_TRUE(input->focused());
  EXPECT_TRUE(PointerInput::of(rt).textInputWanted());
  rt.queueText("Zoë Ana Łucja Şebnem Kowalska");  // 29 letters: cut at 24
  rt.step(0.1);
  EXPECT_EQ(input->text(), "Zoë Ana Łucja Şebnem Kow");
  EXPECT_EQ(shown->text(), input->text());
  rt.queueText("\b\b\b");
  rt.step(0.1);
  EXPECT_EQ(input->text(), "Zoë Ana Łucja Şebnem ");
  rt.queuePointerUp({10, 10});
  rt.queuePointerDown({900, 900});
  rt.step(0.1);
  rt.step(0.1);
  EXPECT_FALSE(input->focused());
}

}  // namespace
}  // namespace fc
