#pragma once
// A developer scene (with --scene only) that shows one authoring or trial tool over the
// backdrop, with the home button; the button and the back key go home. The tools live in
// their games' folders: the scene list, which sees every folder, says what each scene
// builds.
#include <functional>
#include <memory>

#include "engine/display/object.h"
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kPicturePuzzleScene = "Scenes.Dev.picture-puzzle";
inline constexpr const char* kLayoutEditorScene = "Scenes.Dev.layout-editor";

class ToolScene : public GameScene {
 public:
  struct Tool {
    engine::ObjectPtr view;        // in the scene's view; none when it could not be built
    std::function<void()> leave;   // run as the scene is left
  };
  // Builds the tool into the scene's view; what it schedules is owned by `owner` or the
  // tool itself.
  using Make = std::function<Tool(engine::Group& view, const engine::OwnerToken& owner)>;

  explicit ToolScene(Make make) : make_(std::move(make)) {}

  void create(engine::SceneEvent& e) override;

  const engine::ObjectPtr& tool() const { return tool_.view; }

 protected:
  void leaving(engine::SceneEvent& e) override;

 private:
  Make make_;
  Tool tool_;
};

}  // namespace game
