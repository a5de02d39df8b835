/*
 * Fills the carousel with one framed, masked thumbnail per listed picture and turns a touch that
 * hardly moved into a move to the board. create() builds the pages, the home button and the gear;
 * a thumbnail's listener calls choose() and the gear calls openOptions(). choose() and
 * backPressed() share leaving_, so whichever comes first wins and the other does nothing. The open
 * dialog is held in options_ until its close signal arrives.
 */
#include "game/jigsaw/picture_chooser.h"

#include <cmath>
#include <optional>

#include "engine/display/image.h"
#include "engine/display/mask.h"
#include "engine/input/events.h"
#include "game/jigsaw/jigsaw_scene.h"
#include "game/jigsaw/options_dialog.h"
#include "game/jigsaw/picture_list.h"
#include "game/jigsaw/puzzle_picture.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/backdrop.h"
#include "game/kit/widgets/chooser_carousel.h"
#include "game/kit/widgets/home_button.h"
#include "game/kit/widgets/slider.h"
#include "game/services/analytics.h"
#include "game/services/globals.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

constexpr const char* kFrame = "Assets/Interface/slider-big-pink.png";
constexpr const char* kClip = "Assets/jigsaw/Common/thumb-clip.png";
constexpr const char* kGear = "Assets/Interface/settings.png";
constexpr double kFrameWidth = 297, kFrameHeight = 223, kClipScale = 0.57, kThumbInset = 5, kThumbShrink = 3.63;
constexpr double kGearSide = 55;

}  // namespace

engine::GroupPtr PictureChooser::thumbnail(const JigsawPicture& picture, int index) {
  auto group = engine::Group::construct();
  group->name = "thumbnail " + std::to_string(index);
  group->xScale = group->yScale = globals().globalScale + 0.2;
  auto image = engine::Image::construct(group.get(), jigsawThumbnail(picture.name), kPictureWidth / kThumbShrink,
                                        kPictureHeight / kThumbShrink);
  image->anchorX = image->anchorY = 0;
  image->x = image->y = kThumbInset;
  // Inserted after the picture, so the frame is drawn over its edges.
  auto frame = engine::Image::construct(group.get(), kFrame, kFrameWidth, kFrameHeight);
  frame->anchorX = frame->anchorY = 0;
  if (engine::setMask(*group, kClip)) {
    // The loaded mask is copied, centred on the frame at 148.5, 111.5, scaled, and put back as a
    // new object, so another holder of the loaded one sees no change.
    auto mask = *group->mask;
    mask.x = kFrameWidth / 2, mask.y = kFrameHeight / 2;
    mask.scaleX = mask.scaleY = kClipScale;
    group->mask = std::make_shared<engine::Mask>(mask);
  }
  // The x where the touch began, cleared when it ends: a release near it chooses.
  auto xStart = std::make_shared<std::optional<double>>();
  group->addTouchListener(
      [this, xStart, picture, index](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) *xStart = e.x;
        if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) {
          // Only the start and end x are compared: begun at 100, a release at 119 chooses and one
          // at 120 does not. With no start recorded here, a release does nothing.
          if (e.phase == engine::TouchPhase::Ended && *xStart && std::abs(e.x - **xStart) < kTapSlack)
            choose(picture, index);
          xStart->reset();
        }
        return false;  // the carousel still sees the swipe
      },
      token());
  return group;
}

void PictureChooser::create(engine::SceneEvent& e) {
  auto& g = globals();
  view().insert(Background::construct());
  const auto pictures = jigsawPictures();
  std::vector<engine::ObjectPtr> pages;
  // Indexes count from 1, so the first page is picture 1, as listedPicture() expects.
  for (size_t k = 0; k < pictures.size(); ++k) pages.push_back(thumbnail(pictures[k], int(k) + 1));
  const auto* params = e.paramsAs<SceneParams>();
  // With no pictures slider_ stays null, which leaving() has to check.
  if (!pages.empty())  // an empty list was told of when the theme was read
    slider_ = constructChooserCarousel(view(), std::move(pages), params ? params->selected_object_index : std::nullopt);
  auto home = BackButton::construct(view(), g.Director->home, SceneParams{.name = "button-home"});
  if (IsiPhone(g)) home->x += 20;

  const engine::Rect area = actualContent();
  auto gear = engine::Image::construct(&view(), kGear, kGearSide, kGearSide);
  gear->name = "options button";
  gear->anchorX = gear->anchorY = 0;
  // Read after the iPhone shift above, so the gear moves along with the home button.
  gear->x = home->x + home->width() + 10;
  gear->y = area.yMax - kGearSide - 5;
  gear->addTouchListener(
      [this](engine::TouchEvent& t) {
        if (t.phase == engine::TouchPhase::Ended) openOptions();
        return true;
      },
      token());
}

void PictureChooser::entered(engine::SceneEvent&) { globals().ads->showPanel(); }

void PictureChooser::leaving(engine::SceneEvent&) {
  if (slider_) slider_->clean();
  globals().ads->hidePanel();
  globals().ads->loadPanel();
}

// leaving_ is set before the move starts, so a second press or a late tap on a thumbnail cannot
// start another one.
void PictureChooser::backPressed() {
  if (leaving_) return;
  leaving_ = true;
  globals().Director->animateBottomTo(globals().Director->home);
}

void PictureChooser::choose(const JigsawPicture& picture, int index) {
  if (leaving_ || moving()) return;
  leaving_ = true;
  auto& g = globals();
  g.sound_controls->play_effect("button");
  g.analytics->selectContent("scene_enter", "Jigsaw " + picture.name + " Selected");
  // The params carry both the picture and its place in the list.
  g.Director->animateBottomTo(kJigsawScene, SceneParams{.selected_object_index = index, .selected_object_data = picture});
}

void PictureChooser::openOptions() {
  // One dialog at a time: a further tap on the gear is ignored while options_ is set.
  if (options_) return;
  auto dialog = OptionsDialog::construct();
  view().insert(dialog);
  options_ = dialog;
  dialog->onClose.connect(token(), [this] {
    // Taken off the screen first, then released; resetting options_ is also what lets the gear
    // open a new dialog.
    if (options_) options_->removeSelf();
    options_.reset();
  });
}

}  // namespace game
