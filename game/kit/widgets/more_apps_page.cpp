/*
 * Builds the page in its hidden pose, keeping rest and start places in fields, and plays it in and
 * out as chains of tweens where the end of one step starts the next. Showing runs backdrop,
 * decorations, figures; hiding runs controls and figures, decorations, backdrop, then onHide.
 * These tweens carry the page's token, so each direction first cancels what the other left
 * running. A tap on a tile goes to the store page or to the sum gate, depending on gatePassed_.
 */
#include "game/kit/widgets/more_apps_page.h"

#include <cmath>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/color.h"
#include "engine/gfx/fill_effect.h"
#include "engine/input/events.h"
#include "game/kit/screen_area.h"
#include "game/kit/shared_picture.h"
#include "game/kit/widgets/more_apps.h"
#include "game/kit/widgets/more_apps_slider.h"
#include "game/services/globals.h"
#include "game/services/links.h"

namespace game {
namespace {

using engine::Prop;

constexpr const char* kBlue = "2660aa";

std::shared_ptr<engine::Image> art(engine::Group* parent, const std::string& file, double w, double h, double ax,
                                   double ay) {
  auto image = engine::Image::construct(parent, std::string(MoreAppsPage::kArt) + file, w, h);
  image->anchorX = ax, image->anchorY = ay;
  return image;
}

// A move of the page's own, ending with the page.
void move(engine::DisplayObject& o, std::vector<engine::PropTarget> to, double time, double delay, const char* ease,
          engine::OwnerToken owner, std::function<void(engine::DisplayObject&)> done = {}) {
  engine::tweens().to(o, {.props = std::move(to),
                          .time = time,
                          .delay = delay,
                          .transition = ease,
                          .onComplete = std::move(done),
                          .owner = std::move(owner)});
}

}  // namespace

// --- tile ---------------------------------------------------------------------------

std::shared_ptr<MoreAppsTile> MoreAppsTile::construct(const MoreAppsEntry& row, const SharedPicture& frame,
                                                      const SharedPicture& loader) {
  const double gs = globals().globalScale;
  auto tile = std::make_shared<MoreAppsTile>();
  tile->row = row;
  tile->name = "more apps tile " + row.id;
  // Icon and veil are made alike so that the veil covers the icon to its rounded corners. The
  // lambda is called only within this function, so it can hold the local tile by reference.
  auto square = [&tile] {
    auto r = engine::RoundedRect::construct(tile.get(), 0, -5, kIconSize, kIconSize, kIconRadius);
    r->anchorX = r->anchorY = 0.5;
    r->x = 0, r->y = -5;
    return r;
  };
  tile->icon = square();
  tile->icon->fillImage = moreAppsIcon(row.name);
  if (!tile->icon->fillImage) tile->icon->fill = {0.85f, 0.88f, 0.95f, 1};
  tile->veil = square();
  tile->veil->fill = {0, 0, 0, 1};
  tile->veil->setAlpha(0.5);
  tile->veil->isVisible = false;
  // Later children lie on top: the frame covers the edges of icon and veil, and the loader comes
  // above them all.
  tile->frame = frame.make(tile.get(), kFrameWidth, kFrameHeight);
  tile->loader = loader.make(tile.get(), 38.75 * gs, 39.75 * gs);
  for (auto* image : {tile->frame.get(), tile->loader.get()})
    image->anchorX = image->anchorY = 0.5, image->x = image->y = 0;
  tile->loader->isVisible = false;
  tile->loader->xScale = tile->loader->yScale = kLoaderStartScale;
  return tile;
}

void MoreAppsTile::showLoader() {
  // A turn still running from an earlier call would go on changing the rotation beside the new
  // one.
  engine::tweens().cancel(*loader);
  veil->isVisible = loader->isVisible = true;
  loader->rotation = 0;
  loader->xScale = loader->yScale = kLoaderStartScale;
  // Growing takes 250 of the 2000 ms, which leaves the spinner 1750 ms of turning, about 315
  // degrees, before the timer below hides it.
  move(*loader, {{Prop::XScale, 1}, {Prop::YScale, 1}}, kGrowMs, 0, "outSine", token(),
       [this](engine::DisplayObject&) { turn(); });
  engine::timers().after(
      kLoadingMs,
      [this] {
        // Hidden again, and still: a later showLoader starts it afresh.
        engine::tweens().cancel(*loader);
        // Hiding the veil also makes loading() false, so the tile takes taps again.
        veil->isVisible = loader->isVisible = false;
        loader->rotation = 0;
        loader->xScale = loader->yScale = kLoaderStartScale;
      },
      token());
}

// A full circle every kTurnMs, from 0 each time.
void MoreAppsTile::turn() {
  // A finished lap leaves the rotation at 360, and without this reset the next tween to 360 would
  // have no way to go.
  loader->rotation = 0;
  move(*loader, {{Prop::Rotation, 360}}, kTurnMs, 0, "linear", token(), [this](engine::DisplayObject&) { turn(); });
}

// --- page ---------------------------------------------------------------------------

std::shared_ptr<MoreAppsPage> MoreAppsPage::construct() {
  auto page = std::make_shared<MoreAppsPage>();
  page->name = "more apps page";
  page->build();
  return page;
}

// The order of insertion is the order of depth: the backdrop goes in first, under everything, and
// the back button after the tiles.
void MoreAppsPage::build() {
  const engine::Rect screen = actualContent();
  backdrop = engine::RectShape::construct(this, 0, 0, screen.width(), screen.height());
  backdrop->anchorX = backdrop->anchorY = 0;
  backdrop->fill = *engine::colorFromHex(kBlue);
  backdrop->name = "more apps backdrop";
  // The wipe is driven through Effect0, which show() takes to 1 and hideDecorations() back to 0.
  backdrop->effect = std::make_shared<engine::FillEffect>(engine::FillEffect::linearWipe(1, 1, 1, 0));
  // Returning true claims touches and taps, so they do not reach what lies under the page.
  backdrop->addTouchListener([](engine::TouchEvent&) { return true; });
  backdrop->addTapListener([](engine::TapEvent&) { return true; });
  buildDecorations();
  buildTiles();
  buildBackButton();
  // A gate stands in the parent group: it goes with the page.
  addRemoveHook([this] { closeGate(); });
}

void MoreAppsPage::buildDecorations() {
  const double gs = globals().globalScale;
  const engine::Rect screen = actualContent();
  const double w = screen.width(), h = screen.height();
  topSplat = art(this, "splat.png", w, 19.5 * gs, 0, 0);
  spatTop = art(this, "spat-top.png", 230 * gs, 99.5 * gs, 0, 0);
  topSplatRest = {0, 0}, spatTopRest = {0, 0};
  // topSplat is as wide as the screen and anchored at its left, so at -w it ends just at the left
  // edge, out of sight.
  topSplatStart = {-w, 0}, spatTopStart = {-w / 2, 0};

  figures = engine::Group::construct(this);
  figures->name = "more apps figures";
  figures->x = 50, figures->y = h;
  figure[2] = art(figures.get(), "fig3.png", 63.5 * gs, 63.5 * gs, 0.5, 1);  // behind the other two
  figure[0] = art(figures.get(), "fig1.png", 68 * gs, 72.5 * gs, 0.5, 1);
  figure[1] = art(figures.get(), "fig2.png", 86 * gs, 91.5 * gs, 0.5, 1);
  figureRest[0] = {0, -10};
  // Each figure stands 0.6 of its left neighbour's width further on, so they overlap: at a
  // globalScale of 1 the places are 0, 40.8 and 92.4.
  figureRest[1] = {0.6 * figure[0]->width(), 6};
  figureRest[2] = {figureRest[1].x + 0.6 * figure[1]->width(), -10};
  // The group stands on the bottom edge and the figures are anchored at their feet, so 100 puts
  // the feet 100 below the screen.
  for (size_t i = 0; i < 3; ++i) figure[i]->x = figureRest[i].x, figure[i]->y = 100;

  bottom = engine::Group::construct(this);
  bottom->name = "more apps bottom";
  bottom->x = 0, bottom->y = h;
  bottomSplat = art(bottom.get(), "splat.png", w, 19.5 * gs, 0, 1);
  spatBottom = art(bottom.get(), "spat-bottom.png", 230 * gs, 99.5 * gs, 1, 1);
  // spatBottom is anchored at its right edge, so its rest place w sets it flush with the right
  // side.
  bottomSplatRest = {0, 0}, spatBottomRest = {w, 14 * gs};
  bottomSplatStart = {2 * w, 0}, spatBottomStart = {1.5 * w, 14 * gs};

  for (auto [image, start] : {std::pair{topSplat, topSplatStart}, std::pair{spatTop, spatTopStart},
                              std::pair{bottomSplat, bottomSplatStart}, std::pair{spatBottom, spatBottomStart}})
    image->x = start.x, image->y = start.y;
}

void MoreAppsPage::buildTiles() {
  const engine::Rect screen = actualContent();
  const SharedPicture frame(std::string(kArt) + "icon-frame.png"), loader("common/Images/V2/loading-white.png");
  std::vector<engine::ObjectPtr> pages;
  const auto& rows = moreAppsRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    // With seven rows a new page opens at i 0, 3 and 6, and the last one holds a single tile.
    if (i % kTilesPerPage == 0) {
      pages.push_back(engine::Group::construct());
      pages.back()->name = "more apps tiles " + std::to_string(pages.size());
    }
    auto tile = MoreAppsTile::construct(rows[i], frame, loader);
    auto* holder = static_cast<engine::Group*>(pages.back().get());
    holder->insert(tile);
    // The slot on the page sets x, not the row's number: 72, 266 or 460, so row 4 stands in slot 1
    // at 266.
    tile->x = kTileStep * double(i % kTilesPerPage) + kTileFirst;
    tile->y = tile->height() / 2;
    // The listener belongs to the tile, so a raw pointer is enough; a shared one would keep the
    // tile alive through its own listener.
    MoreAppsTile* self = tile.get();
    tile->addTouchListener(
        [this, self](engine::TouchEvent& e) {
          tileTouch(*self, e);
          return false;  // a drag over the tiles swipes the pages
        },
        token());
    tiles.push_back(tile);
  }
  // Without rows the slider stays null, which show and hide both test for.
  if (pages.empty()) return;
  slider = MoreAppsSlider::construct(
      {.images = std::move(pages),
       .slideTime = 500,
       .sensitivity = 40,
       .pagination_padding = 10,
       .pagination_top_padding = 20,
       .slideTopPadding = 10,
       .nextAndPrevRepos = SliderOptions::ArrowPlaces{screen.width() - 10, screen.height() / 2, 10,
                                                      screen.height() / 2}});
  insert(slider);
  sliderRest = {0, 0};
  slider->x = sliderRest.x, slider->y = sliderRest.y + kSliderDrop;
  slider->setAlpha(0);
}

