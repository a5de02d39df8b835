/*
 * Builds a carousel with one page per row of the cyrillic letter table, each page holding a face
 * and its Save button. create() fills pages_ through buildPage(), hands the page groups to the
 * slider, jumps to the page asked for in the scene parameters and then adds the home and settings
 * images. A page's Save finds its page again by index, so the order of pages_ must not change
 * while the buttons are live. leaving() disconnects those buttons before destroy() removes the
 * pages.
 */
#include "game/puzzle/face_slides.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/gfx/textures.h"
#include "engine/input/events.h"
#include "engine/platform/system_facts.h"
#include "engine/store/data_units.h"
#include "engine/store/folders.h"
#include "engine/store/preferences.h"
#include "game/kit/characters/letter_face.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/backdrop.h"
#include "game/kit/widgets/home_button.h"
#include "game/puzzle/difficulty_panel.h"
#include "game/puzzle/face_file.h"
#include "game/services/globals.h"
#include "game/services/theme_config.h"

namespace game {

namespace {

constexpr const char* kSettingsImage = "Assets/Interface/settings.png";
constexpr double kSettingsSide = 55;

bool onIPhone(Globals& g) {
  // The ratio is also passed as whole tenths, rounded to the nearest: 1.78 gives 18.
  return IsiPhone(g.app.service<engine::SystemFacts>().platformName(),
                  BuildSettings{.aspectTenths = int(std::lround(g.aspectRatio * 10)), .aspectRatio = g.aspectRatio});
}

}  // namespace

FaceConfig FaceSlides::defaultFace() {
  FaceConfig c;
  c.paintColor = c.LidColor = "ffffff";
  return c;
}

int FaceSlides::pageFor(int bobjectIndex, int pages) {
  // Dividing as double and flooring keeps low indexes in order: 1 and 10 give page 1, 11 gives
  // page 2, and 0 gives page 0, which the clamp lifts to 1. The inner max keeps the clamp's upper
  // bound from falling below its lower one when there are no pages.
  const int page = int(std::floor((double(bobjectIndex) - 1) / kLettersPerPickerPage)) + 1;
  return std::clamp(page, 1, std::max(1, pages));
}

void FaceSlides::create(engine::SceneEvent& e) {
  auto& g = globals();
  view().insert(Background::construct());
  // The table as everywhere, then the cyrillic one whatever the language.
  g.letters_to_code = selectLetterTable(g.language);
  g.letters_to_code = cyrillicLetters();

  // The scene's own order of the seven colour sets.
  colorSets_ = themeConfig(g.app).LetterColors;
  engine::rng().shuffle(colorSets_);

  std::vector<engine::ObjectPtr> groups;
  for (const LetterRow& row : g.letters_to_code) {
    // The number of pages built so far picks the set and wraps round, so with seven sets the
    // eighth page has the first one again. The default colour also avoids a remainder by zero when
    // the theme lists no sets.
    const LetterColorSet colors =
        colorSets_.empty() ? kDefaultLetterColor : colorSets_[pages_.size() % colorSets_.size()];
    // The page is added only after buildPage() returns, because buildPage() takes the current size
    // of pages_ as the new page's index.
    pages_.push_back(buildPage(std::string(row.id), colors));
    groups.push_back(pages_.back().group);
  }
  slider_ = Slider::construct({.images = groups,
                               .slideTime = 500,
                               .sensitivity = 40,
                               .pagination_padding = 10,
                               .pagination_top_padding = 130,
                               .slideTopPadding = 0});
  // The slider can come back null; the scene then still gets its home and settings images.
  if (slider_) {
    view().insert(slider_);
    // No page of this carousel is an advert: each jump shows the banner.
    slider_->onSlideJump.connect(token(), [](int) { globals().ads->showAds(); });
    const auto* params = e.paramsAs<SceneParams>();
    if (params && params->bobject_index) slider_->jumpToSlide(pageFor(*params->bobject_index, slider_->pageCount()), 0);
  }

  auto home = BackButton::construct(view(), g.Director->home, SceneParams{.name = "button-home"});
  // The shift has to come before the settings image is placed, since that image takes its x from
  // the home button.
  if (onIPhone(g)) home->x += 20;
  auto settings = engine::Image::construct(&view(), kSettingsImage, kSettingsSide, kSettingsSide);
  settings->name = "settings";
  settings->anchorX = settings->anchorY = 0;
  settings->x = home->x + home->width() + 10;
  settings->y = actualContent().yMax - 5 - kSettingsSide;
  settings->addTouchListener(
      [this](engine::TouchEvent& t) {
        if (t.phase == engine::TouchPhase::Ended) go(kDifficultyScene, true);
        return false;
      },
      token());
  g.ads->showPanel();
}

FaceSlides::Page FaceSlides::buildPage(const std::string& letterId, const LetterColorSet& colors) {
  auto& g = globals();
  Page page{letterId, engine::Group::construct(), nullptr, nullptr};
  page.group->name = "face page " + letterId;
  const std::string silhouette = letterSilhouette(letterId);
  // Without a silhouette the page keeps its place in the carousel with no face, and its Save does
  // nothing.
  if (auto texture = g.app.service<engine::Textures>().image(silhouette)) {  // else the cache said why
    auto config = std::make_shared<FaceConfig>(
        letterFaceConfig(g.preference.get(), engine::resourceDir(), letterId, defaultFace()));
    page.face = Face::construct(config, {.path = silhouette,
                                         .w = texture->width(),
                                         .h = texture->height(),
                                         .color = colors.base,
                                         .dark1 = colors.dark1,
                                         .dark2 = colors.dark2});
    const engine::Rect area = actualContent();
    page.face->x = 0.15 * area.width();
    page.face->y = 0.25 * area.height();
    page.face->xScale = page.face->yScale = kFaceScale;
  }
  page.save = engine::PushButton::construct(page.group.get(), {.id = "button1", .label = "Save"});
  page.save->name = "save " + letterId;
  // The handler keeps the index and not a reference to the page, because pages_ moves its elements
  // as it grows.
  const size_t index = pages_.size();
  page.save->onRelease.connect(token(), [this, index](engine::PushButton&) { save(index); });
  if (page.face) page.group->insert(page.face);  // in front of the button
  return page;
}

// Writes the file first and goes on to the store whatever the result. An index out of range or a
// page without a face ends it before anything is written.
void FaceSlides::save(size_t index) {
  if (index >= pages_.size()) return;
  const Page& page = pages_[index];
  if (!page.face) return;
  auto& g = globals();
  // Step 1 and 2: the face's settings with its places, whatever happens to the file.
  saveFaceFile(*page.face->getConfig(), page.letterId);
  // Step 3: the app's own face unit of the letter into the store; the game ships none.
  auto& units = g.app.service<engine::DataUnits>();
  const std::string unit = faceUnitName(page.letterId);
  if (!units.exists(unit)) return;
  auto record = units.load(unit);
  if (!record) return;  // the load said why
  // What is stored is the unit's own record, read into a FaceConfig and written back as JSON, and
  // not the settings of the face on the page.
  g.preference->save({{page.letterId, toJson(faceConfigFromJson(*record, unit))}});
}

void FaceSlides::leaving(engine::SceneEvent&) {
  // Clearing the signals here means that a tap while the scene slides away no longer saves
  // anything.
  for (auto& page : pages_)
    if (page.save) page.save->onRelease.clear();
  if (slider_) slider_->clean();
  auto& ads = *globals().ads;
  ads.hidePanel();
  ads.loadPanel();
}

void FaceSlides::destroy(engine::SceneEvent&) {
  // Each group is taken out of its parent before pages_ lets go of its pointers.
  for (auto& page : pages_) page.group->removeSelf();
  pages_.clear();
}

void FaceSlides::backPressed() { go(globals().Director->home, true); }

void FaceSlides::go(const std::string& scene, bool down) {
  // Only the first call moves, so a tap on settings followed by the back key does not start a
  // second transition.
  if (leaving_) return;
  leaving_ = true;
  auto& g = globals();
  if (down)
    g.Director->animateBottomTo(scene);
  else
    g.Director->animateTopTo(scene);
}

}  // namespace game
