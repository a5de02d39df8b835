#include "game/jigsaw/jigsaw_scene.h"

#include <cmath>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/display/snapshot.h"
#include "engine/gfx/screen.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "game/jigsaw/edge_stars.h"
#include "game/jigsaw/picture_list.h"
#include "game/jigsaw/puzzle_picture.h"
#include "game/kit/characters/mascot_celebration.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/button.h"
#include "game/services/globals.h"
#include "game/services/leave_game.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

using engine::Prop;
constexpr const char* kStar = "Assets/jigsaw/Common/star.png";
constexpr const char* kNextFrame = "Assets/Interface/slider-big-green.png";
constexpr int kStarTicks = 10, kStarsPerTick = 5;
constexpr double kStarTickMs = 10, kStarLifeMs = 800;
constexpr double kFadeDelayMs = 350, kFadeMs = 500, kTraySlideMs = 1000, kNextAtMs = 1500, kNextFadeMs = 300;
constexpr double kThumbWidth = 93, kThumbHeight = 70, kTrayStrip = 7;

engine::Input& input() { return engine::App::current().service<engine::Input>(); }

// Runs `then` when a touch on `object` ends; every phase is claimed.
void onRelease(engine::DisplayObject& object, std::function<void()> then, engine::OwnerToken owner) {
  object.addTouchListener(
      [then = std::move(then)](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) then();
        return true;
      },
      owner);
}

}  // namespace

void JigsawScene::create(engine::SceneEvent& e) {
  auto& g = globals();
  g.sound_controls->increase_music();
  const auto pictures = jigsawPictures();
  count_ = int(pictures.size());
  const auto* params = e.paramsAs<SceneParams>();
  index_ = params && params->selected_object_index ? *params->selected_object_index : 1;
  if (params && params->selected_object_data) {
    picture_ = *params->selected_object_data;
  } else if (const JigsawPicture* listed = listedPicture(pictures, index_)) {
    picture_ = *listed;
    index_ = int(listed - pictures.data()) + 1;
  } else {
    return;  // nothing to play: entering leads back to the chooser
  }
  area_ = actualContent();

  board_ = buildBoard(view(), picture_, area_);
  boardCorner_ = {board_.board->x, board_.board->y};
  piecesLeft_ = board_.grid.columns * board_.grid.rows;
  auto shuffled = board_.pieces;
  engine::rng().shuffle(shuffled);
  tray_ = PieceTray::construct(shuffled, area_.height());
  view().insert(tray_->group());
  tray_->group()->x = area_.xMax - PieceTray::kWidth;
  tray_->group()->y = area_.yMin;
  view().toFront(board_.piecesLayer.get());
  for (const auto& piece : board_.pieces) {
    std::weak_ptr<JigsawPiece> weak = piece;
    drags_[piece.get()].listener = piece->image->addTouchListener(
        [this, weak](engine::TouchEvent& t) {
          auto p = weak.lock();
          return p ? onPiece(p, t) : false;
        },
        token());
  }

  // Above the whole scene, so the balloons fall over everything.
  layer_ = CelebrationLayer::construct(view().parent() ? *view().parent() : view());
  const int index = index_;
  std::weak_ptr<CelebrationLayer> weakLayer = layer_;
  layer_->onFXEnded.connect(token(), [weakLayer, index] {
    if (auto l = weakLayer.lock()) l->show_next_screen(index);
  });

  auto back = Button::constructFromSheet({.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1});
  back->name = "back button";
  back->anchorX = back->anchorY = 0;
  back->x = area_.xMin + 10 + (IsiPhone(g) ? 20 : 0);
  back->y = area_.yMin + 10;
  onRelease(*back, [this] { backButtonReleased(); }, token());

  // What the completion shows is made now, while the scene is being built anyway: made in
  // the middle of the celebration, each cost a frame far over its time. The mascot waits
  // out of sight below the screen; the pictures are in no group yet.
  mascot_ = MascotCelebration::construct(&view(), "puzzle", g.sound_controls.get());
  mascot_->name = "mascot";
  finishedReady_ = FinishedPicture::construct(picture_, kBoardWidth, kBoardHeight);
  makeNextPicture();
}

