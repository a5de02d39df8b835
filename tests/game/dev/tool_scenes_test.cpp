// The two developer tool scenes: the picture puzzle on "O2", solved through touches, shows
// and names its whole picture; the layout editor fills the screen; both go home by the
// button and by the back key.
#include <gtest/gtest.h>

#include "game/dev/tool_scene.h"
#include "game/puzzle/layout_editor.h"
#include "game/puzzle/picture_board.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

template <class T>
std::shared_ptr<T> toolOf(GameApp& app, const std::string& scene) {
  auto* s = dynamic_cast<game::ToolScene*>(app.h().scenes().scene(scene));
  return s ? std::dynamic_pointer_cast<T>(s->tool()) : nullptr;
}

TEST(ToolScenes, ThePicturePuzzleSolvedShowsAndNamesItsPicture) {
  GameApp app;
  auto& g = app.launch();
  g.Director->jumpToScene(game::kPicturePuzzleScene);
  ASSERT_TRUE(app.reach(game::kPicturePuzzleScene));
  auto board = toolOf<game::PictureBoard>(app, game::kPicturePuzzleScene);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->descriptor().id, "O2");
  app.h().advance(2000);
  for (const auto& p : board->pieces()) {
    board->picture->toFront(p.group.get());  // the letter's pieces overlap: each on top in turn
    const engine::Point at = board->picture->localToContent(p.group->x + p.w / 2, p.group->y + p.h / 2);
    const double k = 3.5 - board->picture->xScale;  // picture units a finger unit
    app.h().drag(at, {at.x + (p.end.x - p.group->x) / k, at.y + (p.end.y - p.group->y) / k}, 4);
  }
  ASSERT_TRUE(board->finished());
  app.h().advance(300);
  EXPECT_TRUE(board->solution->isVisible);
  app.h().advance(400);
  EXPECT_TRUE(g.sound_controls->isRegistered("object_name"));
  EXPECT_TRUE(board->isShaking());
  app.h().advance(2000);
  ASSERT_TRUE(app.h().tapOn("home button"));
  ASSERT_TRUE(app.reach("Scenes.landing"));
  EXPECT_TRUE(board->removed());
}

TEST(ToolScenes, TheLayoutEditorFillsTheScreenAndTheBackKeyGoesHome) {
  GameApp app;
  auto& g = app.launch();
  g.Director->jumpToScene(game::kLayoutEditorScene);
  ASSERT_TRUE(app.reach(game::kLayoutEditorScene));
  auto editor = toolOf<game::LayoutEditor>(app, game::kLayoutEditorScene);
  ASSERT_TRUE(editor);
  const engine::Rect visible = app.h().visibleArea();
  EXPECT_NEAR(editor->board->contentBounds().height(), visible.height(), 1);
  const engine::Rect square = editor->printSquare->contentBounds();
  EXPECT_NEAR(square.xMax, visible.xMax, 1e-6);
  EXPECT_NEAR(square.yMax, visible.yMax, 1e-6);
  app.h().pressKey("back");
  EXPECT_TRUE(app.reach("Scenes.landing"));
}

}  // namespace
