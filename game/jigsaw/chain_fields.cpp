#include "game/jigsaw/chain_fields.h"

#include <map>
#include <memory>

#include "engine/core/app.h"

namespace game {
namespace {

struct Fields {
  bool isShaking = false;
  std::optional<double> ay;
};

// Per app, keyed by the object's own control block: a freed object's entry can never be
// mistaken for a new object's, and it is swept on the next visit.
class ChainFieldStore {
 public:
  explicit ChainFieldStore(engine::App&) {}

  Fields* find(const engine::DisplayObject& object) {
    sweep();
    auto it = fields_.find(object.weak_from_this());
    return it == fields_.end() ? nullptr : &it->second;
  }
  // Nothing for an object no handle holds: it could never be told apart later.
  Fields* make(engine::DisplayObject& object) {
    sweep();
    std::weak_ptr<const engine::DisplayObject> key = object.weak_from_this();
    if (key.expired()) return nullptr;
    return &fields_[key];
  }
  size_t size() {
    sweep();
    return fields_.size();
  }

 private:
  void sweep() {
    std::erase_if(fields_, [](const auto& entry) { return entry.first.expired(); });
  }
  std::map<std::weak_ptr<const engine::DisplayObject>, Fields, std::owner_less<>> fields_;
};

ChainFieldStore& store() { return engine::App::current().service<ChainFieldStore>(); }

}  // namespace

bool isShaking(const engine::DisplayObject& object) {
  const Fields* f = store().find(object);
  return f && f->isShaking;
}

void setShaking(engine::DisplayObject& object, bool busy) {
  if (Fields* f = store().make(object)) f->isShaking = busy;
}

std::optional<double> storedAnchorY(const engine::DisplayObject& object) {
  const Fields* f = store().find(object);
  return f ? f->ay : std::nullopt;
}

void storeAnchorY(engine::DisplayObject& object, double ay) {
  if (Fields* f = store().make(object)) f->ay = ay;
}

size_t objectsWithChainFields() { return store().size(); }

}  // namespace game