void JigsawScene::entered(engine::SceneEvent&) {
  auto& g = globals();
  g.backbutton->push(
      [this] {
        if (!moving()) backToJigsawMenu();
      },
      token());
  systemListener_ = input().addSystemListener(
      [this](const engine::SystemEvent& e) {
        if (e.type == engine::SystemEventType::Resume) backToJigsawMenu();
      },
      token());
  g.ads->loadInterstitial();
  if (board_.pieces.empty()) backToJigsawMenu();
}

void JigsawScene::leaving(engine::SceneEvent&) {
  if (systemListener_) input().removeListener(systemListener_);
  systemListener_ = 0;
  for (const auto& piece : board_.pieces) {
    Drag& drag = drags_[piece.get()];
    if (drag.listener) piece->image->removeTouchListener(drag.listener);
    drag.listener = 0;
  }
  cancelHint();
  if (finished_) finished_->clean();
  if (layer_) clearBoard();
  if (tray_) tray_->clean();
}

bool JigsawScene::nearPlace(const JigsawPiece& piece) const {
  return std::abs(piece.image->x - piece.end_x) < kSnapRange && std::abs(piece.image->y - piece.end_y) < kSnapRange;
}

bool JigsawScene::onPiece(const JigsawPiecePtr& piece, const engine::TouchEvent& e) {
  Drag& drag = drags_[piece.get()];
  auto& image = *piece->image;
  const Config& config = globals().config;  // read live: the options may change mid-game
  switch (e.phase) {
    case engine::TouchPhase::Began: {
      const double lscalex = globals().lscalex;
      engine::Point at = image.parent() ? image.parent()->localToContent(image.x, image.y) : engine::Point{image.x, image.y};
      at = board_.piecesLayer->contentToLocal(at.x, at.y);
      at.x -= board_.grid.pw / 2 * (1 - lscalex);
      at.y -= board_.grid.ph / 2 * (1 - lscalex);
      engine::tweens().cancel(image);
      board_.piecesLayer->insert(piece->image);  // on top of the placed ones
      image.x = drag.markX = at.x;
      image.y = drag.markY = at.y;
      image.xScale = image.yScale = 1;
      drag.began = true;
      scheduleHint(piece);
      view().toFront(board_.piecesLayer.get());
      input().setFocus(&image, e.id);
      return true;
    }
    case engine::TouchPhase::Moved:
      if (!drag.began) return true;
      image.x = drag.markX + e.x - e.xStart;
      image.y = drag.markY + e.y - e.yStart;
      image.xScale = image.yScale = 1;
      if (piece->shadow) piece->shadow->isVisible = false;
      if (config.autosnap && nearPlace(*piece)) place(piece);
      return true;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      if (!drag.began) return true;
      if (!config.autosnap && nearPlace(*piece))
        place(piece);
      else
        miss(piece, e.id);
      return true;
  }
  return true;
}

void JigsawScene::place(const JigsawPiecePtr& piece) {
  auto& g = globals();
  g.sound_controls->play_effect("piece_place");
  cancelHint();
  Drag& drag = drags_[piece.get()];
  drag.began = false;
  auto& image = *piece->image;
  image.x = piece->end_x, image.y = piece->end_y;
  if (drag.listener) image.removeTouchListener(drag.listener);  // a placed piece never moves again
  drag.listener = 0;
  image.rotation = 0;
  input().clearFocus();
  if (piece->shadow) piece->shadow->isVisible = false;
  const double w = board_.grid.pw, h = board_.grid.ph;
  burstStars(piece->end_x + w / 2, piece->end_y + h / 2, w / 2, h / 2);
  tray_->removePiece(piece->index);
  if (piecesLeft_ <= 1) {
    piecesLeft_ = 1;
    complete();
  } else {
    --piecesLeft_;
  }
}

