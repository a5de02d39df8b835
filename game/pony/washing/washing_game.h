#pragma once
// The washing game: the child cleans the unicorn in four stages (the blower takes the
// leaves, the sponge turns the mud into foam, the rain cloud rinses the foam off and
// leaves drops, the sun dries them into steam), then dresses her in three accessories.
// Applause and the fireworks finale close it with three stars. No clock, no way to fail,
// no pause: it goes on under the scene's pause dialog.
//
// A stage ends at the first check after its last item went, so always during a move of
// its tool; the tool vanishes when it is let go, and 700 ms later the next one comes.
#include <memory>
#include <optional>

#include "engine/core/owner.h"
#include "game/kit/sheet_descriptor.h"
#include "game/pony/pony_game.h"
#include "game/pony/washing/dress_up.h"
#include "game/pony/washing/progress_bar.h"
#include "game/pony/washing/washing_tool.h"
#include "game/pony/washing/washing_unicorn.h"
#include "game/services/overlay.h"

namespace game::washing {

class WashingGame : public PonyGame {
 public:
  static constexpr int kStages = 5;
  static constexpr double kStageChangeMs = 700, kLeadInMs = 2000, kBarScale = 1.25;
  static constexpr int kScore = 3;

  struct Stage {
    ItemKind kind;
    double intervalMs;
    const char* icon;
  };
  static const Stage& stageInfo(int stage);  // 1 to 4

  // Builds the game over the screen of w by h and starts the first stage.
  static std::shared_ptr<WashingGame> construct(double w, double h);
  static std::shared_ptr<PonyGame> constructForShell();
  ~WashingGame() override;

  void clean() override;

  // What a test looks at.
  int stage() const { return stage_; }
  const std::shared_ptr<WashingUnicorn>& unicorn() const { return unicorn_; }
  const WashingToolPtr& tool() const { return tool_; }
  const std::shared_ptr<WashingBar>& bar() const { return bar_; }
  const std::shared_ptr<DressUp>& dressUp() const { return dressUp_; }
  int toolsBuilt() const { return toolsBuilt_; }
  bool cleaned() const { return cleaned_; }

 private:
  void startStage(int stage);
  void stageEnded(ItemKind kind);
  void vanish(const WashingToolPtr& tool);
  void startDressUp();
  void finish();
  void launchFireworks();
  WashingToolPtr makeTool(int stage);

  engine::Owner life_;  // everything the game schedules; ended by clean
  double w_ = 0, h_ = 0, globalScale_ = 1;
  KitSheet sheet_;
  int stage_ = 0, toolsBuilt_ = 0;
  bool cleaned_ = false;
  std::shared_ptr<WashingUnicorn> unicorn_;
  std::shared_ptr<WashingBar> bar_;
  WashingToolPtr tool_;
  std::shared_ptr<DressUp> dressUp_;
  std::shared_ptr<TimedWait> leadIn_, finaleEnd_;
};

}  // namespace game::washing
