// The scroll view: dragging, flicking and the wheel move a list, a drag is no tap, and the
// mask cuts the pointer off the rows scrolled out of the viewport.
#include "platform/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"

namespace fc {
namespace {

// A viewport of 1000 px at y 400 over content of ten 300 px rows (3000 px: 2000 to scroll),
// each row a button.
class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() : rt(debug) {
    debug.setEcho(false);
    debug.setCapture(true);
    Object* view = rt.createObject("View");
    view->setPosition({0, 400});
    view->setSize({1080, 1000});
    view->addComponent<RectMask>();
    Object* content = rt.createObject("Content", view);
    content->setSize({1080, 3000});
    for (int i = 0; i < 10; ++i) {
      Object* row = rt.createObject("Row" + std::to_string(i), content);
      row->setPosition({0, 300.0f * i});
      row->setSize({1080, 300});
      rows.push_back(row->addComponent<Button>());
    }
    scroll = view->addComponent<ScrollView>();
    scroll->content = content->ref();
    frame();
  }
  void frame() { rt.step(1.0 / 60); }
  void frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) frame();
  }
  // Pressed at `from`, moved to `to` in `steps` frames, held still for `hold` frames,
  // released there.
  void drag(Vec2 from, Vec2 to, int steps, int hold = 0) {
    rt.queuePointerDown(from);
    frame();
    for (int i = 1; i <= steps; ++i) {
      rt.queuePointerMove(from + (to - from) * (static_cast<float>(i) / steps));
      frame();
    }
    for (int i = 0; i < hold; ++i) frame();
    rt.queuePointerUp(to);
    frame();
  }
  std::size_t clicks() {
    std::size_t n = 0;
    for (Button* b : rows) n += b->clicks();
    return n;
  }
  Debug debug;
  Runtime rt;
  ScrollView* scroll = nullptr;
  std::vector<Button*> rows;
};

TEST_F(ScrollViewTest, ADragMovesTheListAndClicksNothingWhileATapStillClicks) {
  EXPECT_FLOAT_EQ(scroll->maxOffset(), 2000);
  // Held still before the release (no flick): the list follows the finger from the frame it
  // passed the threshold (30 px, at 10 px a frame) on, and stays where it was let go.
  drag({540, 1200}, {540, 800}, 40, 10);
  frames(1);
  EXPECT_NEAR(scroll->offset(), 370, 1);
  EXPECT_EQ(clicks(), 0u);
  // A short move is a tap: the row under the finger is clicked, nothing scrolls.
  const float before = scroll->offset();
  drag({540, 1200}, {540, 1190}, 3);
  EXPECT_EQ(clicks(), 1u);
  EXPECT_FLOAT_EQ(scroll->offset(), before);
  // The content never leaves its ends.
  drag({540, 500}, {540, 1390}, 40);
  frames(1);
  EXPECT_FLOAT_EQ(scroll->offset(), 0);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndStopsAtTheEnd) {
  drag({540, 1300}, {540, 1000}, 5);  // 300 px in 5 frames: a fast flick upwards
  const float released = scroll->offset();
  frames(0.3);
  EXPECT_GT(scroll->offset(), released + 200);  // still going after the finger left
  EXPECT_TRUE(scroll->moving());
  frames(3);
  EXPECT_FALSE(scroll->moving());
  const float stopped = scroll->offset();
  frames(1);
  EXPECT_FLOAT_EQ(scroll->offset(), stopped);
  for (int i = 0; i < 6; ++i) drag({540, 1300}, {540, 500}, 4);
  frames(4);
  EXPECT_FLOAT_EQ(scroll->offset(), scroll->maxOffset());
  EXPECT_FALSE(scroll->moving());
}

