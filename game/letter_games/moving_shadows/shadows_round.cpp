/*
 * Runs a round from the rising tray to the last placement. A spawn tick repeats itself as a tween
 * on the round and puts a silhouette on a free lane; onTouch moves a held letter and, once it is
 * close enough to its silhouette, place hands it over to the silhouettes' layer. letterTray_ holds
 * just the letters still to be placed, so erasing an entry takes that letter out of spawning,
 * dragging and look-ups alike. gliding_ and lanes_ change together: startGlide fills them, and
 * either glideEnded or place empties them.
 */
#include "game/letter_games/moving_shadows/shadows_round.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/display/image_fill.h"
#include "engine/display/shapes.h"
#include "engine/input/input.h"
#include "game/kit/effects/particle_burst.h"
#include "game/kit/kit_sound.h"
#include "game/kit/screen_area.h"
#include "game/letter_games/moving_shadows/glide_rules.h"
#include "game/services/globals.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

using engine::Prop;

engine::Input& input() { return engine::App::current().service<engine::Input>(); }

double distance(engine::Point a, engine::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

std::shared_ptr<MovingShadowsRound> MovingShadowsRound::construct(const std::vector<std::string>& letterIds,
                                                                  RoundOptions options) {
  auto r = std::make_shared<MovingShadowsRound>();
  r->name = "moving shadows round";
  r->options_ = options;
  const engine::Rect area = actualContent();
  r->width_ = area.width();
  r->tray_ = engine::Group::construct(r.get());
  r->tray_->name = "tray";
  r->shadows_ = engine::Group::construct(r.get());
  r->shadows_->name = "silhouettes";

  // The strip: the pattern repeats across, a tile per 0.15 of the width, stretched down.
  auto strip = engine::RectShape::construct(r->tray_.get(), 0, kStripTop, area.width(), kStripHeight);
  strip->name = "tray strip";
  strip->anchorX = strip->anchorY = 0;
  strip->fillImage = engine::imageFill(movingShadowsImage("pattern.png"), 1, engine::TextureWrap::Repeat);
  if (strip->fillImage) {
    strip->fillImage->scaleX = kPatternScaleX;
    strip->fillImage->scaleY = kPatternScaleY;
  } else {
    strip->fill = engine::colorFromHex("7a4a2b").value_or(engine::Color{});
  }
  // Measured while the strip is the tray's sole child. With a strip 120 high and a content height
  // of 768 the tray sits at 658, and the strip, starting 10 above that, runs from 648 to the
  // bottom edge.
  r->tray_->y = area.height() - r->tray_->height() + 10;

  // The letters, 0.4 s + 20 apart, s the size unit of the interface.
  const double s = 160 * globals().globalScale;
  r->row_ = engine::Group::construct(r->tray_.get());
  r->row_->name = "tray row";
  for (const std::string& id : letterIds) {
    if (r->letterTray_.size() == size_t(kLetters)) break;
    if (r->letterTray_.count(id)) continue;
    auto letter = TrayLetter::construct(id);
    if (!letter) continue;
    const int i = int(r->ids_.size()) + 1;
    letter->xScale = letter->yScale = kTrayScale;
    // With s at 160 the centres fall at 32, 116, 200, 284 and 368. A letter that could not be made
    // takes no place, as i counts the ones kept.
    letter->x = 0.2 * s + (0.4 * s + 20) * (i - 1);
    letter->y = 0.2 * s;
    r->row_->insert(letter);
    Waiting w{.letter = letter, .home = {letter->x, letter->y}, .homeScale = kTrayScale};
    engine::Handle<MovingShadowsRound> round(r);
    w.listener = letter->addTouchListener(
        [round, id](engine::TouchEvent& e) {
          auto self = round.lock();
          return self ? self->onTouch(id, e) : true;
        },
        r->token());
    r->letterTray_.emplace(id, std::move(w));
    r->ids_.push_back(id);
  }
  if (r->ids_.size() < size_t(kLetters))
    engine::logLine("moving shadows: a round of " + std::to_string(r->ids_.size()) + " letters, not " +
                    std::to_string(kLetters));
  // The row centred on the strip: its letters' centres, not its bounds, which take in the
  // hidden hands and feet.
  if (!r->ids_.empty()) {
    // For five letters and s at 160 the ends are 32 and 368; in a width of 1024 the row starts at
    // 312, which puts the third letter at 512, the middle. Down the strip, 18 + 32 gives 50, the
    // strip's middle too.
    const double first = 0.2 * s, last = 0.2 * s + (0.4 * s + 20) * double(r->ids_.size() - 1);
    r->row_->x = (area.width() - (first + last)) / 2;
    r->row_->y = kStripTop + kStripHeight / 2 - 0.2 * s;
  }
  // The homes were stored before this shift, so show can raise each letter back to its own.
  for (auto& [id, w] : r->letterTray_) w.letter->y += kRiseFrom;  // out of sight until show
  return r;
}

void MovingShadowsRound::show() {
  auto& tweens = engine::tweens();
  // The fifth letter starts at 400 ms and arrives at 1100 ms, just before the art is begun at 1150
  // ms, so that work does not fall into the rise.
  for (size_t k = 0; k < ids_.size(); ++k) {
    const Waiting& w = letterTray_.at(ids_[k]);
    tweens.to(w.letter, {.props = {{Prop::Y, w.home.y}},
                         .time = kRiseMs,
                         .delay = kRiseStepMs * double(k),
                         .transition = "outExpo",
                         .tag = kTag});
  }
  engine::Handle<MovingShadowsRound> round(as<MovingShadowsRound>());
  engine::later(kPrepareArtMs, [round] {
    if (auto self = round.lock())
      engine::timers().every(1, kLetters, [round](const engine::TimerTick&) {
        if (auto self = round.lock()) self->prepareNextArt();
      }, self->workOwner());
  }, workOwner());
  firstTick_ = globals().Overlay->overlayAndWait(
      kFirstTickMs,
      [round] {
        if (auto self = round.lock()) self->spawnTick();
      },
      true, options_.owner);
}

void MovingShadowsRound::clean() {
  // The spawn timer is a tween on the round itself, so this ends the chain; the glides are tweens
  // on the silhouettes and run on.
  engine::tweens().cancel(*this);
  if (firstTick_) firstTick_->clean();
}

engine::OwnerToken MovingShadowsRound::workOwner() const { return options_.owner.owned() ? options_.owner : token(); }

std::vector<std::string> MovingShadowsRound::trayLetterIds() const {
  std::vector<std::string> out;
  // The map is sorted by id, so the walk goes through ids_ to keep the row's order.
  for (const auto& id : ids_)
    if (letterTray_.count(id)) out.push_back(id);
  return out;
}

std::shared_ptr<TrayLetter> MovingShadowsRound::trayLetter(const std::string& id) const {
  auto it = letterTray_.find(id);
  return it == letterTray_.end() ? nullptr : it->second.letter;
}

engine::Point MovingShadowsRound::homeOf(const std::string& id) const {
  auto it = letterTray_.find(id);
  return it == letterTray_.end() ? engine::Point{} : it->second.home;
}

std::shared_ptr<GlowingSilhouette> MovingShadowsRound::lane(int slot) const {
  return slot >= 1 && slot <= 3 ? lanes_[size_t(slot - 1)].lock() : nullptr;
}

// Spawning ------------------------------------------------------------------------------

void MovingShadowsRound::spawnTick() {
  if (removed()) return;
  if (gliding_ < kMostGliding) {
    std::array<bool, 3> taken{};
    for (size_t i = 0; i < 3; ++i) taken[i] = lanes_[i].alive();
    if (auto slot = lowestFreeLane(taken)) spawnShadow(*slot);
  }
  // A tween without properties serves as a one-second timer. It is set even when no lane was free
  // or no letter was picked, so the round keeps trying.
  engine::tweens().to(*this, {.time = kTickMs,
                              .tag = kTag,
                              .onComplete = [](engine::DisplayObject& o) { static_cast<MovingShadowsRound&>(o).spawnTick(); },
                              .owner = workOwner()});
}

std::shared_ptr<SilhouetteArt> MovingShadowsRound::artFor(const std::string& id) {
  // A failed make leaves an empty entry: prepareNextArt counts that letter as done and moves on,
  // while a later startGlide tries it again.
  auto& art = art_[id];
  if (!art) art = SilhouetteArt::make(id, globals().globalScale, kShadowBody, kShadowRim);
  return art;
}

void MovingShadowsRound::prepareNextArt() {
  for (const auto& id : ids_)
    if (!art_.count(id)) {
      artFor(id);
      return;
    }
}

void MovingShadowsRound::spawnShadow(int slot) {
  if (!shadows_ || shadows_->removed()) return;
  const auto picked = pickShadowLetter(
      trayLetterIds(), [this](const std::string& id) { return glidingSilhouetteOf(id).alive(); },
      [](int a, int b) { return engine::rng().randint(a, b); });
  if (picked) startGlide(slot, *picked);
}

std::shared_ptr<GlowingSilhouette> MovingShadowsRound::startGlide(int slot, const std::string& id) {
  if (slot < 1 || slot > 3 || lanes_[size_t(slot - 1)].alive() || !letterTray_.count(id)) return nullptr;
  auto art = artFor(id);
  if (!art) return nullptr;
  // Counted only once the art is there, so an early return leaves the count and the lanes as they
  // were.
  ++gliding_;
  auto s = GlowingSilhouette::construct(art);
  shadows_->insert(s);
  s->slotIndex = slot;
  lanes_[size_t(slot - 1)] = s;
  const double ms = 1000.0 * engine::rng().randint(7, 14);
  const GlidePath path = glidePath(engine::rng().randint(1, 10), width_);
  s->x = path.from;
  s->y = kShadowLaneY[size_t(slot - 1)];
  s->setDirection(path.direction);
  engine::Handle<MovingShadowsRound> round(as<MovingShadowsRound>());
  engine::tweens().to(s, {.props = {{Prop::X, path.to}},
                          .time = ms,
                          .tag = kTag,
                          .onComplete = [round, slot](engine::DisplayObject&) {
                            if (auto self = round.lock()) self->glideEnded(slot);
                          },
                          .owner = workOwner()});
  return s;
}

void MovingShadowsRound::glideEnded(int slot) {
  auto s = lanes_[size_t(slot - 1)].lock();
  lanes_[size_t(slot - 1)] = {};
  --gliding_;
  if (s) s->removeSelf();
}

engine::Handle<GlowingSilhouette> MovingShadowsRound::glidingSilhouetteOf(const std::string& id) const {
  for (const auto& lane : lanes_)
    if (auto s = lane.lock(); s && s->objectname == id) return s;
  return {};
}

// Dragging ------------------------------------------------------------------------------

bool MovingShadowsRound::onTouch(const std::string& id, const engine::TouchEvent& e) {
  auto it = letterTray_.find(id);
  if (it == letterTray_.end()) return true;
  Waiting& w = it->second;
  TrayLetter& letter = *w.letter;
  switch (e.phase) {
    case engine::TouchPhase::Began: {
      toFront(tray_.get());
      engine::tweens().cancel(letter);  // its rise or its way home
      w.dragging = true;
      const engine::Point finger = row_->contentToLocal(e.x, e.y);
      // The offset keeps the letter from jumping to the finger: with the letter at 200 and the
      // finger at 190 the mark is 10, and a finger moved to 300 puts the letter at 310.
      w.mark = {letter.x - finger.x, letter.y - finger.y};
      input().setFocus(&letter, e.id);
      // The goal is taken from the home scale, 1.2 times 0.45 or 0.54, not from the present one,
      // so a letter caught on its way home does not end up larger.
      engine::tweens().to(w.letter, {.props = {{Prop::XScale, kDraggedScale * w.homeScale},
                                               {Prop::YScale, kDraggedScale * w.homeScale}},
                                     .time = 250,
                                     .transition = "outBack"});
      w.dropTarget = glidingSilhouetteOf(id);
      row_->toFront(&letter);
      playKitEffect("pop");
      break;
    }
    case engine::TouchPhase::Moved: {
      if (!w.dragging) break;
      // One look-up is pending at a time. relook lowers the flag and the next move asks again, so
      // the target keeps being renewed while the finger moves.
      if (!w.countdown) {
        // A silhouette that starts while the letter is held is caught at most 200 ms late.
        // A timer of the round, not of the letter: a new drag's cancel does not drop it.
        w.countdown = true;
        engine::Handle<MovingShadowsRound> round(as<MovingShadowsRound>());
        engine::later(kRelookMs, [round, id] {
          if (auto self = round.lock()) self->relook(id);
        }, workOwner());
      }
      const engine::Point finger = row_->contentToLocal(e.x, e.y);
      letter.x = finger.x + w.mark.x;
      letter.y = finger.y + w.mark.y;
      input().setFocus(&letter, e.id);
      auto target = w.dropTarget.lock();
      if (!target || target->parent() != shadows_.get()) break;
      // Row and silhouettes lie in different groups, so both points are turned into content
      // coordinates first. The limit is strict: 12 across and 16 down make exactly 20 and do not
      // place, 12 and 15 make about 19.2 and do.
      const engine::Point at = shadows_->localToContent(target->x, target->y);
      // place erases the entry that w refers to, so w must not be used after this call.
      if (distance(at, row_->localToContent(letter.x, letter.y)) < kPlaceBelow) place(id, target, e.id);
      break;
    }
    case engine::TouchPhase::Ended:
      // A hit is settled while the finger moves and removes the entry, so a release that gets here
      // is a miss, wherever the letter lies.
      if (!w.dragging) break;
      input().clearFocus(e.id);
      w.dragging = false;
      playKitEffect("wrong");
      goHome(w);
      break;
    case engine::TouchPhase::Cancelled:
      // The touch was taken away (a scene move, the app sent away): the drag ends without
      // a verdict, and the letter goes home so that nothing stays held.
      if (!w.dragging) break;
      input().clearFocus(e.id);
      w.dragging = false;
      goHome(w);
      break;
  }
  return true;
}

void MovingShadowsRound::goHome(Waiting& w) {
  engine::tweens().cancel(*w.letter);  // the growth of a quick tap would outlast the way home
  // At half a millisecond per unit, 600 units take 300 ms; below 400 units the floor of 200 ms
  // holds.
  const double d = distance({w.letter->x, w.letter->y}, w.home);
  engine::tweens().to(w.letter, {.props = {{Prop::X, w.home.x},
                                           {Prop::Y, w.home.y},
                                           {Prop::XScale, w.homeScale},
                                           {Prop::YScale, w.homeScale}},
                                 .time = std::max(200.0, d / 2),
                                 .transition = "outBack"});
}

void MovingShadowsRound::relook(const std::string& id) {
  auto it = letterTray_.find(id);
  if (it == letterTray_.end()) return;  // placed meanwhile
  it->second.dropTarget = glidingSilhouetteOf(id);
  it->second.countdown = false;
}

void MovingShadowsRound::place(const std::string& id, const std::shared_ptr<GlowingSilhouette>& target, int touchId) {
  Waiting w = std::move(letterTray_.at(id));
  letterTray_.erase(id);
  auto letter = w.letter;
  playKitEffect("piece-put-right");

  // The silhouette stops where it stands and fades; it stays, unseen, until the round goes.
  engine::tweens().cancel(*target);
  // The lane is given back at once, so a spawn tick can use it while this silhouette still fades.
  // With the glide cancelled, glideEnded is not there to lower the count, hence it goes down here.
  --gliding_;
  lanes_[size_t(target->slotIndex - 1)] = {};
  engine::tweens().to(target, {.props = {{Prop::Alpha, 0}}, .time = 250});

  // The letter joins the silhouettes' group first; the target's x and y are measured there and can
  // be taken over unchanged.
  shadows_->insert(letter);
  letter->x = target->x;
  letter->y = target->y;
  letter->removeTouchListener(w.listener);
  input().clearFocus(touchId);

  // The name 200 ms later, then 1500 ms on the face, then it fades away.
  const std::span<const LetterRow> letters = options_.letters;
  // The name comes at 200 ms, the fade starts at 1700 ms and the letter is gone at 2200 ms, well
  // inside the game's 7000 ms before the next round.
  engine::tweens().to(letter, {.time = 200, .onComplete = [letters, id](engine::DisplayObject& o) {
                                 sayLetterName(letters, id);
                                 engine::tweens().to(o, {.props = {{Prop::Alpha, 0}},
                                                         .time = 500,
                                                         .delay = 1500,
                                                         .onComplete = [](engine::DisplayObject& l) { l.removeSelf(); }});
                               }});

  auto stars = EffectsSheetBursts::emitJigsawStars(letter->x, letter->y);
  stars->name = "placing stars";
  shadows_->insert(stars);
  playKitEffect("star");
  letter->face->showDetails();
  // Emitted last, so listeners find the placement finished and the tray empty.
  if (letterTray_.empty()) onComplete.emit();
}

void sayLetterName(std::span<const LetterRow> letters, const std::string& letterId) {
  auto& g = globals();
  const auto row = std::find_if(letters.begin(), letters.end(), [&](const LetterRow& r) { return r.id == letterId; });
  // An id missing from the table, no localization or a letter it cannot place all leave this
  // empty, and the log line replaces the sound.
  const auto position = row != letters.end() && g.localization ? g.localization->get_rev(row->key) : std::nullopt;
  if (!position) {
    engine::logLine("moving shadows: no spoken name for the letter " + letterId);
    return;
  }
  g.sound_controls->prepare_effect({{"object_name", letterNameSound(g.language, *position)}});
  g.sound_controls->play_effect("object_name");
}

}  // namespace game
