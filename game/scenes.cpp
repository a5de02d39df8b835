/*
 * Holds the table of scenes, each a name, a developer flag and a factory, and serves it in two
 * ways. registrations builds the table once; allScenes exposes the names and flags, and
 * registerScenes hands the names and factories to the scene manager. The helpers above the table
 * connect game components to developer scenes that take them as callbacks, so those scenes need
 * not know the components' types. The developer flag is only recorded here: registration treats
 * flagged scenes like the rest.
 */
#include "game/scenes.h"

#include <memory>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "game/dev/effects_showcase.h"
#include "game/dev/jigsaw_board.h"
#include "game/dev/jigsaw_chains.h"
#include "game/dev/jigsaw_settings.h"
#include "game/dev/kit_showcase.h"
#include "game/dev/shell_periphery.h"
#include "game/dev/tool_scene.h"
#include "game/jigsaw/animations.h"
#include "game/jigsaw/board_bench.h"
#include "game/jigsaw/jigsaw_pass_through.h"
#include "game/jigsaw/jigsaw_scene.h"
#include "game/jigsaw/picture_chooser.h"
#include "game/jigsaw/settings_menu.h"
#include "game/jigsaw/settings_window.h"
#include "game/jigsaw/size_menu.h"
#include "game/letter_games/memory/memory_scene.h"
#include "game/letter_games/moving_shadows/moving_shadows_scene.h"
#include "game/letter_games/shadow_matching/shadow_matching_scene.h"
#include "game/letter_games/shadow_matching/slide_chooser_scene.h"
#include "game/letter_games/slicing/letter_slicing_scene.h"
#include "game/letter_games/soup/soup_scene.h"
#include "game/pony/games_hub.h"
#include "game/pony/pony_shell.h"
#include "game/puzzle/difficulty_panel.h"
#include "game/puzzle/face_designer.h"
#include "game/puzzle/face_slides.h"
#include "game/puzzle/layout_editor.h"
#include "game/puzzle/letter_picker.h"
#include "game/puzzle/picture_board.h"
#include "game/puzzle/puzzle_screen.h"
#include "game/shell/info_scene.h"
#include "game/shell/landing.h"
#include "game/shell/language_chooser.h"
#include "game/shell/language_page.h"
#include "game/shell/more_apps_page.h"
#include "game/shell/parents_page.h"
#include "game/shell/privacy_page.h"
#include "game/shell/transition_helper.h"