void JigsawScene::miss(const JigsawPiecePtr& piece, int touchId) {
  input().clearFocus(touchId);
  drags_[piece.get()].began = false;
  view().toFront(tray_->group().get());
  globals().sound_controls->play_effect("piece_missplace");
  auto& image = *piece->image;
  const engine::Point screen = board_.piecesLayer->localToContent(image.x, image.y);
  tray_->putBack(piece);  // from here the tray's clip area clips it
  const engine::Point local = tray_->content()->contentToLocal(screen.x, screen.y);
  image.x = local.x, image.y = local.y;
  const double s = globals().lscalex;
  std::weak_ptr<JigsawPiece> weak = piece;
  engine::tweens().to(piece->image, {.props = {{Prop::X, piece->oldx}, {Prop::Y, piece->oldy}, {Prop::XScale, s}, {Prop::YScale, s}},
                                     .time = kFlyBackMs,
                                     .transition = engine::Easing("outQuint"),
                                     .onComplete = [weak](engine::DisplayObject&) {
                                       if (auto p = weak.lock(); p && p->shadow) p->shadow->isVisible = true;
                                     }});
  cancelHint();
}

void JigsawScene::scheduleHint(const JigsawPiecePtr& piece) {
  if (!globals().config.hint) return;
  cancelHint();
  std::weak_ptr<JigsawPiece> weak = piece;
  hintWait_ = engine::timers().after(
      kHintMs,
      [this, weak] {
        hintWait_ = 0;
        auto p = weak.lock();
        if (!p) return;
        blinking_ = p->hint;
        blinking_->blink(globals().config);
      },
      token());
}

void JigsawScene::cancelHint() {
  if (hintWait_) engine::timers().cancel(hintWait_);
  hintWait_ = 0;
  if (blinking_) blinking_->hide();
  blinking_.reset();
}

void JigsawScene::burstStars(double cx, double cy, double halfWidth, double halfHeight) {
  const double n = board_.grid.n, side = 16 * n / 50;
  auto emitter = std::make_shared<EdgeStarEmitter>(
      EdgeStarEmitter::createEmitter(1.2 * n, 1, kStarLifeMs, 1, 0.3, kStar, side, side));
  emitter->setColor(-1);
  engine::Handle<engine::Group> into(board_.piecesLayer);
  engine::timers().every(
      kStarTickMs, kStarTicks,
      [into, emitter, cx, cy, halfWidth, halfHeight](const engine::TimerTick&) {
        if (auto layer = into.lock())
          for (int i = 0; i < kStarsPerTick; ++i) emitter->emit(layer.get(), cx, cy, halfWidth, halfHeight);
      },
      token());
}

void JigsawScene::complete() {
  // Once the stars are gone the finished board goes into one picture in steps, each on a
  // frame of its own.
  engine::timers().after(kFlattenMs, [this] { prepareFlatBoard(); }, token());
  engine::timers().after(
      kMascotMs,
      [this] {
        view().toFront(mascot_.get());
        mascot_->onAnimationSeqFinished.connect(token(), [this] { celebrate(); });
        mascot_->startPuzzleAnimation();
      },
      token());
}

// Once every piece is home and the stars are gone the board never changes again: drawn
// into one picture, it costs one quad a frame under the mascot, the balloons and the fade
// instead of one per piece and outline. Each step moves a part from the screen into the
// picture, which takes its place, so the screen shows the same throughout: the picture made,
// the board (the picture is shown in its stead), the outlines added over it, the pieces; a
// frame later the parts are let go. (A picture made ahead and left unshown for many frames
// made each of them dearer on the software renderer.)
void JigsawScene::prepareFlatBoard() {
  if (!board_.board || !board_.board->parent()) return;
  if (starsAmongPieces()) {
    engine::timers().after(kFlattenStepMs, [this] { prepareFlatBoard(); }, token());
    return;
  }
  // Laid on whole pixels, with one unit to spare: the parts keep the fractions of their
  // places inside it and the picture is drawn pixel for pixel.
  const engine::Point at = view().localToContent(board_.board->x, board_.board->y);
  const auto& screen = engine::App::current().service<engine::Screen>();
  const engine::Point window = screen.contentToWindow(at.x, at.y);
  const engine::Point whole = screen.windowToContent(std::floor(window.x), std::floor(window.y));
  flatBoard_ = engine::Snapshot::construct(nullptr, kBoardWidth + 1, kBoardHeight + 1);
  flatBoard_->name = "flat board";
  flatBoard_->anchorX = flatBoard_->anchorY = 0;
  const engine::Point local = view().contentToLocal(whole.x, whole.y);
  flatBoard_->x = local.x, flatBoard_->y = local.y;
  flatBoard_->render();  // its picture, cleared
  engine::timers().after(kFlattenStepMs, [this] { flattenBoard(0); }, token());
}

