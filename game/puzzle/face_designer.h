#pragma once
// The face designer ("Scenes.Puzzle.scene-playground"), a tool no screen opens: one
// letter's cartoon face in the middle and a column of steppers, switches and radios at
// the left that rebuild it at every press; Save writes its settings out. It has no way
// out of itself and leaves the back key as it finds it.
#include <memory>
#include <string>
#include <vector>

#include "engine/widget/button.h"
#include "engine/widget/radio.h"
#include "engine/widget/stepper.h"
#include "engine/widget/switch.h"
#include "game/kit/characters/face.h"
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kFaceDesignerScene = "Scenes.Puzzle.scene-playground";

// The designer's counters and the face they make.
struct DesignerCounters {
  int eyeColor = 1, eyeSize = 1, lbrow = 1, rbrow = 1, mouth = 1;
  int mustache = 0, glasses = 0;
  int lLidTop = 0, lLidBottom = 0, rLidTop = 0, rLidBottom = 0;

  // Each counter within the images there are (eye colours 6, sizes 3, brows 4, mouths
  // 12), the designer's paint and lid colours, and the places given.
  FaceConfig config(const FacePositions& places) const;
};

class FaceDesigner : public GameScene {
 public:
  static constexpr int kLetterPosition = 101;  // in the sorted listing of the puzzle folder
  static constexpr double kFaceScale = 0.5;
  static constexpr double kStepperWidth = 196, kStepperHeight = 100;

  FaceDesigner() : GameScene(BackKey::Keep) {}

  // The folder at kLetterPosition of the byte-wise sorted listing ("." "..", ".DS_Store"
  // left out); the last one, with a console line, when there are fewer.
  static std::string designerLetter(const std::vector<std::string>& listing);

  void create(engine::SceneEvent& e) override;

  const std::string& letterId() const { return letterId_; }
  const std::shared_ptr<Face>& face() const { return face_; }
  const DesignerCounters& counters() const { return counters_; }
  // Every control by id: the steppers "eye color", "eye size", "lbrow", "rbrow", "mouth",
  // the switches "ltoplid", "lbottomlid", "rtoplid", "rbottomlid", "glasses", the radios
  // "mustache-black", "mustache-white", "mustache-none" and the button "button1".
  engine::ObjectPtr control(const std::string& id) const;

  // The face's settings into "<letterId>.json" in the temporary folder.
  void save();

 private:
  void buildControls();
  void rebuild();
  std::shared_ptr<Face> makeFace(std::shared_ptr<FaceConfig> config);

  std::string letterId_;
  FaceGraphics graphics_;
  DesignerCounters counters_;
  std::shared_ptr<Face> face_;
  std::vector<engine::ObjectPtr> controls_;
  std::shared_ptr<engine::RadioGroup> mustaches_;
};

}  // namespace game
