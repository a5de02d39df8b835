// The letter soup as the child sees it: screenshots of the bowl, the question and the
// spoon mid-zoom, read back (the letters read on the soup, the cloud is white round its
// letter, the spoon is blue), and what the game does with missing pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/color.h"
#include "engine/gfx/screen.h"
#include "game/letter_games/soup/soup_game.h"
#include "soup_run.h"
#include "support/pixels.h"

namespace {

using soup_test::SoupRun;
using testing_support::Rgba;

// Undoes the sRGB curve, so a 0-255 channel becomes linear light from 0 to 1. Values up to 10 take
// the straight part (10/255 = 0.039), and from 11 (0.043) the power curve applies.
double linear(int c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
// The weights add up to 1, so black gives 0 and white gives 1.
double luminance(Rgba c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }
// Scales channels from 0-1 to the 0-255 of screenshot pixels, rounding to the nearest value. The
// colour's own alpha is dropped for 255.
Rgba rgba(engine::Color c) { return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255)), 255}; }

// The pixels of a screenshot inside an object's content bounds.
struct Area {
  // Held by reference: once the screenshot variable is assigned again, an existing Area reads the
  // new picture, so use it before the next shot.
  const testing_support::Pixels& shot;
  engine::Screen& screen;
  engine::Rect box;
  template <class F>
  void each(F f) const {
    const engine::Point a = screen.contentToWindow(box.xMin, box.yMin), b = screen.contentToWindow(box.xMax, box.yMax);
    // Leaves out the border pixels the box may only partly cover: corners at 10.4 and 15.7 visit
    // pixels 11 to 14.
    for (int y = int(a.y) + 1; y < int(b.y); ++y)
      for (int x = int(a.x) + 1; x < int(b.x); ++x) f(shot.at(x, y));
  }
  double share(Rgba colour, int tolerance) const {
    int n = 0, in = 0;
    each([&](Rgba c) { ++n, in += testing_support::near(c, colour, tolerance); });
    // A box without a whole pixel inside gives 0, which fails the "greater than" checks instead of
    // dividing by zero.
    return n ? double(in) / n : 0;
  }
};

TEST(SoupPictures, TheBowlTheQuestionAndTheSpoonMidZoom) {
  SoupRun run;
  run.open();
  auto& screen = run.app.h().app().service<engine::Screen>();
  // Before the first question, which opens 2000 ms after the build, so no thought is showing yet.
  run.run(1500);

  // The letters read on the soup: in a letter's box, its yellow against the soup around it.
  auto shot = testing_support::screenshot(screen, "soup_bowl");
  ASSERT_GT(shot.width, 0);
  const Rgba yellow = rgba(*engine::colorFromHex("ffd067"));
  int letters = 0;
  for (const auto& l : run.bowl().available()) {
    // A covered letter would mix its neighbour's pixels into the measurement.
    if (!soup_test::frontmost(run.app.h(), *l)) continue;
    Area area{shot, screen, l->image->contentBounds()};
    double letterLight = 0, soupLight = 0;
    int letterPixels = 0, soupPixels = 0;
    area.each([&](Rgba c) {
      // Pixels matching neither the yellow nor the soup's reddish range, such as blended edges,
      // count for neither side.
      if (testing_support::near(c, yellow, 24)) {
        letterLight += luminance(c), ++letterPixels;
      } else if (c.r > 120 && c.g < 110 && c.b < 90) {
        soupLight += luminance(c), ++soupPixels;
      }
    });
    // These minimums also keep the averages below from dividing by zero.
    ASSERT_GT(letterPixels, 40) << l->value;
    ASSERT_GT(soupPixels, 40) << l->value;
    // The WCAG contrast ratio of the mean luminances: 0.65 on 0.15 gives 0.70 / 0.20 = 3.5, which
    // passes.
    EXPECT_GT((letterLight / letterPixels + 0.05) / (soupLight / soupPixels + 0.05), 3) << l->value;
    ++letters;
  }
  EXPECT_GE(letters, 5);

  // The question: the cloud white round a letter of the book's colour.
  ASSERT_TRUE(run.runUntil([&] { return run.asked.size() == 1; }));
  run.run(1500);
  shot = testing_support::screenshot(screen, "soup_question");
  auto& book = *run.game().book;
  auto cloud = book.thought->findByName("thought cloud");
  ASSERT_TRUE(cloud);
  const engine::Rect whole = cloud->contentBounds();
  // The inset cuts off the picture's margins, where the backdrop could show around the cloud.
  Area inCloud{shot, screen, {whole.xMin + 40, whole.yMin + 30, whole.xMax - 40, whole.yMax - 30}};
  EXPECT_GT(inCloud.share({255, 255, 255, 255}, 6), 0.3);
  EXPECT_GT(Area(shot, screen, book.thoughtLetter->contentBounds()).share(rgba(book.thoughtLetter->fill), 24), 0.25);
  for (const char* part : {"small thought bubble", "middle thought bubble", "large thought bubble"})
    EXPECT_GT(Area(shot, screen, book.thought->findByName(part)->contentBounds()).share({255, 255, 255, 255}, 6), 0.3)
        << part;

  // The spoon mid-zoom: blue, with the yellow letter on its scoop.
  auto target = run.letter(*run.game().asked());
  while (!soup_test::frontmost(run.app.h(), *target)) run.run(50);
  run.tap(*target);
  // The letter is reported eaten about 3800 ms after the tap, so the spoon is still at work here.
  run.run(1800);
  shot = testing_support::screenshot(screen, "soup_spoon_zoom");
  auto spoon = std::dynamic_pointer_cast<game::Spoon>(run.app.h().find("spoon"));
  ASSERT_TRUE(spoon);
  // Both bounds together prove the shot caught the zoom partway; a change to the spoon's timeline
  // shows up here first.
  EXPECT_GT(spoon->xScale, 1.2);
  EXPECT_LT(spoon->xScale, 1.8);
  EXPECT_GT(Area(shot, screen, spoon->spoon->contentBounds()).share({0x3f, 0x7c, 0xe8, 255}, 30), 0.08);
  EXPECT_GT(Area(shot, screen, target->image->contentBounds()).share(yellow, 24), 0.15);
  EXPECT_TRUE(run.app.h().log().lines().empty()) << run.app.h().log().lines().front();
}