bool JigsawScene::starsAmongPieces() const {
  // The layer holds the outlines, each piece and its hint; anything more is a star.
  return board_.piecesLayer->numChildren() > 1 + 2 * board_.pieces.size();
}

void JigsawScene::flattenBoard(int step) {
  if (!flatBoard_ || !board_.board || !board_.board->parent()) return;
  auto& flat = *flatBoard_;
  if (step == 0) view().insert(size_t(view().indexOf(board_.board.get())), flatBoard_);
  const engine::GroupPtr& part = step == 0 ? board_.board : step == 1 ? board_.outlines : board_.piecesLayer;
  // At the same place relative to the picture's corner; its group's origin is its centre.
  const engine::Point corner = part->parent()->localToContent(part->x, part->y);
  const engine::Point origin = view().localToContent(flat.x, flat.y);
  flat.group().insert(part);
  part->x = corner.x - origin.x - flat.width() / 2, part->y = corner.y - origin.y - flat.height() / 2;
  if (step == 0)
    flat.render();
  else
    flat.renderOver();
  if (step < 2) {
    part->isVisible = false;  // drawn: the next step draws only what it brings
    engine::timers().after(kFlattenStepMs, [this, step] { flattenBoard(step + 1); }, token());
  } else {
    engine::timers().after(kFlattenStepMs, [this] { if (flatBoard_) flatBoard_->discardChildren(); }, token());
  }
}

void JigsawScene::celebrate() {
  auto& g = globals();
  g.sound_controls->decrease_music();
  playCheer();
  // Not the scene's: it covers whatever is on screen until its time is over.
  auto blocker = g.Overlay->overlayAndWait(kBlockerMs);
  g.backbutton->pop();
  swallowBackKey();
  std::weak_ptr<TimedWait> weakBlocker = blocker;
  engine::timers().after(
      kBalloonsMs,
      [this, weakBlocker] {
        if (!layer_) return;
        // Above the blocker, so the balloons still pop at a tap.
        if (auto b = weakBlocker.lock(); b && !b->cleaned()) b->insert(layer_->group());
        layer_->play_smily();
      },
      token());
  engine::timers().after(kFinalImageMs, [this] { showFinalImage(); }, token());
  engine::timers().after(
      kBlockerMs,
      [this] {
        auto& gl = globals();
        gl.backbutton->pop();
        gl.backbutton->push(
            [this] {
              if (!moving()) backToJigsawMenu();
            },
            token());
      },
      token());
}

void JigsawScene::showFinalImage() {
  finished_ = std::move(finishedReady_);
  auto& group = *finished_->group();
  view().insert(finished_->group());
  group.x = boardCorner_.x, group.y = boardCorner_.y;
  group.setAlpha(0);
  finished_->onItemTouched.connect(token(), [this] {
    playItemSound();
    if (finished_) view().toFront(finished_->group().get());
  });
  auto& tweens = engine::tweens();
  tweens.to(finished_->group(), {.props = {{Prop::Alpha, 1}},
                                 .time = kFadeMs,
                                 .delay = kFadeDelayMs,
                                 .onComplete = [this](engine::DisplayObject&) { clearBoard(); },
                                 .owner = token()});
  tweens.to(tray_->group(), {.props = {{Prop::X, area_.xMax - kTrayStrip}},
                             .time = kTraySlideMs,
                             .delay = kFadeDelayMs,
                             .transition = engine::Easing("outExpo"),
                             .owner = token()});
  engine::timers().after(
      kNextAtMs,
      [this] {
        playItemSound();
        showNextPicture();
        if (finished_) finished_->shake();
      },
      token());
}

