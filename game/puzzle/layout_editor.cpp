/*
 * Loads one fixed puzzle, turns each descriptor entry into display groups on a scaled board, and
 * writes dragged positions back out as descriptor text. construct reads the descriptor before
 * build makes the scene; build then calls intro, whose timer marks the pieces live, and until then
 * onPieceTouch swallows their touches. layoutLines reads the groups' current positions, so it
 * prints whatever the last tween or drag left. The solution, outline and solutionImage made by
 * build are shared later by the reveal, the name pulse and the name label. Timers, tweens and
 * listeners carry the editor's token, which ties their lifetime to it.
 */
#include "game/puzzle/layout_editor.h"

#include <charconv>
#include <cmath>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/store/data_units.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "game/kit/screen_area.h"
#include "game/puzzle/board_layout.h"
#include "game/puzzle/recessed_outline.h"
#include "game/puzzle/solution_reveal.h"
#include "game/services/globals.h"

namespace game {

namespace {

using engine::Prop;

}  // namespace

std::string layoutNumber(double value) {
  // Whole values print without decimals: 377.0 gives "377", and -0.0 gives "0". The 1e15 limit
  // keeps the cast inside the range of long long; larger values and infinity go to to_chars
  // instead.
  if (value == std::trunc(value) && std::abs(value) < 1e15) return std::to_string((long long)value);
  char text[32];
  // to_chars writes no terminating zero, so the string is built from the range up to `end`. The
  // shortest form of a double fits in 32 characters.
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

std::shared_ptr<LayoutEditor> LayoutEditor::construct(engine::Group& parent, const std::string&) {
  auto d = loadPictureDescriptor(globals().app.service<engine::DataUnits>(), kPuzzleId);
  if (!d) return nullptr;  // the read said why
  auto editor = engine::makeIn<LayoutEditor>(&parent);
  editor->name = "layout editor";
  // build walks descriptor_, so it must be filled first. An unreadable descriptor returns before
  // this point and adds nothing to the parent.
  editor->descriptor_ = std::move(*d);
  editor->build();
  return editor;
}

void LayoutEditor::build() {
  board = engine::Group::construct(this);
  board->name = "board";
  auto extent = engine::RectShape::construct(board.get(), 0, 0, kBoardWidth, kBoardHeight);
  extent->anchorX = extent->anchorY = 0;
  extent->isVisible = false;

  for (const PictureEntry& item : descriptor_.entries) {
    const PuzzleEntry& e = item.entry;
    switch (item.role) {
      case PictureRole::Outline:
        outline = recessedOutline(board.get(), item.image, e.w, e.h, 10).group;
        outline->x = e.x, outline->y = e.y;
        break;
      case PictureRole::Solution:
        solution = engine::Group::construct(board.get());
        solution->name = "solution";
        solutionImage = engine::Image::construct(solution.get(), item.image, e.w, e.h);
        solutionImage->anchorX = solutionImage->anchorY = 0.5;
        // The image is centred on its group, so the group sits at the entry's middle: x 100 with w
        // 200 puts it at 200, and the picture spans 100 to 300. That lets pulse scale the image
        // without shifting it.
        solution->x = e.x + e.w / 2, solution->y = e.y + e.h / 2;
        solution->isVisible = false;
        break;
      case PictureRole::Piece: {
        Piece piece;
        piece.name = e.name;
        piece.group = engine::Group::construct(board.get());
        piece.group->name = "piece " + e.name;
        auto shadow = topLeftImage(piece.group.get(), item.image, e.w, e.h);
        shadow->fill = {0, 0, 0, 1};
        shadow->blendMode = engine::BlendMode::Multiply;
        shadow->setAlpha(0.2);
        shadow->x = kPieceShadowOffset.x, shadow->y = kPieceShadowOffset.y;
        topLeftImage(piece.group.get(), item.image, e.w, e.h);
        piece.group->x = e.x, piece.group->y = e.y;
        // An entry with no start of its own starts at its x, y, so the intro tween leaves it where
        // build put it.
        piece.start = e.start.value_or(engine::Point{e.x, e.y});
        // The loaded text is kept beside the parsed point so that layoutLines can write it back
        // character for character.
        piece.startXText = e.text.sx.value_or(e.text.x);
        piece.startYText = e.text.sy.value_or(e.text.y);
        // The listener holds an index, not a reference, because pieces_ may move its elements as
        // it grows. The size before push_back is the slot this piece will get.
        const size_t index = pieces_.size();
        piece.group->addTouchListener([this, index](engine::TouchEvent& t) { return onPieceTouch(index, t); },
                                      token());
        pieces_.push_back(piece);
        break;
      }
    }
  }
  // Needs the solution group and the pieces, so it follows the loop. It works in board units and
  // is unaffected by the scaling below.
  intro();

  // The board's height fills the visible screen's; wide screens take it 1.1 larger.
  const engine::Rect area = actualContent();
  const engine::Rect b = board->localBounds();
  // With bounds 1536 high and a visible height of 768 the scale is 0.5, or 0.55 on wide screens.
  double scale = area.height() / b.height();
  if (globals().aspect == "wi") scale *= 1.1;
  board->xScale = board->yScale = scale;
  // Centres the board across and aligns its top. Subtracting the scaled minimum puts the edge of
  // the bounds, not the board's origin, at the wanted place. On wide screens the extra tenth of
  // the height hangs below the bottom edge.
  board->x = area.xMin + (area.width() - b.width() * scale) / 2 - b.xMin * scale;
  board->y = area.yMin - b.yMin * scale;

  // A child of the editor, not of the board, so the board's scale does not alter its 50 unit size.
  auto square = engine::RectShape::construct(this, area.xMax - kPrintSquare, area.yMax - kPrintSquare, kPrintSquare,
                                             kPrintSquare);
  square->anchorX = square->anchorY = 0;
  square->name = "print square";
  square->addTouchListener([this](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) printLayout();
    return true;
  }, token());
  printSquare = square;
}

// Shows the finished picture alone for 1200 ms, then swaps it for the pieces, which fly from their
// x, y to their start places.
void LayoutEditor::intro() {
  solution->isVisible = true;
  board->toFront(solution.get());
  for (auto& piece : pieces_) piece.group->isVisible = false;
  engine::later(1200, [this] {
    globals().sound_controls->play_effect("break");
    solution->isVisible = false;
    for (Piece& piece : pieces_) {
      piece.group->isVisible = true;
      piece.live = true;
      engine::tweens().to(piece.group, {.props = {{Prop::X, piece.start.x}, {Prop::Y, piece.start.y}},
                                        .time = 750,
                                        .transition = "outQuart",
                                        .owner = token()});
    }
  }, token());
}

bool LayoutEditor::onPieceTouch(size_t index, engine::TouchEvent& e) {
  Piece& piece = pieces_[index];
  if (!piece.live) return true;
  auto& input = engine::App::current().service<engine::Input>();
  engine::Group& g = *piece.group;
  switch (e.phase) {
    case engine::TouchPhase::Began:
      engine::tweens().cancel(g);  // grabbing a piece in flight stops it there
      board->toFront(&g);
      // Moves are computed from this mark and the finger's total travel, so errors do not build up
      // from event to event.
      piece.mark = {g.x, g.y};
      piece.hasBegan = true;
      input.setFocus(&g, e.id);
      break;
    case engine::TouchPhase::Moved:
      // Skips a drag this piece never saw begin, such as a touch that went down before the pieces
      // became live.
      if (!piece.hasBegan) break;
      // The factor falls as the board's scale rises: at scale 0.5 it is 3, so 10 units of finger
      // travel move the piece 30 board units.
      g.x = piece.mark.x + (e.x - e.xStart) * (3.5 - board->xScale);
      g.y = piece.mark.y + (e.y - e.yStart) * (3.5 - board->yScale);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      // The piece stays where the finger left it, also when the system cancels the touch.
      if (piece.hasBegan) input.clearFocus(e.id);
      piece.hasBegan = false;
      break;
  }
  return true;
}

std::vector<std::string> LayoutEditor::layoutLines() const {
  std::vector<std::string> lines;
  for (const Piece& piece : pieces_) {
    // Positions are rounded but sizes are not: a piece left at 376.6, 217.2 prints sx 377 and sy
    // 217.
    const engine::Group& g = *piece.group;
    // The group's size takes in the drop shadow: the image's plus 5 and 6.
    lines.push_back("conf[#conf+1]={ name=\"" + piece.name + "\", sx=\"" + layoutNumber(std::round(g.x)) +
                    "\", sy=\"" + layoutNumber(std::round(g.y)) + "\", x=\"" + piece.startXText + "\", y=\"" +
                    piece.startYText + "\", w=\"" + layoutNumber(g.width()) + "\", h=\"" + layoutNumber(g.height()) +
                    "\" }");
  }
  return lines;
}

void LayoutEditor::printLayout() const {
  // One console line a piece, ready to paste into a descriptor.
  for (const auto& line : layoutLines()) engine::logLine(line);
}

void LayoutEditor::showSolution() {
  std::vector<engine::ObjectPtr> fading{outline};
  // Everything on the board that would cover or surround the solution is handed over to fade, the
  // outline first.
  for (auto& piece : pieces_) fading.push_back(piece.group);
  revealSolution(*board, solution, std::move(fading), token());
}

void LayoutEditor::say_my_name() {
  auto& g = globals();
  g.Overlay->overlayAndWait(1500, {}, false, token());
  g.sound_controls->decrease_music();
  // Speech, pulse and label start together half a second after the overlay and the lowered music.
  // The language is read when the timer fires, not when the call is made.
  engine::later(500, [this] {
    auto& g = globals();
    auto& sound = *g.sound_controls;
    const std::string id = kPuzzleId;
    const std::string name = speechPathFor(g.language) + id + ".mp3";
    const std::string item = themePath("sounds/Sounds/" + id + ".mp3");
    // The item's own sound is optional: with its file present it follows the spoken name in one
    // sequence, otherwise the name plays alone.
    if (engine::fileExists(engine::pathFor(item))) {
      sound.prepare_effect({{"object_name", name}, {"object_sound", item}});
      sound.play_effectseq({"object_name", "object_sound"});
    } else {
      sound.prepare_effect({{"object_name", name}});
      sound.play_effect("object_name");
    }
    pulse();
    // The label is built once. If no letter was found, nameLabel stays null and the next call
    // tries again.
    if (!nameLabel) showNameLabel();
  }, token());
}

void LayoutEditor::pulse() {
  // A call during a running pulse is dropped. The flag clears only when the second tween ends,
  // about 400 ms after the start.
  if (pulsing_) return;
  pulsing_ = true;
  engine::tweens().to(solutionImage, {.props = {{Prop::XScale, 1.1}, {Prop::YScale, 1.1}},
                                      .time = 200,
                                      .onComplete =
                                          [this](engine::DisplayObject& o) {
                                            engine::tweens().to(o, {.props = {{Prop::XScale, 1}, {Prop::YScale, 1}},
                                                                    .time = 200,
                                                                    .onComplete = [this](engine::DisplayObject&) {
                                                                      pulsing_ = false;
                                                                    },
                                                                    .owner = token()});
                                          },
                                      .owner = token()});
}

void LayoutEditor::showNameLabel() {
  auto& g = globals();
  auto letter = g.localization->get(kPuzzleId);
  if (!letter) {
    engine::logLine(std::string("layout editor: the alphabet has no letter at ") + kPuzzleId + "; no name label");
    return;
  }
  nameLabel = engine::Group::construct(this);
  nameLabel->name = "name label";
  // The same text is drawn twice: this translucent copy sits one unit up and left, behind the
  // black one.
  auto glow = engine::Text::construct(nameLabel.get(), {.text = *letter, .font = "Roboto-Bold.ttf", .fontSize = 40});
  glow->anchorX = glow->anchorY = 0.5;
  glow->x = glow->y = -1;
  glow->setAlpha(0.7);
  auto text = engine::Text::construct(nameLabel.get(), {.text = *letter, .font = "Roboto-Bold.ttf", .fontSize = 40});
  text->anchorX = text->anchorY = 0.5;
  text->fill = {0, 0, 0, 1};
  const engine::Rect outlineBox = outline->contentBounds();
  nameLabel->x = g.app.config().contentWidth / 2;
  // The label sits at the outline's bottom edge but no lower than 30 units above the visible
  // height: with a height of 768, an edge at 760 gives 738 and one at 600 stays 600.
  nameLabel->y = std::min(outlineBox.yMax, actualContent().height() - 30);
  nameLabel->xScale = nameLabel->yScale = 0.5;
  nameLabel->setAlpha(0);
  // Fade and growth are separate tweens because their times differ: the label is opaque after 500
  // ms while the elastic scaling runs on to 1500.
  engine::tweens().to(nameLabel, {.props = {{Prop::Alpha, 1}}, .time = 500, .owner = token()});
  engine::tweens().to(nameLabel, {.props = {{Prop::XScale, 1}, {Prop::YScale, 1}},
                                  .time = 1500,
                                  .transition = "outElastic",
                                  .owner = token()});
}

}  // namespace game
