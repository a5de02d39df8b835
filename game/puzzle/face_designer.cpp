/*
 * Shows one letter's face and rebuilds it from a set of counters. create() picks the letter, reads
 * its stored face settings and silhouette, places the face and then builds the controls. Each
 * control writes one field of counters_ and calls rebuild(), which turns the counters into a new
 * FaceConfig, keeps the part places of the old face and puts a new Face in its place. Save passes
 * the current face's settings to saveFaceFile. Without a letter or its silhouette face_ stays
 * null, and rebuild() and save() then do nothing.
 */
#include "game/puzzle/face_designer.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/text.h"
#include "engine/gfx/textures.h"
#include "engine/store/data_units.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/backdrop.h"
#include "game/puzzle/face_file.h"
#include "game/services/globals.h"
#include "game/services/theme_paths.h"

namespace game {

namespace {

constexpr const char* kLabelFont = "Helvetica";
constexpr double kLabelSize = 20;
constexpr double kLabelWidth = 100;  // the controls stand right of their labels
constexpr double kGap = 8;

}  // namespace

// Caps the image numbers at the top only; the lower end rests on the steppers' minimum of 1. The
// counters themselves are not cut: a mouth counter of 15 gives mouth 12, and it has to come down
// to 11 before the face changes.
FaceConfig DesignerCounters::config(const FacePositions& places) const {
  FaceConfig c;
  c.eyeColor = std::min(6, eyeColor);
  c.eyeSize = std::min(3, eyeSize);
  c.lbrow = std::min(4, lbrow);
  c.rbrow = std::min(4, rbrow);
  c.mouth = std::min(12, mouth);
  c.mustache = mustache;
  c.glasses = glasses;
  c.lLidTop = lLidTop, c.lLidBottom = lLidBottom, c.rLidTop = rLidTop, c.rLidBottom = rLidBottom;
  c.paintColor = "967120";
  c.LidColor = "d9a637";
  c.positions = places;
  return c;
}

std::string FaceDesigner::designerLetter(const std::vector<std::string>& listing) {
  std::vector<std::string> letters;
  for (const auto& name : listing)
    if (name != "." && name != ".." && name != ".DS_Store") letters.push_back(name);
  std::sort(letters.begin(), letters.end());  // byte-wise, as the listing is
  // The position counts from 1, so 101 reads index 100 and needs at least 101 names. With 33 names
  // the last one, index 32, is taken after the console line; with none the result is an empty
  // string, which create() treats as no letter.
  if (letters.size() >= size_t(kLetterPosition)) return letters[size_t(kLetterPosition) - 1];
  engine::logLine("face designer: the puzzle folder lists " + std::to_string(letters.size()) + " letters, not " +
                  std::to_string(kLetterPosition) + (letters.empty() ? "; no face" : "; the last one"));
  return letters.empty() ? std::string() : letters.back();
}

void FaceDesigner::create(engine::SceneEvent&) {
  auto& g = globals();
  auto backdrop = Background::construct();
  backdrop->x = backdrop->y = 0;
  view().insert(backdrop);

  letterId_ = designerLetter(engine::listDirectory(engine::pathFor(themePath("Puzzles"))));
  // The default config stays when there is no letter, no face unit or the unit does not load.
  // Stored settings shape the first face only: counters_ keeps its own starting values, and the
  // first press rebuilds from those, carrying over just the places.
  std::shared_ptr<FaceConfig> config = std::make_shared<FaceConfig>();
  auto& units = g.app.service<engine::DataUnits>();
  if (!letterId_.empty() && units.exists(faceUnitName(letterId_)))
    if (auto unit = units.load(faceUnitName(letterId_)))
      config = std::make_shared<FaceConfig>(faceConfigFromJson(*unit, faceUnitName(letterId_)));
  const std::string silhouette = letterSilhouette(letterId_);
  if (auto texture = letterId_.empty() ? nullptr : g.app.service<engine::Textures>().image(silhouette)) {
    // Kept in a member because each rebuild makes a new Face from the same silhouette and colours.
    graphics_ = {.path = silhouette, .w = texture->width(), .h = texture->height(),
                 .color = "fbae24", .dark1 = "f3781e", .dark2 = "ca6419"};
    face_ = makeFace(config);
  }
  buildControls();
}

std::shared_ptr<Face> FaceDesigner::makeFace(std::shared_ptr<FaceConfig> config) {
  auto face = Face::construct(std::move(config), graphics_);
  const engine::Rect area = actualContent();
  face->x = area.xMin + area.width() / 2;
  face->y = area.yMin + area.height() / 2;
  face->xScale = face->yScale = kFaceScale;
  // Index 1 is right both times: at first the view holds the backdrop alone, and on a rebuild the
  // controls already follow it. The minimum keeps the index valid in an empty view.
  view().insert(std::min<size_t>(1, view().numChildren()), face);  // over the backdrop, under the controls
  return face;
}

// Lays the controls out from the top down, with y as the running height; after the last row y is
// the height of the whole column, from which the scale is worked out.
void FaceDesigner::buildControls() {
  const engine::Rect area = actualContent();
  auto column = engine::Group::construct(&view());
  column->name = "controls";
  double y = 0;
  // Takes y by reference, so a row's label must be made before y moves on to the next row.
  auto label = [&](const char* text, double height) {
    auto t = engine::Text::construct(column.get(), {.text = text, .font = kLabelFont, .fontSize = kLabelSize});
    t->anchorX = 0, t->anchorY = 0.5;
    t->fill = {0.2f, 0.2f, 0.2f, 1};  // dark over the light sky
    t->x = 0, t->y = y + height / 2;
  };
  // The name given here is what control() searches by.
  auto keep = [this](engine::ObjectPtr o, const std::string& id) {
    o->name = id;
    controls_.push_back(std::move(o));
  };

  // A pointer to member lets one loop wire all the steppers, each to its own field of counters_.
  struct Counter {
    const char* label;
    const char* id;
    int DesignerCounters::*counter;
  };
  const Counter counters[] = {{"eye color:", "eye color", &DesignerCounters::eyeColor},
                              {"eye size:", "eye size", &DesignerCounters::eyeSize},
                              {"lbrow:", "lbrow", &DesignerCounters::lbrow},
                              {"rbrow:", "rbrow", &DesignerCounters::rbrow},
                              {"mouth:", "mouth", &DesignerCounters::mouth}};
  for (const Counter& c : counters) {
    label(c.label, kStepperHeight);
    // Stops at 1: there is no image numbered 0. No top: the face takes the smaller.
    auto stepper = engine::Stepper::construct(column.get(), {.x = kLabelWidth,
                                                             .y = y,
                                                             .width = kStepperWidth,
                                                             .height = kStepperHeight,
                                                             .id = c.id,
                                                             .initialValue = counters_.*c.counter,
                                                             .minimum = 1});
    // Copied out because the table and the loop's reference are gone by the time the stepper is
    // pressed.
    auto member = c.counter;
    stepper->onPress.connect(token(), [this, member](const engine::Stepper::Press& p) {
      counters_.*member = p.value;
      rebuild();
    });
    keep(stepper, c.id);
    y += kStepperHeight + kGap;
  }

  const double row = engine::SwitchOptions{}.height;
  label("eyelids:", row);
  struct Lid {
    const char* id;
    int DesignerCounters::*flag;
  };
  const Lid lids[] = {{"ltoplid", &DesignerCounters::lLidTop},
                      {"lbottomlid", &DesignerCounters::lLidBottom},
                      {"rtoplid", &DesignerCounters::rLidTop},
                      {"rbottomlid", &DesignerCounters::rLidBottom}};
  double x = kLabelWidth;
  for (const Lid& lid : lids) {
    auto s = engine::Switch::construct(column.get(), {.x = x, .y = y, .id = lid.id});
    auto flag = lid.flag;
    // The state after the tap: a switch shown on shows its lid.
    s->onPress.connect(token(), [this, flag](engine::Switch& sw) {
      counters_.*flag = sw.isOn() ? 1 : 0;
      rebuild();
    });
    keep(s, lid.id);
    x += engine::SwitchOptions{}.width + kGap;
  }
  y += row + 2 * kGap;

  label("props:", row);
  mustaches_ = std::make_shared<engine::RadioGroup>();
  // The white mustache is number 1: "mustache-black" gives it, "mustache-white" the black.
  const std::pair<const char*, int> radios[] = {{"mustache-black", 1}, {"mustache-white", 2}, {"mustache-none", 0}};
  x = kLabelWidth;
  const double radio = engine::RadioOptions{}.size;
  for (auto [id, value] : radios) {
    // The radio is centred in the switch row's height. The one with value 0, "mustache-none",
    // starts on, which agrees with the counter's starting 0.
    auto r = engine::RadioButton::construct(
        column.get(), {.x = x, .y = y + (row - radio) / 2, .id = id, .initialOn = value == 0}, mustaches_);
    r->onPress.connect(token(), [this, value = value](engine::RadioButton& b) {
      // Just a radio that is on writes its value, so one that is off cannot overwrite the choice
      // or cause a second rebuild.
      if (!b.isOn()) return;
      counters_.mustache = value;
      rebuild();
    });
    keep(r, id);
    x += radio + 2 * kGap;
  }
  auto glasses = engine::Switch::construct(column.get(), {.x = x + kGap, .y = y, .id = "glasses"});
  glasses->onPress.connect(token(), [this](engine::Switch& sw) {
    counters_.glasses = sw.isOn() ? 1 : 0;
    rebuild();
  });
  keep(glasses, "glasses");
  y += row;

  // The column keeps its sizes in its own units and shrinks to fit a low screen.
  const double room = area.height() - 20;
  // Shrinks but never enlarges: a column 600 high with 540 of room gets 0.9, and one that fits
  // keeps 1. The 20 taken off the room is the margin of 10 above and below.
  const double scale = y > room ? room / y : 1;
  column->xScale = column->yScale = scale;
  column->x = area.xMin + 10;
  column->y = area.yMin + 10;

  // Made only to read the default width and height, which place the button's centre so that its
  // edges stay 10 from the screen's corner. The button stands in the view and not in the column,
  // so the column's scale does not touch it.
  const engine::ButtonOptions saveLook{.id = "button1", .label = "Save"};
  auto save = engine::PushButton::construct(&view(), {.x = area.xMax - saveLook.width / 2 - 10,
                                                      .y = area.yMax - saveLook.height / 2 - 10,
                                                      .id = "button1",
                                                      .label = "Save"});
  // The local button is also called save, so the method has to be reached through this.
  save->onRelease.connect(token(), [this](engine::PushButton&) { this->save(); });
  keep(save, "button1");
}

// Gives null for an id that no control has.
engine::ObjectPtr FaceDesigner::control(const std::string& id) const {
  for (const auto& c : controls_)
    if (c->name == id) return c;
  return nullptr;
}

void FaceDesigner::rebuild() {
  if (!face_) return;  // no letter: the controls count and show nothing
  // The places are read from the old face before it is removed, so parts keep their positions
  // while the counters change everything else.
  auto config = std::make_shared<FaceConfig>(counters_.config(face_->getPositions()));
  face_->removeSelf();
  face_ = makeFace(std::move(config));
}

void FaceDesigner::save() {
  if (face_) saveFaceFile(*face_->getConfig(), letterId_);
}

}  // namespace game
