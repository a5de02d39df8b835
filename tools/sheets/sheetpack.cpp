// Packs rendered frames into sprite sheets and writes their JSON descriptors.
// Frames are numbered from 1 in byte-wise order of "<name>.png"; every variant
// ("-hd", "-ipadhd") reuses the base layout with rectangles multiplied, so the
// twins hold the same names, numbers and order.
#include <nlohmann/json.hpp>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using json = nlohmann::ordered_json;

namespace {

constexpr int kPadding = 2;  // transparent gap around each frame against bleeding when filtered

// Rows are stored top down without gaps, four bytes a pixel, so the alpha of x, y is at (y * w +
// x) * 4 + 3.
struct Rgba {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
};

// Layout is kept in base units only; each variant multiplies it by its scale when it is drawn or
// described.
struct Frame {
  std::string name;
  int w = 0, h = 0;          // untrimmed base size
  int tx = 0, ty = 0;        // trimmed rectangle inside the frame, base units
  int tw = 0, th = 0;
  bool trimmed = false;
  int x = -1, y = -1;        // place in the base sheet
  std::map<std::string, Rgba> images;  // by variant
};

int scaleOf(const std::string& variant) {
  return variant == "-hd" ? 2 : variant == "-ipadhd" ? 4 : 1;
}

// Asks stb for four channels whatever the file holds, so the RGBA indexing used elsewhere is
// right. The exact size check matters because later copies compute their offsets from the base
// size times the scale.
bool load(const std::string& file, int w, int h, Rgba& out) {
  int n = 0;
  unsigned char* data = stbi_load(file.c_str(), &out.w, &out.h, &n, 4);
  if (!data) {
    std::cerr << "sheetpack: cannot read " << file << "\n";
    return false;
  }
  out.px.assign(data, data + size_t(out.w) * out.h * 4);
  stbi_image_free(data);
  if (out.w != w || out.h != h) {
    std::cerr << "sheetpack: " << file << " is " << out.w << "x" << out.h << ", expected " << w << "x" << h
              << "\n";
    return false;
  }
  return true;
}

// Alpha bounds of the largest variant, widened to whole base pixels.
void trim(Frame& f, const std::string& variant) {
  const Rgba& img = f.images.at(variant);
  const int s = scaleOf(variant);
  int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.px[(size_t(y) * img.w + x) * 4 + 3] != 0) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  // The caller has already set tw and th to the full size, so returning here leaves a valid
  // rectangle.
  if (x1 < 0) return;  // empty frame: keep it whole
  // The start rounds down and the end rounds up to whole base pixels. At scale 4, opaque columns 5
  // to 10 give tx = 1 and tw = 14 / 4 - 1 = 2, which covers columns 4 to 11.
  f.tx = x0 / s, f.ty = y0 / s;
  f.tw = (x1 + s) / s - f.tx, f.th = (y1 + s) / s - f.ty;
  f.trimmed = f.tw < f.w || f.th < f.h;
  if (!f.trimmed) f.tx = f.ty = 0, f.tw = f.w, f.th = f.h;
}

