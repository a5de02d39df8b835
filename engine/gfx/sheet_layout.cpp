/*
 * Turns a sheet's JSON descriptor into frame rectangles, then maps one rectangle at a time onto
 * the image that was loaded. Reading tolerates bad input: a faulty frame is logged and replaced,
 * while a missing frame list ends the read with no frames. The mapping step scales a rectangle to
 * loaded pixels, cuts it to the image, and derives texture coordinates and placement from what is
 * left.
 */
#include "engine/gfx/sheet_layout.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/store/number_text.h"

namespace engine {
namespace {

// A number of the descriptor within range, cut to a whole pixel.
bool readInt(const JsonValue& o, const char* key, int& out, int min = -kMaxSheetPixels) {
  // On failure `out` keeps its old value, so a bad sheet size stays 0.
  auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return false;
  auto n = intWithin(it->get<double>(), min, kMaxSheetPixels);
  if (n) out = *n;
  return n.has_value();
}

}  // namespace

SheetLayout sheetLayoutFromJson(const JsonValue& d, std::string_view origin) {
  SheetLayout layout;
  if (!d.is_object()) {
    logLine("sheet descriptor " + std::string(origin) + " is not an object");
    return layout;
  }
  for (auto [key, member] : {std::pair{"sheetContentWidth", &SheetLayout::sheetContentWidth},
                             std::pair{"sheetContentHeight", &SheetLayout::sheetContentHeight}})
    if (d.contains(key) && !readInt(d, key, layout.*member, 0))
      logLine("sheet descriptor " + std::string(origin) + ": " + key + " is no size; the image's own is used");
  auto frames = d.find("frames");
  if (frames == d.end() || !frames->is_array()) {
    logLine("sheet descriptor " + std::string(origin) + " has no frame list");
    return layout;
  }
  for (const JsonValue& f : *frames) {
    SheetFrame frame;
    bool ok = f.is_object() && readInt(f, "x", frame.x) && readInt(f, "y", frame.y) &&
              readInt(f, "width", frame.width, 0) && readInt(f, "height", frame.height, 0);
    // The presence of sourceWidth alone marks a frame as trimmed; the other three fields are then
    // required too.
    if (ok && f.contains("sourceWidth")) {
      frame.trimmed = readInt(f, "sourceX", frame.sourceX) && readInt(f, "sourceY", frame.sourceY) &&
                      readInt(f, "sourceWidth", frame.sourceWidth, 0) && readInt(f, "sourceHeight", frame.sourceHeight, 0);
      ok = frame.trimmed;
    }
    if (!ok) {
      logLine("sheet descriptor " + std::string(origin) + ": frame " + std::to_string(layout.frames.size() + 1) +
              " lacks its rectangle or trim, or holds a number out of range");
      // Drops fields read before the failure, so no half-filled rectangle gets into the list.
      frame = {};
    }
    layout.frames.push_back(frame);
  }
  return layout;
}

FrameView frameView(const SheetFrame& f, const SheetPixels& pixels, bool& clamped) {
  FrameView v;
  v.width = f.trimmed ? f.sourceWidth : f.width;
  v.height = f.trimmed ? f.sourceHeight : f.height;
  // The stored rectangle in loaded pixels (in doubles: no sum of ints to overflow).
  const double sx = pixels.scaleX, sy = pixels.scaleY;
  // With x 10, width 20 and scale 2, the frame spans pixels 20 to 60. In an image 50 wide it is
  // cut to 20..50, giving u from 0.4 to 1 and a placement ending at (50 - 20) / 2 / 20 = 0.75 of
  // the box.
  double x0 = f.x * sx, y0 = f.y * sy, x1 = (double(f.x) + f.width) * sx, y1 = (double(f.y) + f.height) * sy;
  double cx0 = x0, cy0 = y0, cx1 = x1, cy1 = y1;
  const bool known = pixels.width > 0 && pixels.height > 0;
  if (known) {
    // The far edge is clamped from the near one upwards, so a frame wholly outside collapses to
    // zero size instead of turning inside out.
    cx0 = std::clamp(x0, 0.0, pixels.width), cx1 = std::clamp(x1, cx0, pixels.width);
    cy0 = std::clamp(y0, 0.0, pixels.height), cy1 = std::clamp(y1, cy0, pixels.height);
    v.uv = {cx0 / pixels.width, cy0 / pixels.height, cx1 / pixels.width, cy1 / pixels.height};
  }
  clamped = cx0 != x0 || cx1 != x1 || cy0 != y0 || cy1 != y1;
  // Placement of what is left of the stored pixels, in base units inside the measured box.
  double offX = f.trimmed ? f.sourceX : 0, offY = f.trimmed ? f.sourceY : 0;
  // Guards the divisions; an empty frame or a zero scale keeps the default placement over the
  // whole box.
  if (v.width > 0 && v.height > 0 && sx > 0 && sy > 0)
    v.placement = {(offX + (cx0 - x0) / sx) / v.width, (offY + (cy0 - y0) / sy) / v.height,
                   (offX + (cx1 - x0) / sx) / v.width, (offY + (cy1 - y0) / sy) / v.height};
  return v;
}

}  // namespace engine
