/*
 * Turns a page file into a column of wrapped text blocks inside a scroll view. show() replaces an
 * earlier frame, reads the file and stacks the blocks downward, with lookOf() choosing font, size
 * and colour. The parent group owns the frame; this class keeps only a handle, so frame() gives
 * null once it is gone.
 */
#include "game/shell/page_web_view.h"

#include "engine/display/text.h"
#include "engine/platform/page_text.h"
#include "engine/store/files.h"
#include "engine/widget/scroll_view.h"

namespace game {
namespace {

struct BlockLook {
  const char* font;
  double size;
  engine::Color color;
};

BlockLook lookOf(const engine::PageBlock& b) {
  using Kind = engine::PageBlock::Kind;
  // Level 1 gets the large gold look; deeper headings share the next one.
  if (b.kind == Kind::Heading && b.level <= 1) return {"Roboto-Bold.ttf", 30, {1.0f, 0.85f, 0.35f, 1}};
  if (b.kind == Kind::Heading) return {"Roboto-Bold.ttf", 23, {0.55f, 0.88f, 0.98f, 1}};
  return {"system", 18, {1, 1, 1, 1}};
}

}  // namespace

void PageWebView::show(const std::filesystem::path& page, const engine::Rect& frame) {
  hide();
  auto view = engine::ScrollView::construct(
      &parent_, {.left = frame.xMin, .top = frame.yMin, .width = frame.width(), .height = frame.height()});
  view->name = "web view";
  // Stored before the file is read, so that hide() can also remove the empty frame a failed read
  // leaves.
  view_ = view;
  auto html = engine::readTextFile(page);
  if (!html) return;  // the reader said why
  const double width = frame.width() - 2 * kPadding;
  double y = kPadding;
  for (const auto& block : engine::readPageText(*html)) {
    BlockLook look = lookOf(block);
    bool item = block.kind == engine::PageBlock::Kind::ListItem;
    // Items are narrowed by the 20 they are indented, which keeps the right edges level: in a
    // frame 400 wide, 12 + 376 and 32 + 356 both end at 388.
    auto text = engine::Text::construct(nullptr, {.text = (item ? "\u2022 " : "") + block.text,
                                                  .width = item ? width - 20 : width,
                                                  .font = look.font,
                                                  .fontSize = look.size});
    text->anchorX = text->anchorY = 0;
    text->x = kPadding + (item ? 20 : 0);
    text->y = y;
    text->fill = look.color;
    view->insert(text);
    y += text->height() + kBlockGap;
  }
  view->setScrollHeight(y + kPadding);
}

std::shared_ptr<engine::ScrollView> PageWebView::frame() const { return view_.lock(); }

void PageWebView::hide() {
  if (auto view = view_.lock()) view->removeSelf();
  view_ = {};
}

}  // namespace game
