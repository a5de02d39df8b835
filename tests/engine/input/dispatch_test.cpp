/*
 * Sends made-up touches, keys and system events through a Harness and compares what the listeners
 * heard with an expected string. A touch goes to the objects under it from front to back, then to
 * the stage and to the input's stage listeners, until one answers true, while an object holding
 * the focus gets its touch alone. Taps are worked out from touches that stay near their start.
 * Each test, table row or loop pass has its own Harness, so focus, blocking and tap counts do not
 * carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "support/test_box.h"

using namespace engine;
using testing_support::box;
using testing_support::ClipGroup;

namespace {

// Records "name:phase" for every touch a listener sees and answers `handles`.
struct Recorder {
  std::string log;
  // The listener keeps a bare pointer to this recorder, which must stay in place as long as events
  // are sent. Several objects can share one recorder, and the single log then shows the order in
  // which they were called.
  void listen(const std::shared_ptr<DisplayObject>& o, bool handles) {
    o->addTouchListener([this, handles](TouchEvent& e) {
      log += e.target->name + ":" + toString(e.phase) + " ";
      return handles;
    });
  }
  // Taps are logged with their count and always answered as handled, so a tap stops at the first
  // object recorded here.
  void listenTaps(const std::shared_ptr<DisplayObject>& o) {
    o->addTapListener([this](TapEvent& e) {
      log += e.target->name + ":tap" + std::to_string(e.numTaps) + " ";
      return true;
    });
  }
};

// An answer of false passes the touch on: first to the next object behind, with a group coming
// after its child, and at last to the stage and the input's own listener. Each row turns one more
// of them to false, so the log grows by the next one in line.
TEST(InputDispatch, FrontToBackUntilHandled) {
  struct Case {
    const char* label;
    bool backHandles, frontHandles, groupHandles;
    std::string expected;
  };
  const Case cases[] = {
      {"front handles", true, true, true, "front:began "},
      {"front passes to its group", true, false, true, "front:began group:began "},
      {"group passes to the object beneath", true, false, false, "front:began group:began back:began "},
      {"nobody handles: stage hears it", false, false, false,
       "front:began group:began back:began stage:began input:began "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Harness h;
    Recorder r;
    auto back = box(h.stage(), "back", 0, 0, 200, 200);
    auto group = Group::construct(&h.stage());
    group->name = "group";
    auto front = box(*group, "front", 50, 50, 50, 50);
    auto elsewhere = box(*group, "elsewhere", 150, 0, 20, 20);  // not under the finger: never called
    r.listen(back, c.backHandles);
    r.listen(group, c.groupHandles);
    r.listen(front, c.frontHandles);
    r.listen(elsewhere, true);
    // The stage answers false so that the listener added to the input below can be reached at all.
    r.listen(h.app().stagePtr(), false);
    h.input().addStageTouchListener([&](TouchEvent& e) {
      r.log += std::string("input:") + toString(e.phase) + " ";
      return true;
    });
    // The hit list runs front to back and leaves out both "elsewhere" and the stage, although the
    // stage does hear a touch nobody else handled.
    EXPECT_EQ(h.namesAt(60, 60), (std::vector<std::string>{"front", "group", "back"}));
    h.touchBegan(60, 60);
    EXPECT_EQ(r.log, c.expected);
  }
}

TEST(InputDispatch, ListenersOfOneObjectRunInOrderUntilOneHandles) {
  Harness h;
  auto b = box(h.stage(), "b", 0, 0, 10, 10);
  std::string order;
  b->addTouchListener([&](TouchEvent&) { order += "1"; return false; });
  b->addTouchListener([&](TouchEvent&) { order += "2"; return true; });
  b->addTouchListener([&](TouchEvent&) { order += "3"; return true; });
  h.touchBegan(5, 5);
  EXPECT_EQ(order, "12");
}

// A touch needs a target that is visible, has some alpha and is not clipped away; isHitTestable
// lifts the need to be seen. Each row changes just what its label names, so a failure points at
// one rule.
TEST(InputDispatch, VisibilityHitTestabilityAndClipping) {
  struct Case {
    const char* label;
    bool hidden, zeroAlpha, hitTestable, hiddenParent;
    double x;  // touch point; the clip container shows x below 100 only
    bool reached;
  };
  const Case cases[] = {
      {"visible", false, false, false, false, 50, true},
      {"hidden", true, false, false, false, 50, false},
      {"alpha zero", false, true, false, false, 50, false},
      {"hidden but hit-testable", true, false, true, false, 50, true},
      {"inside a hidden group", false, false, false, true, 50, false},
      {"hit-testable inside a hidden group", false, false, true, true, 50, true},
      {"clipped away by its container", false, false, false, false, 150, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Harness h;
    // The target is 200 wide and the clip 100, so x 150 lies inside the target and outside the
    // clip: only the clipping can keep that touch away.
    auto clip = makeIn<ClipGroup>(&h.stage(), Rect{0, 0, 100, 100});
    auto parent = Group::construct(clip.get());
    parent->isVisible = !c.hiddenParent;
    // In a row with a hidden parent, hitTestable is set on the parent as well as on the target.
    // The last hidden-group row therefore shows the touch passing through a hidden group that is
    // itself hit-testable.
    parent->isHitTestable = c.hiddenParent && c.hitTestable;
    auto target = box(*parent, "target", 0, 0, 200, 100);
    target->isVisible = !c.hidden;
    target->setAlpha(c.zeroAlpha ? 0 : 1);
    target->isHitTestable = c.hitTestable;
    bool reached = false;
    // The assignment is also the answer: it notes the call and reports the touch as handled.
    target->addTouchListener([&](TouchEvent&) { return reached = true; });
    h.touchBegan(c.x, 50);
    EXPECT_EQ(reached, c.reached);
  }
}

TEST(InputDispatch, HitTestFollowsTransforms) {
  Harness h;
  auto g = Group::construct(&h.stage());
  g->x = 500;
  g->rotation = 90;  // local +x points down the screen
  g->xScale = 2;
  // On the screen this box covers x 490 to 500 and y 0 to 20: its local x is doubled and points
  // down, and its local y points left from 500. The point (505, 15) would be local y -5, just
  // outside.
  auto b = box(*g, "b", 0, 0, 10, 10);
  int hits = 0;
  b->addTouchListener([&](TouchEvent&) { return ++hits > 0; });
  h.touchBegan(495, 15);  // local (7.5, 5)
  h.touchBegan(505, 15);  // left of the rotated box: outside
  EXPECT_EQ(hits, 1);
}

TEST(InputDispatch, FocusedObjectGetsTheRestOfTheTouchAlone) {
  Harness h;
  Recorder r;
  auto a = box(h.stage(), "a", 0, 0, 100, 100);
  auto b = box(h.stage(), "b", 200, 0, 100, 100);
  r.listen(b, true);
  a->addTouchListener([&](TouchEvent& e) {
    r.log += "a:" + std::string(toString(e.phase)) + " ";
    // The focus is taken for one touch id during Began, which is early enough for the very next
    // move to go to the holder instead of whatever lies under the finger.
    if (e.phase == TouchPhase::Began) h.input().setFocus(e.target, e.id);
    return false;  // even unhandled, a focused touch stops at its holder
  });
  h.touchBegan(50, 50);
  h.touchMoved(250, 50);  // over b, but a holds the focus
  h.touchEnded(250, 50);
  h.touchBegan(250, 50);  // the focus ended with the touch
  EXPECT_EQ(r.log, "a:began a:moved a:ended b:began ");
  EXPECT_EQ(h.input().focus(0), nullptr);
}

// Models a button inside a scrolling list: the button holds the touch until the finger has moved
// far enough to count as a scroll, then gives it to the list.
TEST(InputDispatch, FocusHandOffCancelsTheOldHolder) {
  Harness h;
  Recorder r;
  auto list = Group::construct(&h.stage());
  list->name = "list";
  auto button = box(*list, "button", 0, 0, 100, 100);
  button->addTouchListener([&](TouchEvent& e) {
    r.log += "button:" + std::string(toString(e.phase)) + " ";
    if (e.phase == TouchPhase::Began) h.input().setFocus(e.target, e.id);
    // The first move goes from y 10 to 40, a distance of 30, so it hands over at once. The
    // button's listener is then called again with Cancelled, which matches neither condition and
    // cannot start a second hand-off.
    if (e.phase == TouchPhase::Moved && std::abs(e.y - e.yStart) > 20) h.input().handOffFocus(list.get(), e);
    return true;
  });
  r.listen(list, true);
  h.touchBegan(50, 10);
  h.touchMoved(50, 40);
  h.touchMoved(50, 80);
  h.touchEnded(50, 80);
  // The list is told began, though the finger went down long before, so it can start its own drag
  // as for a new touch. The move to y 80 then goes to the list alone.
  EXPECT_EQ(r.log, "button:began button:moved button:cancelled list:began list:moved list:ended ");
}

// The holder leaves the stage inside its own Began listener, after taking the focus. The rest of
// that touch must not fall through to the object beneath, which never heard it begin.
TEST(InputDispatch, TouchWhoseHolderWentAwayReachesNobody) {
  for (bool removed : {true, false}) {
    SCOPED_TRACE(removed ? "holder removed" : "holder taken off the stage");
    Harness h;
    Recorder r;
    auto under = box(h.stage(), "under", 0, 0, 100, 100);
    r.listen(under, true);
    r.listenTaps(under);
    // This local pointer keeps the object alive in both passes, so the touch ends because the
    // holder left the stage, not because its memory was freed.
    auto holder = box(h.stage(), "holder", 0, 0, 100, 100);
    holder->addTouchListener([&](TouchEvent& e) {
      h.input().setFocus(e.target, e.id);
      if (removed)
        e.target->removeSelf();
      else
        h.stage().detach(e.target);
      return true;
    });
    h.touchBegan(10, 10);
    h.touchMoved(12, 10);
    h.touchEnded(12, 10);
    EXPECT_EQ(r.log, "") << "no ghost phases or tap for what lies beneath";
    // A whole new touch does reach the object beneath, and its tap counts as 1, so the lost touch
    // left no tap behind.
    h.tap(10, 10);
    EXPECT_EQ(r.log, "under:began under:ended under:tap1 ");
  }
}

TEST(InputDispatch, BlockingCancelsTouchesInProgress) {
  Harness h;
  Recorder r;
  auto piece = box(h.stage(), "piece", 0, 0, 100, 100);
  // Takes the focus and answers false, so that the recorder's listener, added next to the same
  // object, still runs and logs the phase.
  piece->addTouchListener([&](TouchEvent& e) {
    if (e.phase == TouchPhase::Began) h.input().setFocus(e.target, e.id);
    return false;
  });
  r.listen(piece, true);
  auto other = box(h.stage(), "other", 200, 0, 100, 100);
  r.listen(other, true);
  r.listenTaps(other);
  h.touchBegan(10, 10, 1);    // dragging the piece
  h.touchBegan(210, 10, 2);   // a second finger, on no focus
  h.input().setTouchesBlocked(true);
  h.input().setTouchesBlocked(false);  // a move without an effect blocks for an instant
  h.touchMoved(20, 10, 1);
  h.touchEnded(20, 10, 1);
  h.touchEnded(210, 10, 2);
  // Blocking tells the focus holder that its touch was cancelled, while the object under the
  // unheld finger just hears nothing more: no cancelled, no ended and no tap. Unblocking at once
  // does not bring either touch back, since both fingers went down before the block.
  EXPECT_EQ(r.log, "piece:began other:began piece:cancelled ");
}

// The window losing the focus takes every finger: the holder and the objects under an
// unheld touch both hear it cancelled, and nothing more of either touch arrives.
TEST(InputDispatch, CancellingTheTouchesReachesHoldersAndObjectsUnderThem) {
  Harness h;
  Recorder r;
  auto piece = box(h.stage(), "piece", 0, 0, 100, 100);
  piece->addTouchListener([&](TouchEvent& e) {
    if (e.phase == TouchPhase::Began) h.input().setFocus(e.target, e.id);
    return false;
  });
  r.listen(piece, true);
  auto other = box(h.stage(), "other", 200, 0, 100, 100);
  r.listen(other, true);
  r.listenTaps(other);
  h.touchBegan(10, 10, 1);
  h.touchMoved(400, 10, 1);   // held: the piece hears it wherever the finger goes
  h.touchBegan(210, 10, 2);
  // Here both touches are told, unlike with blocking: the holder hears cancelled although its
  // finger is at x 400, outside the piece, and so does the object under the second finger.
  h.input().cancelTouches();
  h.touchMoved(20, 10, 1);
  h.touchEnded(20, 10, 1);
  h.touchEnded(210, 10, 2);   // no tap either
  h.touchBegan(220, 10, 2);   // a new touch is heard again
  // Finger 2 is heard again once it goes down anew, so it is the touch that was cancelled and not
  // the id.
  EXPECT_EQ(r.log, "piece:began piece:moved other:began piece:cancelled other:cancelled other:began ");
  EXPECT_EQ(h.input().focus(1), nullptr);
}

// A tap depends on the farthest the finger went, not on where it was released: a move of (6, 6),
// about 8.5 units, still taps, while 40 units out and back to the start does not.
TEST(InputDispatch, TapsOnlyForTouchesThatStayPut) {
  struct Case {
    const char* label;
    double dx, dy, backDx;  // moved out to (dx, dy), then released at (backDx, 0)
    bool cancelled;
    int taps;
  };
  const Case cases[] = {
      {"still", 0, 0, 0, false, 1},
      {"small wobble", 6, 6, 3, false, 1},
      {"dragged", 40, 0, 40, false, 0},
      {"dragged away and back", 40, 0, 0, false, 0},
      {"cancelled", 0, 0, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Harness h;
    Recorder r;
    // The box is wide enough that a drag from x 100 to 140 stays on it, so a missing tap comes
    // from the distance and not from leaving the object.
    auto b = box(h.stage(), "b", 0, 0, 200, 200);
    r.listenTaps(b);
    int touches = 0;
    b->addTouchListener([&](TouchEvent&) { return ++touches > 0; });
    h.touchBegan(100, 100);
    h.touchMoved(100 + c.dx, 100 + c.dy);
    if (c.cancelled)
      h.touchCancelled(100, 100);
    else
      h.touchEnded(100 + c.backDx, 100);
    // Began, moved and the final ended or cancelled make three, even in the rows where the move
    // covers no distance.
    EXPECT_EQ(touches, 3);  // taps come besides touches, never instead
    EXPECT_EQ(r.log, c.taps ? "b:tap1 " : "");
  }
}

// The count goes up while taps are close in time and place, and starts again at 1 when either
// fails: the third tap comes after a pause of 1000, the fourth is 98 units across and 100 down
// from it.
TEST(InputDispatch, QuickTapsAtOnePlaceCountUp) {
  Harness h;
  Recorder r;
  auto b = box(h.stage(), "b", 0, 0, 200, 200);
  r.listenTaps(b);
  h.tap(50, 50);
  h.tap(52, 50);
  h.advance(1000);
  h.tap(52, 50);
  h.tap(150, 150);  // far from the last one
  EXPECT_EQ(r.log, "b:tap1 b:tap2 b:tap1 b:tap1 ");
}

// Whether a touch is heard is settled when it begins. Letting it in halfway would give the object
// a moved and an ended without a began.
TEST(InputDispatch, TouchesBlockedReachNobodyUntilTheirEnd) {
  Harness h;
  Recorder r;
  auto b = box(h.stage(), "b", 0, 0, 100, 100);
  r.listen(b, true);
  r.listenTaps(b);
  h.input().setTouchesBlocked(true);
  h.touchBegan(10, 10);
  h.input().setTouchesBlocked(false);
  h.touchMoved(12, 10);  // began while blocked: still ignored
  h.touchEnded(12, 10);
  h.tap(10, 10);
  EXPECT_EQ(r.log, "b:began b:ended b:tap1 ");
}

// The first listener handles "back", so neither the second nor the default sees it. It lets
// "volumeUp" pass, which then travels the whole way down.
TEST(InputKeys, ListenersInOrderUntilHandledThenTheDefault) {
  Harness h;
  std::string log;
  Owner owner;
  h.input().addKeyListener([&](KeyEvent& e) {
    log += "first:" + e.keyName + (e.phase == KeyPhase::Down ? "-down " : "-up ");
    return e.keyName == "back";
  });
  // The token ties this listener to the owner: once endOwnership is called, the key's release goes
  // from the first listener straight to the default.
  h.input().addKeyListener([&](KeyEvent& e) { log += "second "; return false; }, owner.token());
  h.input().unhandledKey = [&](const KeyEvent& e) { log += "default:" + e.keyName + " "; };
  h.pressKey("back");
  h.keyDown("volumeUp");
  owner.endOwnership();
  h.keyUp("volumeUp");
  EXPECT_EQ(log, "first:back-down first:back-up first:volumeUp-down second default:volumeUp "
                 "first:volumeUp-up default:volumeUp ");
}

// A listener can rely on each suspend being followed by one resume: the early resume and the
// repeated suspend are both swallowed. Exit needs no partner and passes as it is.
TEST(InputSystem, SuspendAndResumeComeInPairs) {
  Harness h;
  std::string log;
  h.input().addSystemListener([&](const SystemEvent& e) { log += std::string(toString(e.type)) + " "; });
  h.resume();  // not suspended: no resume
  h.suspend();
  h.suspend();
  h.resume();
  h.input().injectSystem(SystemEventType::Exit);
  h.frames(1);
  EXPECT_EQ(log, "suspend resume exit ");
}

// A listener removed by an earlier one in the same dispatch must not run.
TEST(InputListeners, RemovedDuringADispatchDoNotRun) {
  // Finds the box or makes it, so that both listeners of a case land on the same object. It asks
  // for the current App only when called, because the table is built before any Harness exists.
  auto oneBox = [] {
    Group& stage = App::current().stage();
    if (auto o = stage.findByName("o")) return o;
    return ObjectPtr(box(stage, "o", 0, 0, 20, 20));
  };
  struct Case {
    const char* kind;
    std::function<int(Input&, std::function<void()>)> add;  // answers the id
    std::function<void(Harness&)> raise;
    // The default suits listeners added to the input; the two object rows replace it, since an
    // object removes its own listeners.
    std::function<void(Harness&, int)> remove = [](Harness& h, int id) { h.input().removeListener(id); };
  };
  const std::vector<Case> cases{
      {"key",
       [](Input& in, std::function<void()> f) { return in.addKeyListener([f](KeyEvent&) { f(); return false; }); },
       [](Harness& h) { h.keyDown("back"); }},
      {"system",
       [](Input& in, std::function<void()> f) { return in.addSystemListener([f](const SystemEvent&) { f(); }); },
       [](Harness& h) { h.suspend(); }},
      {"stage touch",
       [](Input& in, std::function<void()> f) {
         return in.addStageTouchListener([f](TouchEvent&) { f(); return false; });
       },
       [](Harness& h) { h.tap(10, 10); }},
      {"object touch",
       [oneBox](Input&, std::function<void()> f) {
         auto o = oneBox();
         return o->addTouchListener([f](TouchEvent&) { f(); return false; });
       },
       [](Harness& h) { h.tap(10, 10); }, [](Harness& h, int id) { h.find("o")->removeTouchListener(id); }},
      {"object tap",
       [oneBox](Input&, std::function<void()> f) {
         auto o = oneBox();
         return o->addTapListener([f](TapEvent&) { f(); return false; });
       },
       [](Harness& h) { h.tap(10, 10); }, [](Harness& h, int id) { h.find("o")->removeTapListener(id); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Harness h;
    std::string log;
    // The first listener needs the id of one added after it, so it captures this variable by
    // reference; the id is filled in before anything is raised.
    int second = 0;
    c.add(h.input(), [&] {
      log += "first ";
      c.remove(h, second);
    });
    second = c.add(h.input(), [&] { log += "second "; });
    c.raise(h);
    // A tap sends both began and ended, so "first " may be logged more than once, and only the
    // start is compared. The repeated call also removes an id that is already gone.
    EXPECT_EQ(log.substr(0, 6), "first ");
    EXPECT_EQ(log.find("second"), std::string::npos) << log;
  }
}

// The scale is the smaller of 2048 / 1024 = 2 and 2000 / 768 = 2.6, which leaves 464 window pixels
// unused in height. They all lie below the content: with the content centred, y would come out as
// 384 instead of 500.
TEST(InputWindow, WindowPixelsMapThroughTheLetterbox) {
  Harness h({.windowWidth = 2048, .windowHeight = 2000, .contentWidth = 1024, .contentHeight = 768});
  Point p = h.input().windowToContent(1024, 1000);  // scale 2, content at the top left
  EXPECT_DOUBLE_EQ(p.x, 512);
  EXPECT_DOUBLE_EQ(p.y, 500);
}

}  // namespace
