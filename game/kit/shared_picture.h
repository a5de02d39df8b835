#pragma once
// Many images of one file from one load (the keys of a keypad, the tiles of a page): a
// missing file says so in one console line, and every image of it keeps its size and
// draws nothing.
#include <memory>
#include <string>

#include "engine/display/image.h"

namespace game {

class SharedPicture {
 public:
  explicit SharedPicture(std::string path);
  // An image of the file at w by h in `parent` (none: uninserted).
  std::shared_ptr<engine::Image> make(engine::Group* parent, double w, double h) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  engine::TexturePtr texture_;
};

}  // namespace game
