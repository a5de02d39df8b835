/*
 * Implements the display tree: placement, numeric properties, listeners, removal and drawing. Each
 * object has a local transform, and chaining these up through the parents gives its place on the
 * stage. Drawing goes the other way: a group multiplies its transform and alpha into each visible
 * child and hands it to drawObject, which calls the child's draw. Parents own their children
 * through shared pointers while the link back is a plain pointer, so insert and detach must keep
 * the two in step. Removal unlinks an object first, then shuts down its whole subtree, and
 * releases the memory later.
 */
#include "engine/display/object.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/deferred.h"
#include "engine/display/mask.h"
#include "engine/display/media_draw.h"
#include "engine/gfx/fill_effect.h"

namespace engine {
namespace {
// The running app's default anchor; the centre when no app runs.
Point defaultAnchor() { return App::exists() ? App::current().defaultAnchor() : Point{0.5, 0.5}; }
}  // namespace

DisplayObject::DisplayObject() : anchorX(defaultAnchor().x), anchorY(defaultAnchor().y) {}
DisplayObject::~DisplayObject() = default;

void DisplayObject::setAlpha(double a) {
  a = std::clamp(a, 0.0, 1.0);
  // Compared after clamping, so setting 1.5 on an opaque object asks for no redraw.
  if (a == alpha_) return;
  alpha_ = a;
  markRedraw();
}

void DisplayObject::removeSelf() {
  if (removed_) return;
  // The parent may hold the last reference, so this one keeps the object alive through detach and
  // the hooks, until deferRelease takes it. It needs an object already held by a shared_ptr.
  ObjectPtr keep = shared_from_this();
  if (parent_) parent_->detach(this);
  markRemoved();
  deferRelease(keep);
}

void DisplayObject::markRemoved() {
  // Set before anything else, so that hooks and a listener loop still running see the object as
  // removed.
  removed_ = true;
  retireOwnership();
  touch_.clear();
  tap_.clear();
  // Moved out before running, so a hook that adds another hook can't disturb the loop, and none
  // runs twice.
  auto hooks = std::move(removeHooks_);
  removeHooks_.clear();
  for (auto& h : hooks) h();
}

// Shifts the box so that the anchor point falls on the local origin. A box from 20 to 120 with
// anchor 0.5 moves by -70 and becomes -50 to 50. An empty box has no size to take a fraction of
// and is passed through.
Rect DisplayObject::anchored(const Rect& self) const {
  if (self.empty()) return self;
  double dx = -self.xMin - anchorX * self.width(), dy = -self.yMin - anchorY * self.height();
  return {self.xMin + dx, self.yMin + dy, self.xMax + dx, self.yMax + dy};
}

Rect DisplayObject::localBounds() const { return anchored(selfBounds()); }

Affine DisplayObject::localTransform() const {
  // Scale applies first, then rotation, then the move, so an object scales along its own axes and
  // turns about its anchor point.
  return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale);
}