// The soup built on its own from given files, played for two questions.
struct Played {
  int questions = 0, eaten = 0;
};
// Asserts nothing itself: a wait that times out or an absent letter shows up as lower counts in
// the result.
Played playTwoQuestions(testsupport::GameApp& app, game::SoupArtFiles files) {
  engine::Owner show;
  auto soup = game::SoupGame::construct({.files = std::move(files), .owner = show.token()});
  app.stage().insert(soup);
  Played p;
  soup->bowl->onComplete.connect(show, [&] { ++p.eaten; });
  for (int q = 1; q <= 2; ++q) {
    if (!app.h().advanceUntil([&] { return soup->questions() == q; }, 10000)) break;
    p.questions = q;
    app.h().advance(1000);
    std::shared_ptr<game::SoupLetter> target;
    for (const auto& l : soup->bowl->available())
      if (l->value == *soup->asked()) target = l;
    if (!target) break;
    while (!soup_test::frontmost(app.h(), *target)) app.h().advance(50);
    soup_test::tapLetter(app.h(), *target);
    app.h().advanceUntil([&] { return p.eaten == q; }, 6000);
  }
  // The third question opening proves that play continues after the second letter is eaten.
  app.h().advanceUntil([&] { return soup->questions() == 3; }, 6000);
  p.questions = soup->questions();
  soup->removeSelf();
  return p;
}

TEST(SoupPictures, AMissingPlateOrCloudLogsOneLineAndPlayGoesOn) {
  struct Case {
    const char* what;
    std::string game::SoupArtFiles::*file;
  } cases[] = {{"plate", &game::SoupArtFiles::plate}, {"cloud", &game::SoupArtFiles::cloud},
               {"thought bubble", &game::SoupArtFiles::thoughtBubble}, {"bubble", &game::SoupArtFiles::bubble}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new app for each case, so the log lines counted below belong to this one missing file.
    testsupport::GameApp app({.bare = true});
    auto files = game::SoupArtFiles::theme();
    files.*c.file = "Assets/Quorvel/Soup/missing.png";
    const Played p = playTwoQuestions(app, files);
    EXPECT_EQ(p.eaten, 2);
    EXPECT_EQ(p.questions, 3);
    // Exactly one line, although the game goes on through several questions without the picture.
    ASSERT_EQ(app.h().log().lines().size(), 1u) << app.h().log().lines().back();
    EXPECT_NE(app.h().log().lines()[0].find("missing.png"), std::string::npos);
  }
}

}  // namespace
