#pragma once
// The display list: objects in a tree of groups, drawn back to front.
// Objects are held by shared_ptr (their handle); removal detaches at once,
// cancels what the object owns, and frees it when the frame ends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/display/property.h"
#include "engine/display/redraw.h"
#include "engine/gfx/blend_mode.h"

namespace engine {

class Group;
class Canvas;
struct Mask;
struct FillEffect;
struct TouchEvent;
struct TapEvent;

class DisplayObject : public Owner, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  std::string name;
  // What the object draws with; assigning a new value marks the picture for redraw.
  Drawn<double> x = 0, y = 0;
  Drawn<double> xScale = 1, yScale = 1;  // negative mirrors
  Drawn<double> rotation = 0;            // degrees, clockwise
  Drawn<double> anchorX, anchorY;        // the running app's default anchor when made (App::setDefaultAnchor)
  Drawn<bool> isVisible = true;
  bool isHitTestable = false;     // invisible (alpha 0 or hidden) but still touchable
  DrawnColor fill;                // tint multiplied into what the object draws
  // How it combines with what lies under it; a group's mode applies to its normal children.
  Drawn<BlendMode> blendMode = BlendMode::Normal;
  Drawn<std::shared_ptr<Mask>> mask;          // engine/display/mask.h
  Drawn<std::shared_ptr<FillEffect>> effect;  // engine/gfx/fill_effect.h

  double alpha() const { return alpha_; }
  void setAlpha(double a);  // clamped to 0..1

  // Tree
  Group* parent() const { return parent_; }
  bool removed() const { return removed_; }
  // Detaches from the parent now; everything this object and its children own is
  // cancelled, remove hooks run, memory is freed at the frame's end. Safe to repeat.
  void removeSelf();
  void addRemoveHook(std::function<void()> hook) { removeHooks_.push_back(std::move(hook)); }
  virtual bool isGroup() const { return false; }

  // Geometry. selfBounds() is the object's own drawing area in local units, before
  // the anchor shift; the anchor moves it so that (x, y) sits at the anchor point.
  virtual Rect selfBounds() const { return Rect::none(); }
  virtual Rect localBounds() const;  // anchor applied, untransformed
  Affine localTransform() const;     // local -> parent
  Affine contentTransform() const;   // local -> content (stage) units
  Rect contentBounds() const;
  Point localToContent(double lx, double ly) const;
  Point contentToLocal(double cx, double cy) const;

  // Size: for shapes and images the drawn size; for a group, setting it rescales the group.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  // Numeric properties by key, for tweens. Subclasses extend the set.
  virtual bool hasProp(Prop p) const;
  virtual double get(Prop p) const;
  virtual void set(Prop p, double v);

  // Drawing: world maps local units to content units; alpha is the parent's.
  virtual void draw(Canvas& canvas, const Affine& world, float parentAlpha) const {}
  // Whether a local point is inside the object for touches.
  virtual bool hitTestLocal(Point local) const { return localBounds().contains(local.x, local.y); }

  // Input listeners, called front to back; answering true stops the touch there.
  using TouchListener = std::function<bool(TouchEvent&)>;
  using TapListener = std::function<bool(TapEvent&)>;
  int addTouchListener(TouchListener fn, OwnerToken owner = {});
  int addTapListener(TapListener fn, OwnerToken owner = {});
  void removeTouchListener(int id);
  void removeTapListener(int id);
  bool hasTouchListeners() const;
  bool hasTapListeners() const;
  // Runs the listeners in registration order; true if one handled the event.
  bool dispatchTouch(TouchEvent& e);
  bool dispatchTap(TapEvent& e);

  template <class T>
  std::shared_ptr<T> as() { return std::dynamic_pointer_cast<T>(shared_from_this()); }

 protected:
  Rect anchored(const Rect& self) const;
  virtual void markRemoved();  // recursion point for groups

 private:
  friend class Group;
  template <class F>
  struct Listener {
    int id;
    OwnerToken owner;
    F fn;
  };
  double alpha_ = 1;
  Group* parent_ = nullptr;
  bool removed_ = false;
  std::vector<std::function<void()>> removeHooks_;
  std::vector<Listener<TouchListener>> touch_;
  std::vector<Listener<TapListener>> tap_;
  int nextListener_ = 1;
  // In order until one answers handled; skips those removed meanwhile.
  template <class F, class E>
  bool runListeners(const std::vector<Listener<F>>& list, E& e);
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

// A weak handle: answers whether the object still exists (not removed, not freed).
template <class T = DisplayObject>
class Handle {
 public:
  Handle() = default;
  Handle(const std::shared_ptr<T>& p) : p_(p) {}
  std::shared_ptr<T> lock() const {
    auto s = p_.lock();
    return (s && !s->removed()) ? s : nullptr;
  }
  bool alive() const { return lock() != nullptr; }
  explicit operator bool() const { return alive(); }

 private:
  std::weak_ptr<T> p_;
};

class Group : public DisplayObject {
 public:
  static std::shared_ptr<Group> construct(Group* parent = nullptr);

  bool isGroup() const override { return true; }
  // Appends on top (moving the child from its old parent).
  void insert(const ObjectPtr& child);
  void insert(size_t index, const ObjectPtr& child);
  size_t numChildren() const { return children_.size(); }
  const ObjectPtr& child(size_t i) const { return children_[i]; }
  const std::vector<ObjectPtr>& children() const { return children_; }
  int indexOf(const DisplayObject* child) const;
  void toFront(DisplayObject* child);
  void toBack(DisplayObject* child);
  // Detaches without removing (the child stays alive and keeps its work).
  ObjectPtr detach(DisplayObject* child);
  // Depth-first search by name, this group first.
  ObjectPtr findByName(const std::string& name) const;

  Rect localBounds() const override;  // children's bounds in group units; anchors ignored
  double width() const override;
  double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override;
  bool hitTestLocal(Point local) const override;
  // Clipping containers answer false outside their area: touches there reach no child.
  virtual bool insideClip(Point local) const { return true; }

 protected:
  void markRemoved() override;

 private:
  std::vector<ObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

// Convenience for subclasses: makes an object and inserts it into a parent.
template <class T, class... A>
std::shared_ptr<T> makeIn(Group* parent, A&&... args) {
  auto o = std::make_shared<T>(std::forward<A>(args)...);
  if (parent) parent->insert(o);
  return o;
}

}  // namespace engine