Affine DisplayObject::contentTransform() const {
  Affine m = localTransform();
  // Each ancestor is multiplied on the left, so the nearest parent applies first and the root
  // last. Nothing is cached; every call walks the whole chain.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Rect DisplayObject::contentBounds() const { return contentTransform().applyBounds(localBounds()); }

Point DisplayObject::localToContent(double lx, double ly) const { return contentTransform().apply({lx, ly}); }
Point DisplayObject::contentToLocal(double cx, double cy) const {
  return contentTransform().inverted().apply({cx, cy});
}

// Measures the unscaled drawing area, so xScale has no effect here, unlike in Group. Empty bounds
// give 0.
double DisplayObject::width() const { return std::max(0.0, selfBounds().width()); }
double DisplayObject::height() const { return std::max(0.0, selfBounds().height()); }
// Size changes do nothing here; types that can be resized override these, as Group does.
void DisplayObject::setWidth(double) {}
void DisplayObject::setHeight(double) {}

bool DisplayObject::hasProp(Prop p) const {
  switch (p) {
    case Prop::X: case Prop::Y: case Prop::XScale: case Prop::YScale: case Prop::Rotation:
    case Prop::Alpha: case Prop::Width: case Prop::Height: case Prop::FillR: case Prop::FillG:
    case Prop::FillB:
      return true;
    // Mask and effect properties exist only while the object has a mask or an effect, so the
    // answer can change during its life.
    case Prop::MaskX: case Prop::MaskY: case Prop::MaskScaleX: case Prop::MaskScaleY: case Prop::MaskRotation:
      return mask != nullptr;
    case Prop::Effect0: case Prop::Effect1: case Prop::Effect2: case Prop::Effect3: case Prop::Effect4:
    case Prop::Effect5:
      return effect != nullptr;
    default:
      return false;
  }
}

double DisplayObject::get(Prop p) const {
  switch (p) {
    case Prop::X: return x;
    case Prop::Y: return y;
    case Prop::XScale: return xScale;
    case Prop::YScale: return yScale;
    case Prop::Rotation: return rotation;
    case Prop::Alpha: return alpha_;
    case Prop::Width: return width();
    case Prop::Height: return height();
    case Prop::FillR: return fill.r;
    case Prop::FillG: return fill.g;
    case Prop::FillB: return fill.b;
    // Without a mask these answer the values of an untouched one: no offset, scale 1, no rotation.
    case Prop::MaskX: return mask ? mask->x : 0;
    case Prop::MaskY: return mask ? mask->y : 0;
    case Prop::MaskScaleX: return mask ? mask->scaleX : 1;
    case Prop::MaskScaleY: return mask ? mask->scaleY : 1;
    case Prop::MaskRotation: return mask ? mask->rotation : 0;
    case Prop::Effect0: case Prop::Effect1: case Prop::Effect2: case Prop::Effect3: case Prop::Effect4:
    case Prop::Effect5:
      return effect ? effect->get(p) : 0;
    default: return 0;
  }
}

void DisplayObject::set(Prop p, double v) {
  switch (p) {
    case Prop::X: x = v; break;
    case Prop::Y: y = v; break;
    case Prop::XScale: xScale = v; break;
    case Prop::YScale: yScale = v; break;
    case Prop::Rotation: rotation = v; break;
    case Prop::Alpha: setAlpha(v); break;
    case Prop::Width: setWidth(v); break;
    case Prop::Height: setHeight(v); break;
    case Prop::FillR: fill.r = float(v); break;
    case Prop::FillG: fill.g = float(v); break;
    case Prop::FillB: fill.b = float(v); break;
    case Prop::MaskX: case Prop::MaskY: case Prop::MaskScaleX: case Prop::MaskScaleY: case Prop::MaskRotation:
      // The mask's fields are plain numbers that raise no redraw mark themselves, so the
      // comparison and the mark are done here.
      if (!mask || get(p) == v) break;
      if (p == Prop::MaskX) mask->x = v;
      else if (p == Prop::MaskY) mask->y = v;
      else if (p == Prop::MaskScaleX) mask->scaleX = v;
      else if (p == Prop::MaskScaleY) mask->scaleY = v;
      else mask->rotation = v;
      markRedraw();
      break;
    case Prop::Effect0: case Prop::Effect1: case Prop::Effect2: case Prop::Effect3: case Prop::Effect4:
    case Prop::Effect5:
      // Likewise for effects: parameters set through here raise the mark, and only when the value
      // differs.
      if (!effect || effect->get(p) == v) break;
      effect->set(p, v);
      markRedraw();
      break;
    default: break;
  }
}

int DisplayObject::addTouchListener(TouchListener fn, OwnerToken owner) {
  // Touch and tap listeners draw ids from one counter, so an id is unique within the object, and
  // passing it to the wrong remove method removes nothing.
  touch_.push_back({nextListener_, std::move(owner), std::move(fn)});
  return nextListener_++;
}
int DisplayObject::addTapListener(TapListener fn, OwnerToken owner) {
  tap_.push_back({nextListener_, std::move(owner), std::move(fn)});
  return nextListener_++;
}
void DisplayObject::removeTouchListener(int id) {
  std::erase_if(touch_, [id](auto& l) { return l.id == id; });
}
void DisplayObject::removeTapListener(int id) {
  std::erase_if(tap_, [id](auto& l) { return l.id == id; });
}
bool DisplayObject::hasTouchListeners() const {
  // Entries whose owner has gone stay in the list but don't count.
  return std::any_of(touch_.begin(), touch_.end(), [](auto& l) { return l.owner.alive(); });
}
bool DisplayObject::hasTapListeners() const {
  return std::any_of(tap_.begin(), tap_.end(), [](auto& l) { return l.owner.alive(); });
}

template <class F, class E>
bool DisplayObject::runListeners(const std::vector<Listener<F>>& list, E& e) {
  // A listener may remove this very object; the reference keeps it valid until the loop ends.
  ObjectPtr keep = shared_from_this();
  auto snapshot = list;  // listeners may add or remove listeners
  for (auto& l : snapshot) {
    if (removed_) break;
    // The snapshot can hold listeners that an earlier one has just removed, so each is looked up
    // in the live list before its call. Listeners added during the event wait for the next one.
    bool stillListed = std::any_of(list.begin(), list.end(), [&](auto& x) { return x.id == l.id; });
    if (stillListed && l.owner.alive() && l.fn(e)) return true;
  }
  return false;
}

bool DisplayObject::dispatchTouch(TouchEvent& e) { return runListeners(touch_, e); }
bool DisplayObject::dispatchTap(TapEvent& e) { return runListeners(tap_, e); }

// ---- Group

GroupPtr Group::construct(Group* parent) { return makeIn<Group>(parent); }

void Group::insert(const ObjectPtr& child) { insert(children_.size(), child); }

void Group::insert(size_t index, const ObjectPtr& child) {
  if (!child || child.get() == this || child->removed()) return;
  // `child` may refer to an element of a group's own list, which detach erases, so a separate
  // reference is needed.
  ObjectPtr keep = child;
  if (child->parent_) child->parent_->detach(child.get());
  // Clamped after the detach, which may have shortened this same list: moving the first of three
  // children to index 3 leaves two, and it goes in at 2.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), keep);
  keep->parent_ = this;
  markRedraw();
}

int Group::indexOf(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

ObjectPtr Group::detach(DisplayObject* child) {
  int i = indexOf(child);
  if (i < 0) return nullptr;
  // Copied before the erase, which could otherwise free the object before its parent link is
  // cleared.
  ObjectPtr p = children_[static_cast<size_t>(i)];
  children_.erase(children_.begin() + i);
  p->parent_ = nullptr;
  markRedraw();
  return p;
}

void Group::toFront(DisplayObject* child) {
  // The last child is drawn last and so lies on top. An object that isn't a child here is left
  // alone.
  if (auto p = detach(child)) insert(p);
}
void Group::toBack(DisplayObject* child) {
  if (auto p = detach(child)) insert(0, p);
}

ObjectPtr Group::findByName(const std::string& n) const {
  for (auto& c : children_) {
    // A child is tested before its own descendants, and those before its next sibling, so the
    // first match in drawing order wins.
    if (c->name == n) return c;
    if (c->isGroup())
      if (auto f = static_cast<const Group&>(*c).findByName(n)) return f;
  }
  return nullptr;
}

Rect Group::localBounds() const {
  Rect r = Rect::none();
  // Each child's bounds pass through its transform before joining, and hidden children count too.
  // With no children the result stays empty.
  for (auto& c : children_) r = r.united(c->localTransform().applyBounds(c->localBounds()));
  return r;
}

double Group::width() const {
  Rect r = localBounds();
  // Includes the group's own scale, without its sign: children spanning 50 at xScale -2 give 100.
  return r.empty() ? 0 : r.width() * std::abs(xScale);
}
double Group::height() const {
  Rect r = localBounds();
  return r.empty() ? 0 : r.height() * std::abs(yScale);
}
void Group::setWidth(double w) {
  Rect r = localBounds();
  // Solves for the scale from the unscaled extent: children spanning 50 and a width of 100 give
  // xScale 2. A group without extent is left unchanged, which avoids a division by zero.
  if (!r.empty() && r.width() > 0) xScale = w / r.width();
}
void Group::setHeight(double h) {
  Rect r = localBounds();
  if (!r.empty() && r.height() > 0) yScale = h / r.height();
}

void Group::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  float a = parentAlpha * static_cast<float>(alpha());
  // A hidden or fully transparent group skips its whole subtree.
  if (!isVisible || a <= 0) return;
  for (auto& c : children_)
    if (c->isVisible) drawObject(canvas, *c, world * c->localTransform(), a);
}

bool Group::hitTestLocal(Point local) const { return false; }  // groups are hit through their children

void Group::markRemoved() {
  // Works on a copy, since remove hooks may change the child list. Children go first, topmost to
  // bottom, so their hooks run while the group itself is not yet marked removed.
  auto kids = children_;
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) (*it)->markRemoved();
  DisplayObject::markRemoved();
}

}  // namespace engine
