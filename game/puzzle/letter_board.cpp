/*
 * Builds a letter as an outline, a whole image and separate pieces, then runs the puzzle as a
 * chain of tweens and touches. construct calls build and then intro, whose flying copy of the
 * letter ends in scatter; scatter sends the pieces to their columns, and a piece accepts touches
 * only once landed. onPieceTouch counts snapped pieces down in remaining_ and fires
 * onPuzzleComplete at zero. The solution, name pulse and dance wait for their public calls.
 * Pieces, outline and whole_ use letterGroup_'s own units, while the book, flying letter and face
 * sit beside it in content units, so the letter can fade without them.
 */
#include "game/puzzle/letter_board.h"

#include <cstdlib>

#include "engine/core/color.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/store/data_units.h"
#include "engine/store/folders.h"
#include "game/kit/characters/book.h"
#include "game/kit/characters/face.h"
#include "game/kit/characters/letter_face.h"
#include "game/puzzle/recessed_outline.h"
#include "game/services/settings.h"
#include "game/services/theme_paths.h"

namespace game {

using engine::Prop;

std::shared_ptr<LetterBoard> LetterBoard::construct(engine::App& app, engine::Group& parent, const std::string& letterId,
                                                    const LetterColorSet& color, BoardHooks hooks) {
  // Read first, so a letter without a descriptor leaves the parent untouched.
  auto d = loadDescriptor(app.service<engine::DataUnits>(), letterId);
  if (!d) return nullptr;  // the descriptor's read logged why
  auto board = std::make_shared<LetterBoard>(app, std::move(hooks));
  board->group_ = engine::Group::construct(&parent);
  board->group_->name = "letter board";
  board->build(letterId, *d, color);
  board->intro(letterId, *d, color);
  return board;
}

void LetterBoard::after(double ms, std::function<void()> then) {
  // A wait is an empty tween on the board: it dies with the board and with its owner.
  engine::TweenParams wait;
  // With no properties and no running time the tween changes nothing, and its delay is the whole
  // wait: after(1500, f) calls f once, 1500 ms on.
  wait.time = 0;
  wait.delay = ms;
  wait.owner = hooks_.owner;
  wait.onComplete = [then = std::move(then)](engine::DisplayObject&) { then(); };
  engine::tweens().to(group_, std::move(wait));
}

void LetterBoard::build(const std::string& letterId, const PuzzleDescriptor& d, const LetterColorSet& color) {
  descriptor_ = d;
  content_ = {app_.config().contentWidth, app_.config().contentHeight};
  const std::string folder = puzzleFolder(letterId);
  const std::string silhouette = folder + "shadow.png";

  letterGroup_ = engine::Group::construct(group_.get());
  letterGroup_->name = "letter";

  // The outline: a slot pressed into the ground.
  outline_ = recessedOutline(letterGroup_.get(), silhouette, d.shadow.w, d.shadow.h, 5).group;
  outline_->isVisible = false;

  // The whole letter fits the outline group's box, whatever the descriptor's own entry says.
  const Size outline = outlineSize(d);
  whole_ = topLeftImage(letterGroup_.get(), silhouette, outline.w, outline.h);
  whole_->name = "whole letter";
  // A colour string that does not parse falls back to the default Color; the pieces below do the
  // same.
  whole_->fill = engine::colorFromHex(color.base).value_or(engine::Color{});
  whole_->isVisible = false;
  // Taken before anything has scaled the image. Reading the pose later, in the middle of a pulse,
  // would make the swollen size the new rest.
  wholeRest_ = {whole_->x, whole_->y, whole_->xScale, whole_->yScale};

  for (size_t i = 0; i < d.pieces.size(); ++i) {
    const PuzzleEntry& entry = d.pieces[i];
    Piece piece;
    piece.group = engine::Group::construct(letterGroup_.get());
    piece.group->name = "piece " + entry.name;
    auto shadow = topLeftImage(piece.group.get(), folder + entry.name + ".png", entry.w, entry.h);
    shadow->fill = {0, 0, 0, 1};
    shadow->blendMode = engine::BlendMode::Multiply;
    shadow->setAlpha(0.2);
    shadow->x = kPieceShadowOffset.x;
    shadow->y = kPieceShadowOffset.y;
    auto image = topLeftImage(piece.group.get(), folder + entry.name + ".png", entry.w, entry.h);
    image->fill = engine::colorFromHex(color.base).value_or(engine::Color{});
    piece.shadow = shadow;
    // Both places begin at the slot. scatter replaces start with the column place once the piece
    // lands, while end stays fixed as the snap target.
    piece.end = piece.start = slotOf(d, entry);
    piece.group->x = piece.end.x;
    piece.group->y = piece.end.y;
    piece.group->isVisible = false;
    pieces_.push_back(piece);
  }
  remaining_ = int(pieces_.size());
  // scatter reads columns_ by piece index, so it needs a place for each piece, in the same order.
  columns_ = columnPlaces(d, content_.h);
  letterGroup_->xScale = letterGroup_->yScale = kLetterScale;
  const engine::Point at = letterGroupPlace(d, content_);
  letterGroup_->x = at.x;
  letterGroup_->y = at.y;

  // The face: the letter drawn at twice its size and scaled back, so it covers the letter.
  auto faceGroup = Face::construct(letterFaceConfig(hooks_.preferences, engine::resourceDir(), letterId),
                                   {.path = silhouette,
                                    .w = d.shadow.w,
                                    .h = d.shadow.h,
                                    .color = color.base,
                                    .dark1 = color.dark1,
                                    .dark2 = color.dark1});
  // The face goes into group_, not letterGroup_, because startAnimation fades the letter group
  // away while the face must stay visible.
  group_->insert(faceGroup);
  const engine::Point centre = faceCentre(d, content_);
  // One face is held twice: face_ is what startDance receives, and cartoon_ is the handle on which
  // dance calls animate.
  face_->face = faceGroup;
  cartoon_ = faceGroup;
  // The place and scale given to the group are also stored in face_, so the dance gets the resting
  // pose along with the object.
  face_->ox = faceGroup->x = centre.x;
  face_->oy = faceGroup->y = centre.y;
  face_->os = kFaceScale;
  faceGroup->xScale = faceGroup->yScale = kFaceScale;
  faceGroup->isVisible = false;

  // Indexes are captured here, and pieces_ must not be reordered or shortened afterwards.
  for (size_t i = 0; i < pieces_.size(); ++i)
    pieces_[i].group->addTouchListener([this, i](engine::TouchEvent& e) { return onPieceTouch(i, e); }, hooks_.owner);
}

void LetterBoard::intro(const std::string& letterId, const PuzzleDescriptor& d, const LetterColorSet& color) {
  // The book pops up at 800 ms and takes 1200 ms; then it throws the letter in.
  auto& tweens = engine::tweens();
  const std::string silhouette = letterSilhouette(letterId);
  // The book does not exist until the first wait ends. Both callbacks copy the outer pointer, so
  // the second sees what the first stored in it.
  auto book = std::make_shared<std::shared_ptr<Book>>();
  after(800, [this, book] {
    *book = Book::construct();
    group_->insert(*book);
    (*book)->x = 0.15 * content_.w;
    (*book)->y = content_.h;
    (*book)->show();
  });
  // Runs at 2000 ms. The descriptor and colour are captured by value because construct's
  // descriptor is gone by then.
  after(800 + Book::kShowMs, [this, &tweens, silhouette, d, color, book] {
    auto flying = engine::Image::construct(group_.get(), silhouette, d.shadow.w, d.shadow.h);
    flying->name = "flying letter";
    flying->anchorX = flying->anchorY = 0.5;
    flying->fill = engine::colorFromHex(color.base).value_or(engine::Color{});
    // Starts at the book's x, 100 units above the bottom edge, small and upside down.
    flying->x = 0.15 * content_.w;
    flying->y = content_.h - 100;
    flying->xScale = flying->yScale = 0.45;
    flying->rotation = -180;
    const engine::Point centre = faceCentre(d, content_);
    engine::ObjectPtr handle = flying;
    // Times count from the throw: the flight runs from 200 to 1700 ms. On landing, scatter shows
    // the whole letter and the flying copy fades over it for 500 ms before removing itself, which
    // hides the swap.
    tweens.to(flying, {.props = {{Prop::Rotation, 0}, {Prop::X, centre.x}, {Prop::Y, centre.y}},
                       .time = 1500,
                       .delay = 200,
                       .transition = "outExpo",
                       .onStart =
                           [this, book](engine::DisplayObject&) {
                             if (*book) (*book)->spawn();
                             play("boink");
                           },
                       .onComplete =
                           [this, &tweens](engine::DisplayObject& o) {
                             scatter();
                             tweens.to(o, {.props = {{Prop::Alpha, 0}},
                                           .time = 500,
                                           .onComplete = [](engine::DisplayObject& gone) { gone.removeSelf(); },
                                           .owner = hooks_.owner});
                           },
                       .owner = hooks_.owner});
    // Scale has a tween of its own because its easing and delay differ from the flight's. It ends
    // at 1800 ms, at the scale of letterGroup_, so the copy matches the letter it hands over to.
    tweens.to(flying, {.props = {{Prop::XScale, kLetterScale}, {Prop::YScale, kLetterScale}},
                       .time = 1500,
                       .delay = 300,
                       .transition = "outElastic",
                       .owner = hooks_.owner});
    if (!*book) return;
    group_->toFront(book->get());  // the letter leaves from behind the book
    // The book sinks 2300 ms after the throw, 600 ms after the letter lands, and is then removed.
    tweens.to(*book, {.props = {{Prop::Y, (*book)->y + 200}},
                      .time = 500,
                      .delay = 2300,
                      .transition = "inBack",
                      .onStart = [this](engine::DisplayObject&) { play("Hide"); },
                      .onComplete = [](engine::DisplayObject& gone) { gone.removeSelf(); },
                      .owner = hooks_.owner});
  });
}

// Holds the whole letter for 1500 ms, then swaps it for the outline and the pieces, which start in
// their slots and so look like the letter breaking up.
void LetterBoard::scatter() {
  whole_->isVisible = true;
  whole_->setAlpha(1);
  letterGroup_->toFront(whole_.get());
  after(1500, [this] {
    play("break");
    whole_->isVisible = false;
    outline_->isVisible = true;
    auto& tweens = engine::tweens();
    for (size_t i = 0; i < pieces_.size(); ++i) {
      Piece& piece = pieces_[i];
      piece.group->isVisible = true;
      tweens.to(piece.group, {.props = {{Prop::X, columns_[i].x}, {Prop::Y, columns_[i].y}},
                              .time = 750,
                              .transition = "outExpo",
                              .onComplete =
                                  [this, i](engine::DisplayObject& o) {
                                    // The return place is where the tween really ended. Only
                                    // landed opens the piece to touches, so no drag can begin
                                    // before start is set.
                                    pieces_[i].start = {o.x, o.y};
                                    pieces_[i].landed = true;
                                  },
                              .owner = hooks_.owner});
    }
  });
}

bool LetterBoard::onPieceTouch(size_t index, const engine::TouchEvent& e) {
  Piece& piece = pieces_[index];
  // A piece still flying in, or home for good, lets the touch through to what lies below.
  if (!piece.landed || piece.snapped) return false;
  auto& input = app_.service<engine::Input>();
  auto& tweens = engine::tweens();
  engine::Group& g = *piece.group;
  switch (e.phase) {
    case engine::TouchPhase::Began:
      tweens.cancel(g);  // a piece springing back can be caught
      letterGroup_->toFront(&g);
      // Drag positions are this mark plus the finger's travel: a mark of 100, 50 and a travel of
      // 20, -5 give 120, 45.
      piece.mark = {g.x, g.y};
      piece.dragging = true;
      input.setFocus(&g, e.id);
      break;
    case engine::TouchPhase::Moved: {
      if (!piece.dragging) break;
      // Finger movement in content units applied as letter units: the piece trails at 0.85.
      g.x = piece.mark.x + (e.x - e.xStart);
      g.y = piece.mark.y + (e.y - e.yStart);
      // Tested on every move, so a piece snaps under the finger without waiting for release.
      if (!snapsIn({g.x, g.y}, piece.end)) break;
      play("click");
      // Closes the small gap that the snap test allows, so the piece sits exactly in its slot.
      g.x = piece.end.x;
      g.y = piece.end.y;
      // From here the guard at the top turns this piece's events away, so it is counted once and
      // remaining_ cannot pass zero.
      piece.snapped = true;
      piece.dragging = false;
      piece.shadow->isVisible = false;
      if (hooks_.starsAt) hooks_.starsAt({e.x, e.y});
      --remaining_;
      // Focus has to be given up here: the Ended that follows meets the guard for snapped pieces
      // and never reaches the release branch.
      input.clearFocus(e.id);
      // All piece state is settled before the callback runs, and completed_ keeps it to a single
      // call.
      if (remaining_ == 0 && !completed_) {
        completed_ = true;
        if (onPuzzleComplete) onPuzzleComplete();
      }
      break;
    }
    case engine::TouchPhase::Ended: {
      if (!piece.dragging) break;
      // Read at each release, so a changed level applies to the next drop; without the hook it is
      // "easy".
      const std::string level = hooks_.dificulty ? hooks_.dificulty() : "easy";
      switch (releaseOf({g.x, g.y}, piece.start, level)) {
        // The piece stays where it was dropped, and start is unchanged, so a later release is
        // still judged against its column place.
        case Release::Stay:
          break;
        // Jumps back at once, with no sound or tween.
        case Release::SilentReturn:
          g.x = piece.start.x;
          g.y = piece.start.y;
          piece.shadow->isVisible = true;
          break;
        // Springs back over 750 ms. landed stays true, so the piece can be caught on the way.
        case Release::WrongReturn:
          play("wrong");
          tweens.to(piece.group, {.props = {{Prop::X, piece.start.x}, {Prop::Y, piece.start.y}},
                                  .time = 750,
                                  .transition = "outElastic",
                                  .owner = hooks_.owner});
          break;
      }
      input.clearFocus(e.id);
      piece.dragging = false;
      break;
    }
    case engine::TouchPhase::Cancelled:
      // A cancelled drag stays where it is; the next touch starts a fresh one.
      piece.dragging = false;
      break;
  }
  return true;
}

// The whole letter fades in over the pieces for 250 ms, and only then do the pieces and outline
// fade out, so the letter never looks empty. The change takes 500 ms.
void LetterBoard::showSolution() {
  auto& tweens = engine::tweens();
  letterGroup_->toFront(whole_.get());
  whole_->isVisible = true;
  whole_->setAlpha(0);
  tweens.to(whole_, {.props = {{Prop::Alpha, 1}}, .time = 250, .transition = "outQuart", .owner = hooks_.owner});
  for (auto& piece : pieces_)
    tweens.to(piece.group, {.props = {{Prop::Alpha, 0}}, .time = 250, .delay = 250, .transition = "outQuart",
                            .owner = hooks_.owner});
  tweens.to(outline_, {.props = {{Prop::Alpha, 0}}, .time = 250, .delay = 250, .transition = "outQuart",
                       .owner = hooks_.owner});
}

void LetterBoard::say_my_name() {
  if (hooks_.pronounce) hooks_.pronounce();
  auto& tweens = engine::tweens();
  // Always from the rest pose: a tap mid-pulse starts it again rather than growing on.
  tweens.cancel(pulse_);
  const Pose rest = wholeRest_;
  whole_->x = rest.x, whole_->y = rest.y;
  whole_->xScale = rest.xScale, whole_->yScale = rest.yScale;
  // For a width of 200, a rest scale of 1 and x at 10, growth to 1.2 adds 40 units, so x moves to
  // -10 and the centre stays at 110.
  const double w = whole_->width(), h = whole_->height();
  // Grows about its centre: a top-left anchored image moves back by half its growth.
  pulse_ = tweens.to(whole_, {.props = {{Prop::XScale, 1.2 * rest.xScale}, {Prop::YScale, 1.2 * rest.yScale},
                                        {Prop::X, rest.x - 0.1 * w * rest.xScale},
                                        {Prop::Y, rest.y - 0.1 * h * rest.yScale}},
                              .time = 450,
                              .transition = "outQuint",
                              .onComplete =
                                  [this, rest](engine::DisplayObject&) {
                                    // pulse_ now names the shrinking tween, so a tap during the
                                    // second half cancels the one that is running.
                                    pulse_ = engine::tweens().to(
                                        whole_, {.props = {{Prop::XScale, rest.xScale}, {Prop::YScale, rest.yScale},
                                                           {Prop::X, rest.x}, {Prop::Y, rest.y}},
                                                 .time = 450,
                                                 .transition = "outQuint",
                                                 .owner = hooks_.owner});
                                  },
                              .owner = hooks_.owner});
}

// Brings the face in over the letter after a second's delay, and fades the letter only once the
// face is opaque. The dance begins when that fade ends, about 1750 ms after the call.
void LetterBoard::startAnimation() {
  auto& tweens = engine::tweens();
  auto faceGroup = face_->face;
  faceGroup->isVisible = true;
  faceGroup->setAlpha(0);
  tweens.to(faceGroup, {.props = {{Prop::Alpha, 1}},
                        .time = 500,
                        .delay = 1000,
                        .transition = "outExpo",
                        .onComplete =
                            [this](engine::DisplayObject&) {
                              engine::tweens().to(
                                  letterGroup_, {.props = {{Prop::Alpha, 0}},
                                                 .time = 250,
                                                 .onComplete = [this](engine::DisplayObject&) { dance(); },
                                                 .owner = hooks_.owner});
                            },
                        .owner = hooks_.owner});
}

void LetterBoard::dance() {
  // Without a hook the first celebration is used, so that list must not be empty.
  const Dance chosen = hooks_.drawDance ? hooks_.drawDance() : celebrations().front();
  if (cartoon_) cartoon_->animate();
  startDance(engine::tweens(), face_, chosen, 2000,
             {.playEffect = [this](std::string_view name) { play(std::string(name)); },
              .onAnimationFinished =
                  [this] {
                    auto& tweens = engine::tweens();
                    // Undoes startAnimation in reverse: the letter returns beneath the face first,
                    // then the face fades, so one of them is always showing.
                    tweens.to(letterGroup_, {.props = {{Prop::Alpha, 1}},
                                             .time = 500,
                                             .delay = 1000,
                                             .transition = "outExpo",
                                             .onComplete =
                                                 [this](engine::DisplayObject&) {
                                                   // The face ends transparent, not hidden.
                                                   // startAnimation sets its alpha to 0 again, so the
                                                   // sequence can be repeated.
                                                   engine::tweens().to(
                                                       face_->face, {.props = {{Prop::Alpha, 0}},
                                                                     .time = 250,
                                                                     .owner = hooks_.owner});
                                                 },
                                             .owner = hooks_.owner});
                  },
              .owner = hooks_.owner});
}

}  // namespace game
