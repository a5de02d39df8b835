/*
 * Runs a button that opens and closes an arc of grid choices, with open_ telling that the arc
 * exists and busy_ that an animation or a pick is under way and touches must wait. openArc()
 * builds the layer, ring and options and flies them out; pick() changes the shared selected_size,
 * waits briefly, signals and starts closeArc(); finishClose() then removes what openArc() made.
 * The tweens share one tag, so the back key can stop them together before it closes the arc.
 */
#include "game/jigsaw/size_menu.h"

#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/anim/tweens.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/store/preferences.h"
#include "game/kit/kit_sound.h"
#include "game/kit/screen_area.h"
#include "game/services/globals.h"

namespace game {

namespace {

const engine::Color kInk{0x2b / 255.0f, 0x1f / 255.0f, 0x14 / 255.0f, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};

template <class T>
std::shared_ptr<T> centredOn(std::shared_ptr<T> o, double x, double y) {
  o->anchorX = 0.5;
  o->anchorY = 0.5;
  o->x = x;
  o->y = y;
  return o;
}

// Swallows every touch; runs `ended` when one ends on the object.
void onRelease(engine::DisplayObject& o, std::function<void()> ended, engine::OwnerToken owner) {
  o.addTouchListener(
      [ended = std::move(ended)](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) ended();
        return true;
      },
      std::move(owner));
}

}  // namespace

std::shared_ptr<SizeMenu> SizeMenu::construct(engine::Group* parent, double x, double y) {
  auto menu = engine::makeIn<SizeMenu>(parent, x, y);
  menu->build();
  return menu;
}

double SizeMenu::optionAngle(int k, int n) {
  // The options divide 112.5 degrees into n steps, starting at about -133 degrees. For n = 5 a
  // step is 22.5 degrees and the last option stands at about -43, a quarter circle in all;
  // negative angles lie above the button because y grows downward.
  const double step = (2.5 * std::numbers::pi / 4) / n;
  return -1.45 - 50 * std::numbers::pi / 180 + (k - 1) * step;
}

std::string SizeMenu::labelImage(const std::string& label) { return "Assets/Images/Common/" + label + ".png"; }

void SizeMenu::build() {
  static std::atomic<int> made{0};
  // A number of its own for each menu keeps cancelTag() from stopping another menu's tweens.
  tag_ = "size menu " + std::to_string(++made);
  name = "size menu";
  button_ = engine::makeIn<engine::Group>(this);
  button_->name = "size button";
  button_->x = cx_;
  button_->y = cy_;
  centredOn(engine::Image::construct(button_.get(), kButtonImage, 97, 74), 0, 0);
  update_label();
  onRelease(*button_, [this] { buttonReleased(); }, token());
}

void SizeMenu::update_label() {
  // The label is an image, so a new grid needs a new object; the old one is removed first or both
  // would show.
  if (label_) label_->removeSelf();
  label_ = centredOn(engine::Image::construct(button_.get(), labelImage(globals().selected_size.label), 31, 13), 0, 0);
  label_->name = "size label " + globals().selected_size.label;
  label_->xScale = label_->yScale = 1.3;
  label_->fill = kInk;
}

void SizeMenu::buttonReleased() {
  if (busy_) return;
  if (!open_) {
    playKitEffect("buttons-click");
    openArc();
  } else if (buttonCloses_) {
    closeArc(true);
  }
}

void SizeMenu::openArc() {
  using engine::Prop;
  auto& tweens = engine::tweens();
  open_ = busy_ = true;
  const engine::Rect area = actualContent();
  // Made before the ring and the options, so that it lies beneath them and catches only the
  // touches that miss them.
  layer_ = engine::RectShape::construct(this, area.xMin, area.yMin, area.width(), area.height());
  layer_->name = "size layer";
  layer_->anchorX = layer_->anchorY = 0;
  layer_->fill = kBlack;
  layer_->setAlpha(0);
  onRelease(*layer_, [this] { if (open_ && !busy_) closeArc(true); }, token());
  tweens.to(layer_, {.props = {{Prop::Alpha, 0.75}}, .time = 1000, .transition = "outExpo", .tag = tag_, .owner = token()});

  ring_ = centredOn(engine::Image::construct(this, kRingImage, 200, 200), cx_, cy_);
  ring_->name = "size ring";
  ring_->setAlpha(0.5);
  ring_->xScale = ring_->yScale = 0;
  tweens.to(ring_, {.props = {{Prop::XScale, 1}, {Prop::YScale, 1}}, .time = 700, .transition = "outExpo", .tag = tag_,
                    .owner = token()});

  const auto& sizes = possibleSizes();
  const int n = int(sizes.size());
  options_.clear();
  for (int k = 1; k <= n; ++k) {
    Option option{.size = sizes[k - 1]};
    option.group = engine::makeIn<engine::Group>(this);
    option.group->name = "size option " + option.size.label;
    option.group->x = cx_;
    option.group->y = cy_;
    option.group->setAlpha(0);
    option.disc = centredOn(engine::Image::construct(option.group.get(), kDiscImage, 50, 50), 0, 0);
    option.label = centredOn(engine::Image::construct(option.group.get(), labelImage(option.size.label), 24.8, 10.4), 0, 0);
    paintOption(option, option.size.label == globals().selected_size.label);
    // An index stays good, while the address of `option` would not: it is moved into options_
    // below, and that vector may move its elements as it grows.
    const size_t index = k - 1;
    onRelease(*option.group, [this, index] { if (open_ && !busy_) pick(index); }, token());
    const double a = optionAngle(k, n);
    // Each option flies 100 ms longer than the one before. With five, the first takes 500 ms and
    // the last 900, landing 1200 ms after the tap with the delay counted.
    engine::TweenParams move{.props = {{Prop::X, cx_ + kDistance * std::cos(a)}, {Prop::Y, cy_ + kDistance * std::sin(a)},
                                       {Prop::Alpha, 1}},
                             .time = 400.0 + 100.0 * k,
                             .delay = kOpenDelayMs,
                             .transition = "outExpo",
                             .tag = tag_,
                             .owner = token()};
    // The last option is the slowest, so its arrival means that all are in place and touches may
    // count again.
    if (k == n) move.onComplete = [this](engine::DisplayObject&) { busy_ = false; };
    tweens.to(option.group, std::move(move));
    options_.push_back(std::move(option));
  }
  // With no options there is no last tween to clear the flag, and the menu would stay locked.
  if (options_.empty()) busy_ = false;
  buttonCloses_ = true;
  // The new layer covers the button; raising it lets a tap reach it to close the arc, and the
  // options come out from behind it.
  toFront(button_.get());

  globals().backbutton->push(
      [this] {
        // The back key may come in mid-flight or during a pick's wait. The running work is stopped
        // and busy_ cleared first, since closeArc() does nothing while it is set.
        cancelOwnWork();
        busy_ = false;
        closeArc(false);
      },
      token());
}