namespace game {
namespace {

// One row of the table. The entry's name is a bare pointer, so the text behind it must live as
// long as the table.
struct Registration {
  SceneEntry entry;
  engine::SceneManager::Factory make;
};

// For scenes that can be made without arguments; each call of the factory makes a new one. Scenes
// that need something passed in are written out by hand in the table.
template <class S>
Registration scene(const char* name, bool developer = false) {
  return {{name, developer}, [] { return std::make_unique<S>(); }};
}

// The jigsaw's chains, handed to their developer scene.
ChainPlayer jigsawChains() {
  // The keys arrive as string views and are copied into strings of the player's own. Both
  // callbacks pass the owner on, so whoever plays a chain decides what it is tied to.
  ChainPlayer p;
  for (std::string_view key : Animations::keys()) p.keys.emplace_back(key);
  p.play = [](const std::string& key, const engine::ObjectPtr& o, engine::OwnerToken owner) {
    Animations::play(key, o, 0, std::move(owner));
  };
  p.glide = [](const engine::ObjectPtr& o, double x, double y, engine::OwnerToken owner) {
    Animations::animate_to(o, 600, 0, x, y, std::move(owner));
  };
  return p;
}

// Wraps a build function in a ToolScene and always flags it as a developer scene. The function is
// held by value, so the factory can be called repeatedly.
Registration tool(const char* name, ToolScene::Make make) {
  return {{name, true}, [make] { return std::make_unique<ToolScene>(make); }};
}

// The picture board on a letter, its whole picture shown and named when the last piece
// is in.
ToolScene::Tool picturePuzzle(engine::Group& view, const engine::OwnerToken& owner) {
  auto board = PictureBoard::construct(view, "O2");
  // Without a board the scene gets an empty tool, with nothing to show and nothing to clean up.
  if (!board) return {};
  // The board's own signal stores the handler below. A strong pointer in it would make the board
  // hold itself and never be freed, so both callbacks look the board up through this weak one.
  std::weak_ptr<PictureBoard> weak = board;
  board->onPuzzleComplete.connect(owner, [weak] {
    if (auto b = weak.lock()) b->showSolution(), b->say_my_name();
  });
  return {board, [weak] {
            if (auto b = weak.lock()) b->clean();
          }};
}

// The second member is left empty: the editor has no clean-up call, unlike the picture board
// above.
ToolScene::Tool layoutEditor(engine::Group& view, const engine::OwnerToken&) {
  return {LayoutEditor::construct(view), {}};
}

// The jigsaw's board, picture 01's, handed to its developer scene.
BoardBench jigsawBoard() {
  // All five callbacks share this one bench, which lives as long as any of them does. The table
  // calls jigsawBoard inside its factory, so each scene made gets a bench of its own.
  auto bench = std::make_shared<JigsawBoardBench>();
  return {.build = [bench](engine::Group& view, engine::Rect area) {
            bench->build(view, JigsawPicture{.name = "01", .x = "137", .y = "194"}, area);
          },
          .solve = [bench] { bench->solve(); },
          .hint = [bench] { bench->hint(); },
          .balloons = [bench] { bench->balloons(); },
          .stars = [bench] { bench->stars(); }};
}

// The jigsaw's settings components, handed to their developer scene: the corner button
// opens the switch window, whose close asks the scene to close it.
SettingsBench jigsawSettings() {
  // Which setting was selected makes no difference here: every selection opens a new window.
  return {.build = [](engine::Group& view, engine::Rect area) {
    auto menu = SettingsMenu::construct(&view);
    engine::Handle<engine::Group> weakView(view.as<engine::Group>());
    // The connection is owned by the menu itself and ends with it. The view is held weakly, so a
    // selection that arrives after the view is gone opens nothing.
    menu->onSettingSelected.connect(*menu, [weakView](const std::string&) {
      auto v = weakView.lock();
      if (!v) return;
      auto window = SettingsWindow::construct(v.get());
      // The window's own signal holds the handler, so the handler takes a weak handle to avoid
      // keeping the window alive.
      engine::Handle<SettingsWindow> weak(window);
      window->onClose.connect(*window, [weak] {
        if (auto w = weak.lock()) w->close();
      });
    });
    // Placed midway across the area and 70 units before its far vertical edge: an area from 0 to
    // 1024 and 0 to 768 gives (512, 698).
    SizeMenu::construct(&view, (area.xMin + area.xMax) / 2, area.yMax - 70);
  }};
}

// Built on the first call and kept for the rest of the run, so references into it stay valid. Its
// order is the order of registration and of allScenes.
const std::vector<Registration>& registrations() {
  static const std::vector<Registration> list = [] {
    std::vector<Registration> r = {
        scene<LandingScene>("Scenes.landing"),
        scene<LanguagePage>("Scenes.scene-languages"),
        scene<ParentsPage>("Scenes.scene-parents"),
        scene<PrivacyPage>(kPrivacyScene),
        scene<MoreAppsScene>(kMoreAppsScene),
        scene<InfoScene>(kInfoScene, true),
        scene<LanguageChooser>(kLanguageChooserScene, true),
        scene<PassThroughScene>(kTransitionScene),
        scene<AdvertBreakScene>(kAdvertBreakScene),
        scene<LetterPicker>(kPickerScene),
        scene<PuzzleScreen>(kPuzzleScene),
        scene<DifficultyScene>(kDifficultyScene),
        scene<FaceSlides>(kFaceSlidesScene, true),
        scene<FaceDesigner>(kFaceDesignerScene, true),
        scene<MemoryScene>(kMemoryScene),
        scene<SoupScene>(kSoupScene),
        scene<LetterSlicingScene>(kLetterSlicingScene),
        scene<MovingShadowsScene>(kMovingShadowsScene),
        scene<SlideChooserScene>(kShadowChooserScene),
        scene<ShadowMatchingScene>(kShadowScene),
        scene<GamesHub>(kGamesHubScene),
        scene<KitShowcase>(kKitShowcaseScene, true),
        scene<EffectsShowcase>(kEffectsShowcaseScene, true),
        scene<ShellPeriphery>(kShellPeripheryScene, true),
        {{kJigsawChainsScene, true}, [] { return std::make_unique<JigsawChainsScene>(jigsawChains()); }},
        tool(kPicturePuzzleScene, picturePuzzle),
        tool(kLayoutEditorScene, layoutEditor),
        scene<JigsawScene>(kJigsawScene),
        scene<JigsawPassThrough>(kJigsawPassScene),
        scene<PictureChooser>(kJigsawMenuScene),
        {{kJigsawBoardScene, true}, [] { return std::make_unique<JigsawBoardScene>(jigsawBoard()); }},
        {{kJigsawSettingsScene, true}, [] { return std::make_unique<JigsawSettingsScene>(jigsawSettings()); }},
    };
    // The pony shells come last, one scene for each row. The factories keep a reference to their
    // row and the entry keeps its name pointer, so ponyShells() must hand out rows that outlive
    // this table; a temporary list would leave both dangling.
    for (const PonyShellRow& row : ponyShells())
      r.push_back({{row.scene, false}, [&row] { return std::make_unique<PonyShellScene>(row); }});
    return r;
  }();
  return list;
}

}  // namespace

std::span<const SceneEntry> allScenes() {
  // A span needs the entries side by side, while the table mixes them with factories, so they are
  // copied out once. Being static, the copy stays valid for whoever keeps the span.
  static const std::vector<SceneEntry> entries = [] {
    std::vector<SceneEntry> out;
    for (const auto& r : registrations()) out.push_back(r.entry);
    return out;
  }();
  return entries;
}

// The first registration of a name wins: a scene registered earlier, for example by
// registerPuzzleScenes, keeps its factory, and a second call adds nothing.
void registerScenes(engine::SceneManager& scenes) {
  for (const auto& r : registrations())
    if (!scenes.isRegistered(r.entry.name)) scenes.registerScene(r.entry.name, r.make);
}

}  // namespace game