void MoreAppsPage::buildBackButton() {
  auto& g = globals();
  backButton = art(this, "btn-back.png", 42.5 * g.globalScale, 42.5 * g.globalScale, 0, 0);
  backButton->name = "more apps back";
  backButton->x = 10 + (IsiPhone(g) ? 20 : 0), backButton->y = 10;
  backButton->setAlpha(0);
  backButton->addTouchListener(
      [this](engine::TouchEvent& e) {
        // Once hide() has begun the flag is down, so another press raises no second onClose,
        // though the touch is still claimed.
        if (e.phase == engine::TouchPhase::Ended && backListening_) onClose.emit();
        return true;
      },
      token());
}

void MoreAppsPage::tileTouch(MoreAppsTile& tile, const engine::TouchEvent& e) {
  // A swipe can end on a tile too, so a release counts as a tap only if it lies less than 10 units
  // across from where it began: 9 passes, 10 does not. A tile with its loader showing takes no
  // tap.
  if (e.phase != engine::TouchPhase::Ended || tile.loading() || std::abs(e.x - e.xStart) >= kTapSlop) return;
  // The flag belongs to this page object, so a newly built page asks again.
  if (gatePassed_)
    openStorePage(tile);
  else
    askGate(tile);
}

void MoreAppsPage::openStorePage(MoreAppsTile& tile) {
  openAppPage(tile.row.id);
  tile.showLoader();
}

