#pragma once
// A scene: one screen of the app, known by a name ("Scenes.landing"), with its view
// group and four handlers. It is an Owner: the manager ends its ownership when a show
// of the scene ends, so whatever it scheduled with token() dies with that show.
#include <any>
#include <functional>
#include <string>

#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace engine {

class SceneManager;

// The record a move hands to its target; the game defines what it holds.
using SceneParams = std::any;

enum class SceneStage { Will, Did };

struct SceneEvent {
  std::string name;            // the scene the handler belongs to
  SceneStage stage = SceneStage::Did;  // create and destroy are always Did
  const SceneParams* params = nullptr; // of the move that shows the scene (empty otherwise)
  std::string parent;          // for an overlay: the scene beneath it
  template <class T>
  const T* paramsAs() const {
    return params ? std::any_cast<T>(params) : nullptr;
  }
};

class Scene : public Owner {
 public:
  ~Scene() override = default;
  virtual void create(SceneEvent& e) {}
  virtual void show(SceneEvent& e) {}
  virtual void hide(SceneEvent& e) {}
  virtual void destroy(SceneEvent& e) {}

  const std::string& name() const { return name_; }
  Group& view() const { return *view_; }
  const GroupPtr& viewPtr() const { return view_; }

 private:
  friend class SceneManager;
  std::string name_;
  GroupPtr view_;
};

// A scene from four plain functions (tests, small pages).
struct SceneHandlers {
  std::function<void(Scene&, SceneEvent&)> create, show, hide, destroy;
};

}  // namespace engine
