/*
 * Finds what lies under a point by walking the display tree depth first, last child first, and
 * testing the point in each object's own coordinates.
 */
#include "engine/input/hit_test.h"

namespace engine {
namespace {

bool collect(const Group& group, const Affine& world, bool parentVisible, Point p, std::vector<ObjectPtr>& out) {
  bool any = false;
  const auto& kids = group.children();
  for (size_t i = kids.size(); i-- > 0;) {
    const ObjectPtr& child = kids[i];
    bool visible = parentVisible && child->isVisible && child->alpha() > 0;
    // A hidden group that is not hit-testable is skipped with its whole subtree, hit-testable
    // children included.
    if (!visible && !child->isHitTestable) continue;
    Affine w = world * child->localTransform();
    if (w.determinant() == 0) continue;  // squashed flat: nothing to touch
    Point local = w.inverted().apply(p);
    if (child->isGroup()) {
      const auto& g = static_cast<const Group&>(*child);
      if (!g.insideClip(local)) continue;
      // The recursion has already appended the hit children, so the group lands behind them;
      // without a hit child it is left out.
      if (collect(g, w, visible, p, out)) {
        out.push_back(child);
        any = true;
      }
    } else if (child->hitTestLocal(local)) {
      out.push_back(child);
      any = true;
    }
  }
  return any;
}

}  // namespace

std::vector<ObjectPtr> objectsAt(const Group& root, Point content) {
  std::vector<ObjectPtr> out;
  // The root itself is never appended.
  collect(root, root.localTransform(), root.isVisible && root.alpha() > 0, content, out);
  return out;
}

}  // namespace engine