// Smallest-area packing over a range of sheet widths; deterministic.
bool pack(std::vector<Frame>& frames, int& sheetW, int& sheetH) {
  int maxW = 0, area = 0;
  for (const Frame& f : frames) maxW = std::max(maxW, f.tw + kPadding), area += (f.tw + kPadding) * (f.th + kPadding);
  long bestArea = -1;
  std::vector<stbrp_rect> best;
  for (int w = maxW + kPadding; w <= 4096; w += 4) {
    const int h = 8192;
    // With at least as many nodes as the target is wide, stb_rect_pack needs no rounding of widths
    // and cannot run out of nodes.
    std::vector<stbrp_node> nodes(w);
    stbrp_context ctx;
    stbrp_init_target(&ctx, w, h, nodes.data(), int(nodes.size()));
    std::vector<stbrp_rect> rects(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
      rects[i] = {int(i), frames[i].tw + kPadding, frames[i].th + kPadding, 0, 0, 0};
    // Zero means at least one rectangle found no place at this width, so a wider sheet is tried.
    if (!stbrp_pack_rects(&ctx, rects.data(), int(rects.size()))) continue;
    int usedH = 0;
    for (const stbrp_rect& r : rects) usedH = std::max(usedH, r.y + r.h);
    usedH += kPadding;
    const long a = long(w) * usedH;
    // The strict comparison keeps the narrowest sheet when two widths give the same area.
    if (bestArea < 0 || a < bestArea) bestArea = a, best = rects, sheetW = w, sheetH = usedH;
    // Stops once the sheet is wider than four times the widest padded frame and its square exceeds
    // four times the total area. With maxW 102 and area 40000, both hold from w = 412 on.
    if (w > 4 * maxW && long(w) * w > 4L * area) break;
  }
  if (bestArea < 0) return false;
  // Each rectangle is larger than its frame by the padding, and the shift puts that gap at the
  // left and top; usedH gets the bottom gap separately. The id is the frame's index, so frames
  // must not be reordered in between.
  for (const stbrp_rect& r : best) frames[r.id].x = r.x + kPadding, frames[r.id].y = r.y + kPadding;
  return true;
}

json descriptor(const std::vector<Frame>& frames, int w, int h, int s) {
  json d = {{"sheetContentWidth", w * s}, {"sheetContentHeight", h * s}, {"frames", json::array()}};
  for (const Frame& f : frames) {
    json e = {{"name", f.name}, {"x", f.x * s}, {"y", f.y * s}, {"width", f.tw * s}, {"height", f.th * s}};
    if (f.trimmed) {
      e["sourceX"] = f.tx * s, e["sourceY"] = f.ty * s;
      e["sourceWidth"] = f.w * s, e["sourceHeight"] = f.h * s;
    }
    d["frames"].push_back(e);
  }
  return d;
}

// Loads and checks every image before anything is written. A later write failure returns at once
// and leaves the variants already written in place.
bool writeSheet(const json& order) {
  const std::string out = order["out"];
  std::vector<std::string> variants = order["variants"];
  std::vector<Frame> frames;
  for (const json& jf : order["frames"]) {
    Frame f;
    f.name = jf["name"], f.w = jf["w"], f.h = jf["h"];
    f.tw = f.w, f.th = f.h;
    for (const std::string& v : variants) {
      const int s = scaleOf(v);
      if (!load(jf["files"][v], f.w * s, f.h * s, f.images[v])) return false;
    }
    // A frame with a given place keeps its full size and is never trimmed. Otherwise the last
    // listed variant is measured, so the manifest has to list the largest one last.
    if (jf.contains("x")) f.x = jf["x"], f.y = jf["y"];
    else if (jf["trim"].get<bool>()) trim(f, variants.back());
    frames.push_back(std::move(f));
  }
  // The suffix changes the order: "a-b" sorts before "a", because '-' comes before the '.' of
  // "a.png".
  std::sort(frames.begin(), frames.end(),
            [](const Frame& a, const Frame& b) { return a.name + ".png" < b.name + ".png"; });

  int sheetW = 0, sheetH = 0;
  // A given size skips packing, so the frames rely on the x and y from the manifest. With a null
  // size, pack overwrites such places.
  if (!order["size"].is_null()) {
    sheetW = order["size"][0], sheetH = order["size"][1];
  } else if (!pack(frames, sheetW, sheetH)) {
    std::cerr << "sheetpack: frames of " << out << " do not fit\n";
    return false;
  }

  std::filesystem::create_directories(std::filesystem::path(out).parent_path());
  for (const std::string& v : variants) {
    const int s = scaleOf(v);
    // Zero bytes make the sheet fully transparent, so the gaps between frames need no drawing.
    Rgba sheet{sheetW * s, sheetH * s, std::vector<unsigned char>(size_t(sheetW) * sheetH * s * s * 4, 0)};
    for (const Frame& f : frames) {
      const Rgba& img = f.images.at(v);
      // Copies the trimmed rectangle row by row, with the source offset by tx, ty and the target
      // by x, y, all scaled.
      for (int y = 0; y < f.th * s; ++y)
        std::copy_n(&img.px[(size_t(f.ty * s + y) * img.w + f.tx * s) * 4], size_t(f.tw) * s * 4,
                    &sheet.px[(size_t(f.y * s + y) * sheet.w + f.x * s) * 4]);
    }
    const std::string png = out + v + ".png";
    if (!stbi_write_png(png.c_str(), sheet.w, sheet.h, 4, sheet.px.data(), sheet.w * 4)) {
      std::cerr << "sheetpack: cannot write " << png << "\n";
      return false;
    }
    json d = descriptor(frames, sheetW, sheetH, s);
    // Extra keys go into the base descriptor alone and replace a generated key of the same name.
    if (v.empty())
      for (auto& [key, value] : order["extra"].items()) d[key] = value;
    std::ofstream(out + v + ".json") << d.dump(1) << "\n";
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sheetpack MANIFEST.json\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  // With exceptions turned off, a parse error yields a discarded value, as does a file that could
  // not be opened.
  json manifest = json::parse(in, nullptr, false);
  if (manifest.is_discarded()) {
    std::cerr << "sheetpack: " << argv[1] << " is not valid JSON\n";
    return 1;
  }
  stbi_write_png_compression_level = 9;
  bool ok = true;
  // writeSheet stands first so that the remaining sheets are still built after one has failed.
  for (const json& s : manifest["sheets"]) ok = writeSheet(s) && ok;
  return ok ? 0 : 1;
}
