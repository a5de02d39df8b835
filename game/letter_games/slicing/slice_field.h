#pragma once
// The letter-slicing play field: the backdrop, two walls and a floor under physics, the
// chain of throws that sends letters (and now and then an animal) up from the bottom
// edge, the cut that splits a letter into two masked halves, and the floor that takes
// away whatever falls back out and reports each letter that fell uncut.
//
// Everything lives in the game layer it is given, whose units the bodies share. Every
// timer and listener belongs to the owner given, so it ends with the scene's show; the
// bodies go with clear(), which the scene calls on its way out so that the one shared
// physics world keeps none of them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/timers.h"
#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/display/image.h"
#include "engine/display/object.h"
#include "engine/physics/body.h"

namespace engine {
class App;
class Physics;
}  // namespace engine

namespace game::slicing {

struct ThrownObject {
  std::shared_ptr<engine::Image> image;
  bool isLetter = false, isAnimal = false;
  std::string name;   // the letter drawn for the throw (an animal carries one too)
  std::string index;  // the letter's alphabet position, the stem of its speech file
  std::string file;   // a letter's silhouette
  std::string color;  // a letter's tint, six hex digits
  std::optional<engine::Point> entry_point;  // where the swipe entered it, content units
};
using ThrownPtr = std::shared_ptr<ThrownObject>;

// Every random number of one throw, in the order they are drawn.
struct ThrowDraws {
  int tint = 0;        // 0 to 5, into kTints
  int power = 10;      // r, 10 to 100
  int letter = 0;      // into the alphabet, from 0
  int kind = 10;       // 1 to 10
  int animal = 1;      // 1 to 4
  int offset = 0;      // −0.45 W to 0.45 W from the middle
  int a = 0;           // −10 to 10
  int b = -20;         // −27 to −20
  int nextDelay = 10;  // 10 to 50
  static ThrowDraws draw(int alphabetSize, double width);
};

class SliceField {
 public:
  static constexpr double kGravity = 5;        // m/s², down
  static constexpr double kLetterScale = 0.3;  // of the silhouette's own size
  static constexpr double kAnimalSize = 135;
  static constexpr double kDensity = 0.3, kFriction = 0.5, kBounce = 0.3;
  static constexpr int kGroup = -1;            // thrown objects and halves pass through each other

  // Builds the field into `layer` over `area` (the whole visible screen): starts the
  // physics world, lays out backdrop, walls and floor, and sets the first throw's timer.
  SliceField(engine::App& app, engine::Group& layer, engine::Rect area, engine::OwnerToken owner);
  ~SliceField();
  SliceField(const SliceField&) = delete;
  SliceField& operator=(const SliceField&) = delete;

  // One throw with fresh draws; the timer's callback. Starts the next throw's timer.
  ThrownPtr throwObject();
  // One throw with the draws given. Nothing is thrown (one console line) for a letter
  // without a silhouette; an animal without its picture flies as a letter. The next
  // throw's timer starts either way. Returns what was thrown.
  ThrownPtr launch(const ThrowDraws& draws);

  // A swipe cut the object from `entry` to `swipe` (content units). A letter leaves a
  // slice mark, splits into two falling halves, bursts into stars and says its name, and
  // is gone; an animal flies on uncuttable and raises onAnimalCut.
  void cut(const ThrownPtr& object, engine::Point entry, engine::Point swipe);

  // The physics world and the throw timer together.
  void pause();
  void resume();
  // Cancels the throws and takes every body the field made out of the world (walls,
  // floor, thrown objects, halves); the gravity goes back to what it was.
  void clear();

  engine::Group& layer() { return layer_; }
  engine::Rect area() const { return area_; }
  engine::TimerId throwTimer() const { return throwTimer_; }

  // Objects a swipe can still cut.
  std::vector<ThrownPtr> flyingObjects;
  int slicedCount = 0;
  double throwFactor = 1;
  int throwsSinceAnimal = 0;
  // Set at the end of the game: a letter falling out counts no more.
  bool over = false;
  // The app's clock in ms since it started; the throw factor grows with it.
  std::function<double()> clock;
  // The folder of the animal pictures "1.png" to "4.png".
  std::string animalFolder = "Assets/Images/Animals/";

  // After the physics step in which an uncut letter fell out.
  std::function<void()> onLetterFell;
  std::function<void()> onAnimalCut;

 private:
  struct Fallen {
    engine::ObjectPtr object;
    bool missed;  // an uncut letter
  };
  void buildWalls();
  void onFloor(engine::PreCollision& e);
  void afterStep();
  engine::BodyPtr addBody(const engine::ObjectPtr& object, engine::BodyType type);
  std::shared_ptr<engine::Image> letterImage(const std::string& letter, ThrownObject& into);
  void startThrowTimer(double ms);
  void drawSliceMark(engine::Point entry, engine::Point swipe);
  void splitLetter(const ThrownObject& letter, engine::Point entry, engine::Point swipe);

  engine::App& app_;
  engine::Physics& physics_;
  engine::Group& layer_;
  engine::Rect area_;
  engine::OwnerToken owner_;
  engine::Point gravityBefore_;
  engine::TimerId throwTimer_ = 0;
  std::vector<engine::BodyPtr> bodies_;  // every body made here, for clear()
  std::vector<Fallen> fallen_;
  bool maskWarned_ = false;
};

}  // namespace game::slicing