void SizeMenu::paintOption(Option& option, bool current) {
  option.disc->fill = current ? kBlack : kWhite;
  option.label->fill = current ? kWhite : kInk;
}

void SizeMenu::pick(size_t index) {
  Globals& g = globals();
  playKitEffect("buttons-click");
  // Holds off a second pick or a close by touch until the wait is over.
  busy_ = true;
  // The old choice is found through selected_size, so it must be repainted before that is
  // overwritten.
  for (Option& o : options_)
    if (o.size.label == g.selected_size.label) paintOption(o, false);
  g.selected_size = options_[index].size;
  if (g.preference) g.preference->save({{"selected_size", g.selected_size.label}});
  paintOption(options_[index], true);
  // Has to follow the assignment, as the label is drawn from selected_size.
  update_label();
  pickWait_ = engine::timers().after(
      kPickWaitMs,
      [this] {
        // The timer has fired, so its id is dropped before anything can try to cancel it.
        pickWait_ = 0;
        // Cleared before closeArc(), which would otherwise return at once. The flags are tested
        // again after the signal because listeners have run in between.
        busy_ = false;
        onSizeSelected.emit();
        if (open_ && !busy_) closeArc(true);
      },
      token());
}

void SizeMenu::cancelOwnWork() {
  // Leaves busy_ alone; both callers set it themselves.
  engine::tweens().cancelTag(tag_);
  if (pickWait_) engine::timers().cancel(pickWait_);
  pickWait_ = 0;
}

void SizeMenu::closeArc(bool byTouch) {
  using engine::Prop;
  if (busy_ || !open_) return;
  // A close by touch takes off the handler that openArc() pushed; the back key's own path passes
  // false and pops nothing here.
  if (byTouch) globals().backbutton->pop();
  busy_ = true;
  auto& tweens = engine::tweens();
  const int n = int(options_.size());
  for (int k = 1; k <= n; ++k)
    tweens.to(options_[k - 1].group, {.props = {{Prop::X, cx_}, {Prop::Y, cy_}, {Prop::Alpha, 0.001}},
                                      .time = 400.0 + 200.0 * k,
                                      .transition = "outExpo",
                                      .tag = tag_,
                                      .owner = token()});
  if (ring_)
    tweens.to(ring_, {.props = {{Prop::XScale, 0.001}, {Prop::YScale, 0.001}}, .time = 500, .transition = "outExpo",
                      .tag = tag_, .owner = token()});
  // This tween decides when the arc is gone, 750 ms after the start. From the second option on the
  // flights are set for 800 ms or more and are cut off there, but outExpo has covered nearly all
  // the way by then: about 97 percent for a fifth option at 1400 ms.
  tweens.to(layer_, {.props = {{Prop::Alpha, 0.001}},
                     .time = 450,
                     .delay = 300,
                     .transition = "outExpo",
                     .tag = tag_,
                     .onComplete = [this](engine::DisplayObject&) { finishClose(); },
                     .owner = token()});
}

void SizeMenu::finishClose() {
  // Stops the option flights still running before their groups are removed.
  cancelOwnWork();
  for (Option& o : options_) o.group->removeSelf();
  options_.clear();
  if (ring_) ring_->removeSelf();
  if (layer_) layer_->removeSelf();
  ring_.reset();
  layer_.reset();
  buttonCloses_ = false;
  // Cleared last, once nothing of the old arc is left, so the next tap builds a fresh one.
  open_ = busy_ = false;
}

}  // namespace game
