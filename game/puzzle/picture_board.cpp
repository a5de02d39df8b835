/*
 * Runs a drag puzzle from descriptor to finished picture. construct() loads the descriptor,
 * build() turns its entries into pieces, outline and hidden solution, and scatter() later sends
 * the pieces to their start places and lets them take touches. onPieceTouch() then drives each
 * drag and calls snap() when a piece reaches its slot; snap() counts down remaining_ and emits
 * onPuzzleComplete at zero. showSolution() and say_my_name() are left for the owner to call.
 * Delayed work is tied to a token, so callbacks may hold raw pointers.
 */
#include "game/puzzle/picture_board.h"

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/store/data_units.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "engine/store/number_text.h"
#include "game/kit/characters/mascot_piece.h"
#include "game/kit/effects/emitters.h"
#include "game/puzzle/board_layout.h"
#include "game/puzzle/recessed_outline.h"
#include "game/puzzle/solution_reveal.h"
#include "game/puzzle/wood_image.h"
#include "game/services/globals.h"
#include "game/services/theme_config.h"

namespace game {

namespace {

using engine::Prop;

constexpr const char* kStarImage = "common/Images/star.png";

// The scale and offset of a picture's rig, from the theme's "animations" table: scale 1
// and no offset without the table or the picture's entry.
struct RigPlacement {
  double s = 1, x = 0, y = 0;
};

RigPlacement rigPlacement(const std::string& id) {
  RigPlacement p;
  const engine::JsonValue& conf = themeConfig(engine::App::current()).themeConf;
  auto table = conf.find("animations");
  if (table == conf.end() || !table->is_object()) return p;
  auto entry = table->find(id);
  if (entry == table->end() || !entry->is_object()) return p;
  // A missing field falls back on its own, so an entry holding only "s" still gets offsets of 0.
  p.s = entry->contains("s") ? engine::numberOr((*entry)["s"], 1) : 1;
  p.x = entry->contains("x") ? engine::numberOr((*entry)["x"], 0) : 0;
  p.y = entry->contains("y") ? engine::numberOr((*entry)["y"], 0) : 0;
  return p;
}

void play(const std::string& effect) { globals().sound_controls->play_effect(effect); }

}  // namespace

std::shared_ptr<PictureBoard> PictureBoard::construct(engine::Group& parent, const std::string& id) {
  auto& g = globals();
  auto d = loadPictureDescriptor(g.app.service<engine::DataUnits>(), id);
  if (!d) return nullptr;  // the read said why
  auto board = engine::makeIn<PictureBoard>(&parent);
  board->name = "picture board";
  board->descriptor_ = std::move(*d);
  // One colour is drawn for the whole board. The empty list is handled first because the highest
  // index, size - 1, would otherwise be -1.
  board->color_ = g.colors.empty() ? "ffffff" : g.colors[size_t(engine::rng().randint(0, int(g.colors.size()) - 1))];
  board->build();
  board->scatter();
  // The listener holds a plain pointer, not the shared one, so that it doesn't keep the board
  // alive; it is registered under the board's own token.
  PictureBoard* self = board.get();
  board->resumeListener_ = g.app.service<engine::Input>().addSystemListener(
      [self](const engine::SystemEvent& e) {
        if (e.type == engine::SystemEventType::Resume) self->onResume();
      },
      board->token());
  return board;
}

// Makes the wood image from the source and colour kept in the piece, stretches it to the entry's
// box and inserts it at child index `at`. An image 256 wide in a box 512 wide gets an xScale of 2.
// On failure it returns null and leaves the group as it was, which onResume() relies on to keep
// the old image.
std::shared_ptr<engine::Snapshot> PictureBoard::makeWood(Piece& piece, size_t at) {
  auto wood = woodImage(nullptr, piece.source, piece.woodColor);
  if (!wood) return nullptr;
  wood->name = "wood " + piece.name;
  // Drawn over the piece's box: art made at half the picture's units fills it as it is.
  wood->xScale = piece.w / wood->width();
  wood->yScale = piece.h / wood->height();
  piece.group->insert(at, wood);
  return wood;
}

// Creates children in the order of the descriptor's entries, which is also their first drawing
// order, and fits the finished picture to the screen last, since the scale is taken from its
// bounds.
void PictureBoard::build() {
  auto& g = globals();
  picture = engine::Group::construct(this);
  picture->name = "picture";
  auto space = engine::RectShape::construct(picture.get(), 0, 0, kPictureWidth, kPictureHeight);
  space->anchorX = space->anchorY = 0;
  space->isVisible = false;

  const std::string& id = descriptor_.id;
  for (const PictureEntry& item : descriptor_.entries) {
    const PuzzleEntry& e = item.entry;
    switch (item.role) {
      case PictureRole::Piece: {
        Piece piece;
        piece.name = e.name;
        piece.source = item.image;
        piece.woodColor = color_;
        piece.w = e.w, piece.h = e.h;
        piece.group = engine::Group::construct(picture.get());
        piece.group->name = "piece " + e.name;
        piece.color = makeWood(piece, 0);
        if (!piece.color) {  // no image: no piece (the texture cache said why)
          // The empty group goes too, and `continue` moves on to the next entry of the outer loop.
          // The piece never enters pieces_, so it isn't counted in remaining_ and can't block
          // completion.
          piece.group->removeSelf();
          continue;
        }
        piece.shadow = topLeftImage(nullptr, item.image, e.w, e.h);
        piece.shadow->fill = {0, 0, 0, 1};
        piece.shadow->blendMode = engine::BlendMode::Multiply;
        piece.shadow->setAlpha(0.2);
        piece.shadow->x = kPieceShadowOffset.x;
        piece.shadow->y = kPieceShadowOffset.y;
        // Index 0 puts the shadow beneath the wood image, which moves up to index 1.
        piece.group->insert(0, piece.shadow);
        piece.end = {e.x, e.y};
        // An entry without a start place uses its slot, so such a piece doesn't move in the
        // scatter.
        piece.start = e.start.value_or(piece.end);
        piece.group->x = e.x, piece.group->y = e.y;
        // The listener keeps an index because pieces_ is still growing: a reference to an element
        // could dangle once the vector reallocates, and `piece` itself is a local copy.
        const size_t index = pieces_.size();
        piece.group->addTouchListener([this, index](engine::TouchEvent& t) { return onPieceTouch(index, t); },
                                      token());
        pieces_.push_back(piece);
        break;
      }
      case PictureRole::Solution: {
        solution = engine::Group::construct(picture.get());
        solution->name = "solution";
        const std::string rigFolder = pieceRigFolder(id);
        // A rig is used only for a picture that isn't in letter form and has a rig file on disk;
        // anything else gets the plain image. Exactly one of solutionRig and solutionImage is
        // therefore set, and later code tests which.
        if (!descriptor_.letterForm && engine::fileExists(engine::pathFor(rigFolder + "/" + id + ".json"))) {
          const RigPlacement at = rigPlacement(id);
          solutionRig = MascotPiece::construct(solution.get(), id, rigFolder, e.w, e.h, at.s);
          solutionRig->prepareAnimation();
          // The rig lies over its placeholder's top-left corner: the group stands at the
          // box's centre, so the rig starts where the entry says, like a plain image.
          solution->x = e.x + e.w / 2 + at.x;
          solution->y = e.y + e.h / 2 + at.y;
        } else {
          solutionImage = engine::Image::construct(solution.get(), item.image, e.w, e.h);
          solutionImage->name = "solution image";
          solutionImage->anchorX = solutionImage->anchorY = 0.5;
          // A letter's silhouette is white: the whole letter shows in the board's colour.
          if (descriptor_.letterForm) solutionImage->fill = engine::colorFromHex(color_).value_or(engine::Color{});
          // The image is anchored at its middle, so the group goes to the box's centre: x 100 and
          // width 200 give 200. shake() can then scale it without shifting it.
          solution->x = e.x + e.w / 2;
          solution->y = e.y + e.h / 2;
        }
        solution->isVisible = false;
        break;
      }
      case PictureRole::Outline: {
        outline = recessedOutline(picture.get(), item.image, e.w, e.h, 10, engine::Color{0, 0, 0, 1}).group;
        outline->name = "outline";
        outline->x = e.x, outline->y = e.y;
        break;
      }
    }
  }
  remaining_ = int(pieces_.size());

  // The picture's height fills the content height, 30 up; wide screens take it 1.1 larger.
  const double cw = g.app.config().contentWidth, ch = g.app.config().contentHeight;
  const engine::Rect b = picture->localBounds();
  // A picture 1536 high on a content height of 768 gets a scale of 0.5, or 0.55 on a wide screen.
  double scale = ch / b.height();
  if (g.aspect == "wi") scale *= 1.1;
  picture->xScale = picture->yScale = scale;
  picture->y = -30;
  // Centres the scaled bounds, then takes off their left edge, since contents may begin left or
  // right of zero. With content width 1024, bounds 2048 wide from -20 and scale 0.5, x is 0 + 10,
  // which puts the left edge at 0.
  picture->x = (cw - b.width() * scale) / 2 - b.xMin * scale;
}

// Leaves the assembled picture on view for kBreakMs before the pieces fly. It uses the solution
// group without a check, which holds because a descriptor lacking a solution is rejected when
// read.
void PictureBoard::scatter() {
  picture->toFront(solution.get());
  engine::later(kBreakMs, [this] {
    play("break");
    solution->isVisible = false;
    for (Piece& piece : pieces_) {
      piece.live = true;
      engine::tweens().to(piece.group, {.props = {{Prop::X, piece.start.x}, {Prop::Y, piece.start.y}},
                                        .time = kFlightMs,
                                        .transition = "outQuart",
                                        .owner = token()});
    }
  }, token());
}

// Handles one piece's drag. Began records the origin, Moved places the piece relative to it, and
// Ended or Cancelled closes the drag; hasBegan makes the later phases do nothing unless the drag
// started here. The focus taken in Began is given back on each way out: release, cancel or snap.
bool PictureBoard::onPieceTouch(size_t index, engine::TouchEvent& e) {
  Piece& piece = pieces_[index];
  // Before its flight, or home for good, a piece lets the touch through.
  if (!piece.live || piece.snapped) return false;
  auto& input = engine::App::current().service<engine::Input>();
  engine::Group& g = *piece.group;
  switch (e.phase) {
    case engine::TouchPhase::Began:
      engine::tweens().cancel(g);  // caught in flight or springing back: it stops there
      picture->toFront(&g);
      // The mark stays fixed for the whole drag. Moved adds the finger's total travel to it, so
      // rounding or skipped events don't build up.
      piece.mark = {g.x, g.y};
      piece.hasBegan = true;
      input.setFocus(&g, e.id);
      break;
    case engine::TouchPhase::Moved:
      if (!piece.hasBegan) break;
      // At the picture's scales (about 0.3) this nearly undoes the scale: the piece keeps
      // up with the finger.
      g.x = piece.mark.x + (e.x - e.xStart) * (3.5 - picture->xScale);
      // At a scale of 0.3 a finger travel of 10 becomes 10 * 3.2 = 32 picture units, seen as 9.6
      // on screen.
      g.y = piece.mark.y + (e.y - e.yStart) * (3.5 - picture->yScale);
      // A piece snaps while it is still being dragged, without waiting for the release. snap()
      // sets `snapped`, so the Ended that follows is turned away at the top and can't send the
      // piece back.
      if (snapsIn({g.x, g.y}, piece.end)) snap(piece, e);
      break;
    case engine::TouchPhase::Ended: {
      if (!piece.hasBegan) break;
      // The drop point, the start place and the difficulty decide the outcome; Stay leaves the
      // piece where it was let go, ready for another drag.
      switch (releaseOf({g.x, g.y}, piece.start, globals().dificulty)) {
        case Release::Stay:
          break;
        case Release::SilentReturn:
          g.x = piece.start.x, g.y = piece.start.y;
          piece.shadow->isVisible = true;
          break;
        case Release::WrongReturn:
          play("wrong");
          // The piece stays live on its way back, so it can be caught again; Began cancels this
          // tween first, or it would fight the finger.
          engine::tweens().to(piece.group, {.props = {{Prop::X, piece.start.x}, {Prop::Y, piece.start.y}},
                                            .time = kReturnMs,
                                            .transition = "outElastic",
                                            .owner = token()});
          break;
      }
      input.clearFocus(e.id);
      piece.hasBegan = false;
      break;
    }
    case engine::TouchPhase::Cancelled:
      // A cancelled drag leaves the piece where it is; the next touch starts afresh.
      if (piece.hasBegan) input.clearFocus(e.id);
      piece.hasBegan = false;
      break;
  }
  return true;
}

// Fixes the piece exactly on its slot, since the drag only brought it near, and closes the drag
// itself because no later phase will reach it.
void PictureBoard::snap(Piece& piece, const engine::TouchEvent& e) {
  play("click");
  piece.group->x = piece.end.x, piece.group->y = piece.end.y;
  piece.snapped = true;
  piece.hasBegan = false;
  piece.shadow->isVisible = false;
  showerStars({e.x, e.y});
  --remaining_;
  engine::App::current().service<engine::Input>().clearFocus(e.id);
  if (remaining_ == 0 && !finished_) {
    // Set before the signal goes out, so a handler that asks finished() already gets true, and the
    // completion can't be announced twice.
    finished_ = true;
    onPuzzleComplete.emit();
  }
}

void PictureBoard::showerStars(engine::Point at) {
  auto shower = engine::Group::construct(this);
  shower->name = "star shower";
  // The touch is in content coordinates, while the stars are placed in a group inside the board,
  // so the point is converted once and reused by every burst.
  const engine::Point local = contentToLocal(at.x, at.y);
  auto stars = ParticleEmitter::createEmitter(ParticleEmitter::Kind::Star, {.radiusRange = 60,
                                                                           .thickness = 1,
                                                                           .particleDuration = 800,
                                                                           .initAlpha = 1,
                                                                           .endAlpha = 0.3,
                                                                           .particleImage = kStarImage,
                                                                           .particleImageWidth = 8,
                                                                           .particleImageHeight = 8});
  stars->setColor(-1);
  // The timers hold a raw pointer and run under the shower's own token, so they end with the group
  // they draw into.
  engine::Group* into = shower.get();
  // Ten bursts of three make 30 stars in about 100 ms. The removal below comes at 10 * 10 + 1000 =
  // 1100 ms, after the last stars' 800 ms flight.
  engine::timers().every(kStarBurstGapMs, kStarBursts, [stars, into, local](const engine::TimerTick&) {
    for (int i = 0; i < kStarsPerBurst; ++i) stars->emit(into, local.x, local.y);
  }, shower->token());
  // Each star goes when its flight ends; the empty group goes after the last.
  engine::later(kStarBursts * kStarBurstGapMs + 1000, [into] { into->removeSelf(); }, shower->token());
}

// Gathers the outline and every piece group as the things to fade, and leaves the timing to
// revealSolution() under the board's token.
void PictureBoard::showSolution() {
  std::vector<engine::ObjectPtr> fading{outline};
  for (auto& piece : pieces_) fading.push_back(piece.group);
  revealSolution(*picture, solution, std::move(fading), token());
}

// Blocks input for 1500 ms and starts the name sound 500 ms in, together with the rig's animation
// or, for a plain image, the shake. The sound is prepared under "object_name" just before it is
// played by that name.
void PictureBoard::say_my_name() {
  auto& g = globals();
  g.Overlay->overlayAndWait(kNameBlockMs, {}, false, token());
  g.sound_controls->decrease_music();  // and left low, as the puzzle screen's owner wants
  engine::later(kNameSoundMs, [this] {
    auto& sound = *globals().sound_controls;
    sound.prepare_effect({{"object_name", dinoSoundPath(get_dino_sound())}});
    sound.play_effect("object_name");
    if (solutionRig)
      solutionRig->playAnimation();
    else
      shake();
  }, token());
}

void PictureBoard::shake() {
  if (!solutionImage || shaking_) return;
  // The flag covers both halves of the pulse, about 400 ms. A second call in between would read
  // the enlarged scale as the resting one and leave the image too big.
  shaking_ = true;
  const double sx = solutionImage->xScale, sy = solutionImage->yScale;
  engine::tweens().to(solutionImage, {.props = {{Prop::XScale, 1.1 * sx}, {Prop::YScale, 1.1 * sy}},
                                      .time = kPulseMs,
                                      .onComplete =
                                          [this, sx, sy](engine::DisplayObject& o) {
                                            // The return goes to the captured sx and sy, not to 1,
                                            // because the image's own scale need not be 1.
                                            engine::tweens().to(o, {.props = {{Prop::XScale, sx}, {Prop::YScale, sy}},
                                                                    .time = kPulseMs,
                                                                    .onComplete = [this](engine::DisplayObject&) {
                                                                      shaking_ = false;
                                                                    },
                                                                    .owner = token()});
                                          },
                                      .owner = token()});
}

void PictureBoard::onResume() {
  // Android may drop the textures of a suspended app: the wood images are made again.
  auto& g = globals();
  // The wood is remade only off Apple devices, on the "hard" difficulty and while the puzzle is
  // unfinished.
  if (g.device.isApple || g.dificulty != "hard" || finished_) return;
  for (Piece& piece : pieces_) {
    // The position is looked up, not assumed, and the new image goes in at that index, so it stays
    // above the shadow. The old one is removed only after the new one exists.
    const int at = piece.group->indexOf(piece.color.get());
    if (at < 0) continue;
    auto fresh = makeWood(piece, size_t(at));
    if (!fresh) continue;  // the old one stays
    piece.color->removeSelf();
    piece.color = fresh;
  }
}

void PictureBoard::clean() {
  if (resumeListener_) engine::App::current().service<engine::Input>().removeListener(resumeListener_);
  // Zeroing the handle makes a repeated call skip the removal.
  resumeListener_ = 0;
  if (solutionRig) solutionRig->clean();
}

}  // namespace game
