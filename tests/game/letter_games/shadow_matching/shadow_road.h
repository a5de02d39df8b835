#pragma once
// The shadow-matching scenes as a test drives them: where the offered piece is on the
// screen, where the finger must go to bring it somewhere, and the whole slide played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/letter_games/shadow_matching/shadow_matching_scene.h"
#include "game/letter_games/shadow_matching/slide_chooser_scene.h"
#include "support/game_app.h"

namespace shadowtest {

using game::ShadowMatchingScene;
using game::SlideChooserScene;
using game::SlidePlay;
using testsupport::GameApp;

struct Road {
  GameApp app;

  ShadowMatchingScene* scene() {
    return dynamic_cast<ShadowMatchingScene*>(app.h().scenes().scene(game::kShadowScene));
  }
  SlideChooserScene* chooser() {
    return dynamic_cast<SlideChooserScene*>(app.h().scenes().scene(game::kShadowChooserScene));
  }
  // The chooser's events, without the home scene's.
  std::vector<std::string> slideEvents() {
    std::vector<std::string> out;
    for (auto& e : app.events("scene_enter"))
      if (e.starts_with("Shadow ")) out.push_back(e);
    return out;
  }
  // How many times a sound file whose path holds `part` has started.
  int played(const std::string& part) {
    int n = 0;
    for (auto& c : app.audio()->calls) n += c.starts_with("play ") && c.find(part) != std::string::npos;
    return n;
  }
  bool after(double t) {
    return app.h().advanceUntil([&] { return app.h().now() >= t; }, 30000);
  }
  // A point of the slide, slide units, on the screen.
  engine::Point onScreen(double x, double y) { return scene()->slide()->localToContent(x, y); }
  engine::Point pieceOnScreen() {
    const auto& p = *scene()->play()->piece();
    return onScreen(p.x, p.y);
  }
  // Where the finger must go for the piece to reach (x, y) of the slide: the piece moves
  // by the finger's travel times (2 - s).
  engine::Point fingerFor(double x, double y) {
    const auto& p = *scene()->play()->piece();
    const double k = 2 - scene()->fit().scale;
    const engine::Point from = pieceOnScreen();
    return {from.x + (x - p.x) / k, from.y + (y - p.y) / k};
  }
  // Waits for the offered piece to have popped up and grown in its panel.
  void waitForPiece() {
    ASSERT_TRUE(app.h().advanceUntil(
        [&] { return scene()->play()->state() == SlidePlay::State::Waiting; }, 5000));
    app.h().advance(1600);
  }
  // Drags the offered piece onto its silhouette, once it has grown; answers the moment it snapped.
  double placeCurrent() {
    waitForPiece();
    const game::ShadowSlideItem& item = current();
    const engine::Point start = pieceOnScreen(), end = fingerFor(item.centreX(), item.centreY());
    app.h().drag(start, end, 8);
    return app.h().now();
  }
  // Every piece in place; answers the moment the last snapped.
  double placeAll() {
    double at = 0;
    for (size_t n = scene()->play()->order().size(); n > 0; --n) at = placeCurrent();
    return at;
  }
  const game::ShadowSlideItem& current() {
    auto* play = scene()->play();
    return *scene()->slide()->getConfig().find(play->order()[size_t(play->currentItem() - 1)]);
  }
};

}  // namespace shadowtest