TEST_F(ScrollViewTest, AFlickIsMeasuredOverTimeHoweverUnevenlyTheFramesCome) {
  // As a window steps: a frame of 1 ms right after each move, then one of 19 ms: 40 px every
  // 20 ms, 2000 px a second.
  rt.queuePointerDown({540, 1300});
  rt.step(0.001);
  rt.step(0.019);
  for (int i = 1; i <= 10; ++i) {
    rt.queuePointerMove({540, 1300 - 40.0f * i});
    rt.step(0.001);
    rt.step(0.019);
  }
  rt.queuePointerUp({540, 900});
  rt.step(0.001);
  const float released = scroll->offset();
  frames(4);
  EXPECT_FALSE(scroll->moving());
  // About 2000 / 4 = 500 px of glide, not the whole list.
  EXPECT_GT(scroll->offset() - released, 300);
  EXPECT_LT(scroll->offset() - released, 700);
}

TEST_F(ScrollViewTest, TheWheelEasesTowardsItsTargetOnlyOverTheViewport) {
  rt.queuePointerMove({540, 900});
  rt.queueWheel(-2);  // towards the user: down the list
  frames(0.6);
  EXPECT_NEAR(scroll->offset(), 2 * scroll->wheelStep, 0.5);
  rt.queueWheel(1);
  frames(0.6);
  EXPECT_NEAR(scroll->offset(), scroll->wheelStep, 0.5);
  rt.queuePointerMove({540, 200});  // above the viewport
  rt.queueWheel(-3);
  frames(0.6);
  EXPECT_NEAR(scroll->offset(), scroll->wheelStep, 0.5);
  rt.queuePointerMove({540, 900});
  rt.queueWheel(-100);
  frames(1);
  EXPECT_FLOAT_EQ(scroll->offset(), scroll->maxOffset());
}

TEST_F(ScrollViewTest, NotInteractableIgnoresThePointerAndTheWheel) {
  scroll->interactable = false;
  drag({540, 1200}, {540, 700}, 20);
  rt.queuePointerMove({540, 900});
  rt.queueWheel(-3);
  frames(1);
  EXPECT_FLOAT_EQ(scroll->offset(), 0);
  EXPECT_EQ(clicks(), 0u);  // pressed on row 2, released on row 1
}

TEST_F(ScrollViewTest, RowsScrolledOutOfTheMaskAreNotUnderThePointer) {
  scroll->setOffset(450);  // row 1 (300..600) now stands at 400 - 150 .. 150 on the canvas
  frame();
  rt.queuePointerDown({540, 300});  // above the viewport, where row 1 is cut off
  rt.queuePointerUp({540, 300});
  frames(0.1);
  EXPECT_EQ(rows[1]->clicks(), 0u);
  rt.queuePointerDown({540, 420});  // inside, where row 1 shows (400..550)
  rt.queuePointerUp({540, 420});
  frames(0.1);
  EXPECT_EQ(rows[1]->clicks(), 1u);
}

TEST_F(ScrollViewTest, ScrollToShowMakesTheLeastJumpAndTheHandleFollows) {
  Object* track = rt.createObject("Track");
  track->setSize({12, 1000});
  Object* thumb = rt.createObject("Thumb", track);
  thumb->setSize({12, 200});
  scroll->track = track->ref();
  scroll->handle = thumb->ref();
  struct Case {
    int row;
    float offsetAfter;
  };
  // Rows 0 to 2 show at first; row 5 (1500..1800) comes in at the bottom with a 40 px margin,
  // row 1 at the top.
  for (Case c : {Case{1, 0}, Case{5, 840}, Case{4, 840}, Case{1, 260}, Case{9, 2000}}) {
    scroll->scrollToShow(rows[static_cast<std::size_t>(c.row)]->object(), 40);
    EXPECT_FLOAT_EQ(scroll->offset(), c.offsetAfter) << "row " << c.row;
    EXPECT_FLOAT_EQ(thumb->position().y, 800 * c.offsetAfter / 2000) << "row " << c.row;
  }
}

}  // namespace
}  // namespace fc
