#pragma once
// The more-apps page of the kit (`MoreAppsPage`): a full-screen page of tiles of the
// maker's apps, three to a page of the more-apps carousel. show() wipes the blue backdrop
// in, slides the splats in and lets three figures hop up; hide() plays it all out and
// raises onHide. The first tile tapped asks the sum gate (put into the page's parent
// group); after the right answer that tile's store page opens, and every later tap on a
// tile of this page opens its store page at once. The back button raises onClose. The
// page never removes itself; its owner removes it after onHide.
//
//   auto page = MoreAppsPage::construct();
//   view.insert(page);
//   page->onClose.connect(owner, [page] { page->hide(); });
//   page->onHide.connect(owner, [page] { page->removeSelf(); });
//   page->show();
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "game/kit/dialogs/sum_gate.h"
#include "game/kit/widgets/slider.h"
#include "game/services/app_settings.h"

namespace game {

class SharedPicture;

// One app: its icon in a rounded square under a frame, a loading veil and a spinner.
class MoreAppsTile : public engine::Group {
 public:
  static constexpr double kIconSize = 132, kIconRadius = 10, kFrameWidth = 144, kFrameHeight = 145;
  static constexpr double kGrowMs = 250, kTurnMs = 2000, kLoadingMs = 2000, kLoaderStartScale = 0.1;

  static std::shared_ptr<MoreAppsTile> construct(const MoreAppsEntry& row, const SharedPicture& frame,
                                                 const SharedPicture& loader);

  // The veil and the spinner show for kLoadingMs; the spinner grows, then turns.
  void showLoader();
  bool loading() const { return veil->isVisible; }

  MoreAppsEntry row;
  std::shared_ptr<engine::RoundedRect> icon, veil;
  std::shared_ptr<engine::Image> frame, loader;

 private:
  void turn();
};

class MoreAppsPage : public engine::Group {
 public:
  static constexpr int kTilesPerPage = 3;
  static constexpr double kTileStep = 194, kTileFirst = 72, kTapSlop = 10, kSliderDrop = 30;
  static constexpr const char* kArt = "common/Images/V2/MoreApps/";

  // The page in its hidden state, not yet inside any group.
  static std::shared_ptr<MoreAppsPage> construct();

  void show();
  void hide();  // meant to follow a show

  engine::Signal<> onClose;
  engine::Signal<> onHide;

  bool gatePassed() const { return gatePassed_; }
  // The sum gate this page has open, if any.
  const std::shared_ptr<Parental>& gate() const { return gate_; }

  std::shared_ptr<engine::RectShape> backdrop;
  std::shared_ptr<engine::Image> topSplat, spatTop, bottomSplat, spatBottom, backButton;
  engine::GroupPtr figures, bottom;
  std::array<std::shared_ptr<engine::Image>, 3> figure;  // fig1, fig2, fig3
  std::vector<std::shared_ptr<MoreAppsTile>> tiles;
  std::shared_ptr<Slider> slider;

  struct Place {
    double x = 0, y = 0;
  };
  // Rest places; the decorations' start places when hidden.
  Place topSplatRest, spatTopRest, bottomSplatRest, spatBottomRest, sliderRest;
  Place topSplatStart, spatTopStart, bottomSplatStart, spatBottomStart;
  std::array<Place, 3> figureRest;

 private:
  void build();
  void buildDecorations();
  void buildTiles();
  void buildBackButton();
  void tileTouch(MoreAppsTile& tile, const engine::TouchEvent& e);
  void openStorePage(MoreAppsTile& tile);
  void askGate(MoreAppsTile& tile);
  void closeGate();
  void showDecorations();
  void figuresRise();
  void hideDecorations();

  bool gatePassed_ = false, backListening_ = true;
  std::shared_ptr<Parental> gate_;
};

}  // namespace game