void JigsawScene::clearBoard() {
  if (layer_) {
    layer_->group()->removeSelf();
    layer_.reset();
  }
  if (board_.board) board_.board->removeSelf();
  if (flatBoard_) flatBoard_->removeSelf();
  if (board_.outlines) board_.outlines->removeSelf();
  for (const auto& piece : board_.pieces) {
    piece->image->removeSelf();
    if (piece->proxy) piece->proxy->removeSelf();
    if (piece->hint) piece->hint->image()->removeSelf();
  }
}

// The next picture's thumbnail, its frame and button, in no group yet.
void JigsawScene::makeNextPicture() {
  const auto pictures = jigsawPictures();
  nextIndex_ = nextPictureIndex(index_, int(pictures.size()));
  const JigsawPicture* next = listedPicture(pictures, nextIndex_);
  if (!next) return;
  nextChoice_ = *next;
  nextReady_ = engine::Group::construct(nullptr);
  nextReady_->name = "next picture";
  auto thumb = game::pictureAt(globals().current_teheme, *next, kThumbWidth, kThumbHeight, PictureCache::Off);
  nextReady_->insert(thumb);
  thumb->x = thumb->y = 0;
  auto frame = engine::Image::construct(nextReady_.get(), kNextFrame, 99, 74);
  frame->anchorX = frame->anchorY = 0;
  frame->x = -2.5, frame->y = -2;
  auto button = Button::constructFromSheet({.off = "button-next", .on = "button-next", .parent = nextReady_.get(), .sc = 1});
  button->anchorX = button->anchorY = 0;
  button->name = "next button";
  button->x = (kThumbWidth - button->width()) / 2;
  button->y = button->height() + 38;
}

void JigsawScene::showNextPicture() {
  if (!nextReady_) return;
  next_ = std::move(nextReady_);
  view().insert(next_);
  const double right = boardCorner_.x + kBoardWidth;  // the finished picture's right edge
  next_->x = right + (area_.xMax - right - next_->width()) / 2;
  next_->y = area_.yMin + (area_.height() - kThumbHeight) / 2;
  next_->setAlpha(0);
  engine::tweens().to(next_, {.props = {{Prop::Alpha, 1}}, .time = kNextFadeMs, .owner = token()});
  onRelease(
      *next_,
      [this] {
        if (leaving_) return;
        globals().sound_controls->play_effect("button");
        leaving_ = true;
        globals().Director->animateFadeTo(
            kJigsawPassScene, SceneParams{.selected_object_index = nextIndex_, .selected_object_data = nextChoice_});
      },
      token());
}

void JigsawScene::playCheer() {
  auto& g = globals();
  const auto cheers = get_random_cheer();
  if (!cheers || cheers->empty()) {  // no cheer to say: the applause alone
    g.sound_controls->play_effect("aplause");
    return;
  }
  const std::string& name = (*cheers)[size_t(engine::rng().randint(0, int(cheers->size()) - 1))];
  g.sound_controls->prepare_effect({{"cheer", cheerSound(g.language, name)}});
  g.sound_controls->play_effectseq({"cheer", "aplause"});
}

void JigsawScene::playItemSound() {
  auto& g = globals();
  g.sound_controls->prepare_effect({{"item_sound", dinoSoundPath(get_dino_sound())}});
  g.sound_controls->play_effect_single("item_sound");
}

void JigsawScene::backButtonReleased() {
  if (leaving_ || moving()) return;
  leaving_ = true;
  leaveGame(kJigsawMenuScene, SceneParams{.selected_object_index = index_});
}

void JigsawScene::backToJigsawMenu() {
  if (leaving_) return;
  leaving_ = true;
  globals().Director->animateBottomTo(kJigsawMenuScene, SceneParams{.selected_object_index = index_});
}

}  // namespace game