void MoreAppsPage::askGate(MoreAppsTile& tile) {
  // One gate at a time: a tap on another tile meanwhile is dropped, and the right answer opens the
  // tile that asked first.
  if (gate_) return;
  gate_ = Parental::construct();
  (parent() ? *parent() : static_cast<engine::Group&>(*this)).insert(gate_);
  // The answer comes later, so the tile is held weakly; if it has gone by then, the gate still
  // counts as passed but no store page opens.
  engine::Handle<MoreAppsTile> asked(std::static_pointer_cast<MoreAppsTile>(tile.shared_from_this()));
  gate_->onCorrect.connect(token(), [this, asked] {
    closeGate();
    gatePassed_ = true;
    if (auto t = asked.lock()) openStorePage(*t);
  });
  gate_->onClose.connect(token(), [this] { closeGate(); });
}

void MoreAppsPage::closeGate() {
  if (!gate_) return;
  // Emptying gate_ first makes a nested call during the removal return at once, while the local
  // pointer keeps the gate alive until removeSelf is done.
  auto gate = std::move(gate_);
  gate->removeSelf();
}

// --- show and hide --------------------------------------------------------------------

void MoreAppsPage::show() {
  // This stops the page's own moves only; a tile's spinner runs under the tile's token and goes
  // on.
  engine::tweens().cancelOwnedBy(token());
  backListening_ = true;
  move(*backdrop, {{Prop::Effect0, 1}}, 500, 0, "outExpo", token(),
       [this](engine::DisplayObject&) { showDecorations(); });
}

