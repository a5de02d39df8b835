/*
 * Builds images from files, ready textures or sheet frames, and draws them as a tinted quad.
 * region_ picks the part of the texture to show, and placement_ says where in the image's box that
 * part lands. While all corner offsets are zero, draw takes the plain rectangle path; any other
 * offset makes it two triangles. Offsets change through setCorner or the corner properties, and
 * both ask for a redraw only when a value really changes.
 */
#include "engine/display/image.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/textures.h"

namespace engine {

Image::Image(TexturePtr texture, std::string path, double width, double height, Rect region)
    : texture_(std::move(texture)), path_(std::move(path)), width_(width), height_(height), region_(region) {}

std::shared_ptr<Image> Image::construct(Group* parent, const std::string& path) {
  TexturePtr tex = App::current().service<Textures>().image(path);
  // Without a texture the image is 0 by 0, while the overload given a width and height keeps them.
  double w = tex ? tex->width() : 0, h = tex ? tex->height() : 0;
  return makeIn<Image>(parent, tex, path, w, h, Rect{0, 0, 1, 1});
}

std::shared_ptr<Image> Image::construct(Group* parent, const std::string& path, double width, double height) {
  TexturePtr tex = App::current().service<Textures>().image(path);
  return makeIn<Image>(parent, tex, path, width, height, Rect{0, 0, 1, 1});
}

std::shared_ptr<Image> Image::constructSmall(Group* parent, const std::string& path, double drawnScale) {
  TexturePtr tex = App::current().service<Textures>().image(path, drawnScale);
  double w = tex ? tex->width() : 0, h = tex ? tex->height() : 0;
  return makeIn<Image>(parent, tex, path, w, h, Rect{0, 0, 1, 1});
}

std::shared_ptr<Image> Image::construct(Group* parent, TexturePtr texture, double width, double height,
                                        Rect region) {
  return makeIn<Image>(parent, std::move(texture), std::string(), width, height, region);
}

std::shared_ptr<Image> Image::construct(Group* parent, const ImageSheetPtr& sheet, int frame) {
  std::optional<FrameView> view = sheet ? sheet->view(frame) : std::nullopt;
  // A null sheet and an unknown frame both end here, and the caller gets an image that draws
  // nothing.
  if (!view) {
    logLine("sheet " + (sheet ? sheet->label() : std::string("(none)")) + " has no frame " + std::to_string(frame));
    return makeIn<Image>(parent, nullptr, std::string(), 0, 0, Rect{0, 0, 1, 1});
  }
  auto img = makeIn<Image>(parent, sheet->texture(), sheet->label(), view->width, view->height, view->uv);
  // The constructor leaves placement_ covering the whole box, so a trimmed frame has to set it
  // afterwards.
  img->placement_ = view->placement;
  return img;
}

void Image::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  if (!texture_) return;
  Color tint = fill;
  // The fill's alpha, the parent's and the image's own multiply: 1 * 0.5 * 0.5 draws at 0.25.
  tint.a *= parentAlpha * static_cast<float>(alpha());
  Rect b = localBounds();
  bool bent = false;
  for (const Point& c : corners_) bent = bent || c.x != 0 || c.y != 0;
  if (!bent) {
    // placement_ holds fractions of the box: in a 100 by 50 box at the origin, {0.1, 0.2, 0.9, 1}
    // draws from (10, 10) to (90, 50).
    Rect r{b.xMin + placement_.xMin * b.width(), b.yMin + placement_.yMin * b.height(),
           b.xMin + placement_.xMax * b.width(), b.yMin + placement_.yMax * b.height()};
    canvas.drawQuad(texture_.get(), world, r, region_, tint);
    return;
  }
  // The moved corners span a quadrilateral; the stored pixels sit in it where they sit in the box.
  const Point tl{b.xMin + corners_[0].x, b.yMin + corners_[0].y}, bl{b.xMin + corners_[1].x, b.yMax + corners_[1].y},
      br{b.xMax + corners_[2].x, b.yMax + corners_[2].y}, tr{b.xMax + corners_[3].x, b.yMin + corners_[3].y};
  // Blends the four corners bilinearly, with s running left to right and t top to bottom: at(0, 0)
  // is tl, at(1, 1) is br.
  auto at = [&](double s, double t) {
    return Point{(1 - s) * (1 - t) * tl.x + s * (1 - t) * tr.x + s * t * br.x + (1 - s) * t * bl.x,
                 (1 - s) * (1 - t) * tl.y + s * (1 - t) * tr.y + s * t * br.y + (1 - s) * t * bl.y};
  };
  const Rect& f = placement_;
  // Runs top left, top right, bottom right, bottom left, unlike corners_, which goes down the left
  // side first. The texture coordinates and indices below depend on this order; the two triangles
  // share the diagonal from q[0] to q[2].
  Point q[4] = {at(f.xMin, f.yMin), at(f.xMax, f.yMin), at(f.xMax, f.yMax), at(f.xMin, f.yMax)};
  const MeshVertex v[4] = {{float(q[0].x), float(q[0].y), float(region_.xMin), float(region_.yMin)},
                           {float(q[1].x), float(q[1].y), float(region_.xMax), float(region_.yMin)},
                           {float(q[2].x), float(q[2].y), float(region_.xMax), float(region_.yMax)},
                           {float(q[3].x), float(q[3].y), float(region_.xMin), float(region_.yMax)}};
  static const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
  canvas.drawTriangles(texture_.get(), world, v, indices, tint);
}

void Image::setCorner(int n, double dx, double dy) {
  if (n < 1 || n > 4 || (corners_[n - 1].x == dx && corners_[n - 1].y == dy)) return;
  corners_[n - 1] = {dx, dy};
  markRedraw();
}

namespace {
// Corner1X..Corner4Y as (corner index from 0, whether y).
bool cornerKey(Prop p, int& index, bool& isY) {
  // Needs the eight corner properties to be consecutive in Prop, X before Y for each corner.
  // Corner3Y is then 5 past Corner1X, which gives index 2 and isY true.
  int k = int(p) - int(Prop::Corner1X);
  if (k < 0 || k >= 8) return false;
  index = k / 2;
  isY = k % 2 == 1;
  return true;
}
}  // namespace

bool Image::hasProp(Prop p) const {
  int i;
  bool y;
  return cornerKey(p, i, y) || DisplayObject::hasProp(p);
}

double Image::get(Prop p) const {
  int i;
  bool y;
  // cornerKey leaves i and y unset when it answers false, so they may be read only past this line.
  if (!cornerKey(p, i, y)) return DisplayObject::get(p);
  return y ? corners_[i].y : corners_[i].x;
}

void Image::set(Prop p, double v) {
  int i;
  bool y;
  if (!cornerKey(p, i, y)) return DisplayObject::set(p, v);
  double& c = y ? corners_[i].y : corners_[i].x;
  if (c == v) return;
  c = v;
  markRedraw();
}

}  // namespace engine
