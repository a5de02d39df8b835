/*
 * Holds one texture for the life of the object and hands it to each image made, with the unit
 * rectangle selecting the whole picture.
 */
#include "game/kit/shared_picture.h"

#include "engine/core/app.h"
#include "engine/gfx/textures.h"

namespace game {

// `path_` is declared before `texture_`, so it is already filled when the texture load reads it.
SharedPicture::SharedPicture(std::string path)
    : path_(std::move(path)), texture_(engine::App::current().service<engine::Textures>().image(path_)) {}

std::shared_ptr<engine::Image> SharedPicture::make(engine::Group* parent, double w, double h) const {
  return engine::makeIn<engine::Image>(parent, texture_, path_, w, h, engine::Rect{0, 0, 1, 1});
}

}  // namespace game