// Counted from the end of the backdrop's wipe, spatBottom is in place at 700 ms, the back button
// at 1500 and the slider at 1700.
void MoreAppsPage::showDecorations() {
  const auto owner = token();
  move(*topSplat, {{Prop::X, topSplatRest.x}}, 800, 0, "outExpo", owner);
  move(*spatTop, {{Prop::X, spatTopRest.x}}, 500, 0, "outExpo", owner);
  move(*bottomSplat, {{Prop::X, bottomSplatRest.x}}, 800, 200, "outExpo", owner);
  // The figures wait for this move alone, so they start at 700 ms while bottomSplat is still
  // sliding until 1000.
  move(*spatBottom, {{Prop::X, spatBottomRest.x}}, 500, 200, "outExpo", owner,
       [this](engine::DisplayObject&) { figuresRise(); });
  move(*backButton, {{Prop::Alpha, 1}}, 500, 1000, "outExpo", owner);
  if (slider) move(*slider, {{Prop::Alpha, 1}, {Prop::Y, sliderRest.y}}, 500, 1200, "outExpo", owner);
}

void MoreAppsPage::figuresRise() {
  // fig2 leads and fig3 lands last, 600 + 700 = 1300 ms after the call; "outBack" overshoots the
  // rest place and settles, which gives the hop.
  const double delays[3] = {300, 0, 600};  // fig1, fig2, fig3
  for (size_t i = 0; i < 3; ++i) move(*figure[i], {{Prop::Y, figureRest[i].y}}, 700, delays[i], "outBack", token());
}

void MoreAppsPage::hide() {
  engine::tweens().cancelOwnedBy(token());
  backListening_ = false;
  const auto owner = token();
  move(*backButton, {{Prop::Alpha, 0}}, 500, 0, "outExpo", owner);
  const double delays[3] = {200, 0, 400};  // fig1, fig2, fig3
  for (size_t i = 0; i < 3; ++i) move(*figure[i], {{Prop::Y, 200}}, 500, delays[i], "inBack", owner);
  // The slider's end at 500 ms releases the decorations, while fig3 is still sinking until 400 +
  // 500 = 900. Without a slider there is no tween to wait for, so they leave at once.
  if (slider)
    move(*slider, {{Prop::Alpha, 0}, {Prop::Y, sliderRest.y + kSliderDrop}}, 500, 0, "outExpo", owner,
         [this](engine::DisplayObject&) { hideDecorations(); });
  else
    hideDecorations();
}

// The delays are those of the entrance swapped over: the bottom pair goes first and the top pair
// follows 200 ms later.
void MoreAppsPage::hideDecorations() {
  const auto owner = token();
  move(*topSplat, {{Prop::X, topSplatStart.x}}, 800, 200, "outExpo", owner);
  move(*spatTop, {{Prop::X, spatTopStart.x}}, 500, 200, "outExpo", owner);
  move(*bottomSplat, {{Prop::X, bottomSplatStart.x}}, 800, 0, "outExpo", owner);
  // The backdrop starts wiping out at 500 ms and ends at 1000, together with topSplat. With a
  // slider's 500 ms before that, onHide comes about 1500 ms after hide().
  move(*spatBottom, {{Prop::X, spatBottomStart.x}}, 500, 0, "outExpo", owner, [this](engine::DisplayObject&) {
    move(*backdrop, {{Prop::Effect0, 0}}, 500, 0, "outExpo", token(),
         [this](engine::DisplayObject&) { onHide.emit(); });
  });
}

}  // namespace game
