// The baked letter images: silhouettes sized by their descriptors, pieces that
// recompose them exactly, and pieces the board can deal where a child can grab them.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/letters/letter_table.h"
#include "support/letter_art.h"

using game::allLetterIds;
using testing_support::DescriptorEntry;
using testing_support::Image;
using testing_support::readDescriptor;
using testing_support::readImage;

namespace {

// Checks the letter images against their descriptors, and the letter font against the letter
// tables. loadLetter reads one folder into a Letter; the silhouette, recomposition and chunk tests
// each load afresh, so they share no state. They rely on the shadow being the first descriptor
// entry and on pieces[i] belonging to pieceImages[r][i], where r is 0 for base and 1 for "-hd".
// The dealing test needs only descriptor sizes and repeats the board's layout arithmetic.
struct Letter {
  std::vector<DescriptorEntry> entries;
  std::vector<DescriptorEntry> pieces;
  Image shadow[2];                    // base, "-hd"
  std::vector<Image> pieceImages[2];  // in piece order
};

// Loads one letter folder; fails the test (and returns false) when something is missing.
bool loadLetter(const std::string& id, Letter& out) {
  auto d = readDescriptor(id);
  if (!d) {
    // ASSERT_ macros can't be used in a function that returns bool, so each failure is recorded
    // here and the return stops the load. The Letter may be half filled by then, which is why
    // callers skip it on false.
    ADD_FAILURE() << "no descriptor for " << id;
    return false;
  }
  out.entries = *d;
  const std::string folder = testing_support::puzzlesFolder() + "/" + id + "/";
  const char* suffix[2] = {"", "-hd"};
  for (int r = 0; r < 2; ++r) {
    auto s = readImage(folder + "shadow" + suffix[r] + ".png");
    if (!s) {
      ADD_FAILURE() << "no shadow image for " << id;
      return false;
    }
    out.shadow[r] = *s;
  }
  for (const auto& e : *d) {
    // Neither entry is a piece. An entry and its two images are appended in the same pass, which
    // keeps the piece lists aligned by index.
    if (e.name == "shadow" || e.name == "original") continue;
    out.pieces.push_back(e);
    for (int r = 0; r < 2; ++r) {
      auto p = readImage(folder + e.name + suffix[r] + ".png");
      if (!p) {
        ADD_FAILURE() << "no image " << e.name << suffix[r] << " for " << id;
        return false;
      }
      out.pieceImages[r].push_back(*p);
    }
  }
  return true;
}

TEST(LetterArt, SilhouettesAreWhiteAndFillTheirDescriptorSize) {
  for (const std::string& id : allLetterIds()) {
    SCOPED_TRACE("letter " + id);
    Letter l;
    if (!loadLetter(id, l)) continue;
    const auto& s = l.entries.front();
    for (int r = 0; r < 2; ++r) {
      const Image& img = l.shadow[r];
      SCOPED_TRACE(r ? "-hd" : "base");
      // The shift doubles the size for "-hd": a descriptor width of 279 needs 279 pixels at base
      // and 558 at "-hd".
      ASSERT_EQ(img.w, s.wi() << r);
      ASSERT_EQ(img.h, s.hi() << r);
      bool left = false, right = false, top = false, bottom = false;
      int opaque = 0;
      for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
          const uint8_t* p = img.pixel(x, y);
          if (!p[3]) continue;
          // Each edge must be touched by some visible pixel, however faint, so the descriptor box
          // fits the letter with no transparent margin.
          left |= x == 0, right |= x == img.w - 1, top |= y == 0, bottom |= y == img.h - 1;
          opaque += p[3] == 255;
          // Weighted brightness from 0 to 1: a grey of 210 gives about 0.82 and passes, 200 gives
          // 0.78 and fails. Fully transparent pixels were skipped above, since their colour never
          // shows.
          double luminance = (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255;
          if (luminance < 0.8) ADD_FAILURE() << "dark pixel at " << x << "," << y;
        }
      EXPECT_TRUE(left && right && top && bottom);
      // An opaque interior: most of the letter is fully covered, not a faint blur.
      EXPECT_GT(opaque, img.w * img.h / 8);
    }
  }
}

TEST(LetterArt, PiecesAtTheirSlotsRecomposeTheSilhouetteExactly) {
  for (const std::string& id : allLetterIds()) {
    SCOPED_TRACE("letter " + id);
    Letter l;
    if (!loadLetter(id, l)) continue;
    const auto& s = l.entries.front();
    for (int r = 0; r < 2; ++r) {
      SCOPED_TRACE(r ? "-hd" : "base");
      const Image& shadow = l.shadow[r];
      // sum adds up the alpha that pieces put on each silhouette pixel, owners counts the pieces
      // that put it there. Both are needed: alphas of 100 and 155 add up to a correct 255, and
      // only the count shows the overlap.
      std::vector<int> sum(size_t(shadow.w) * size_t(shadow.h), 0), owners(sum.size(), 0);
      for (size_t i = 0; i < l.pieces.size(); ++i) {
        const auto& e = l.pieces[i];
        const Image& img = l.pieceImages[r][i];
        ASSERT_EQ(img.w, e.wi() << r) << e.name;
        ASSERT_EQ(img.h, e.hi() << r) << e.name;
        // Piece and shadow boxes share one space, so their difference is the piece's place in the
        // silhouette. For letter 1, piece 3 at 508,490 and the shadow at 373,301 give 135,189 at
        // base and 270,378 at "-hd".
        int ox = (e.xi() - s.xi()) << r, oy = (e.yi() - s.yi()) << r;
        for (int y = 0; y < img.h; ++y)
          for (int x = 0; x < img.w; ++x) {
            int a = img.alpha(x, y);
            // Skipping transparent pixels before the bounds check lets a piece's box hang over the
            // silhouette as long as nothing visible does.
            if (!a) continue;
            int gx = ox + x, gy = oy + y;
            ASSERT_TRUE(gx >= 0 && gy >= 0 && gx < shadow.w && gy < shadow.h) << e.name;
            sum[size_t(gy) * size_t(shadow.w) + size_t(gx)] += a;
            ++owners[size_t(gy) * size_t(shadow.w) + size_t(gx)];
          }
      }
      int mismatched = 0, doubled = 0;
      for (int y = 0; y < shadow.h; ++y)
        for (int x = 0; x < shadow.w; ++x) {
          size_t i = size_t(y) * size_t(shadow.w) + size_t(x);
          // A hole, paint on a transparent pixel and an alpha that is off by one all count as
          // mismatches.
          mismatched += sum[i] != shadow.alpha(x, y);
          doubled += owners[i] > 1;
        }
      EXPECT_EQ(mismatched, 0);
      EXPECT_EQ(doubled, 0);
    }
  }
}

// Parts of a piece image larger than a stray antialiased speck, 8-connected.
std::vector<int> chunkSizes(const Image& img) {
  std::vector<int> sizes;
  std::vector<char> seen(size_t(img.w) * size_t(img.h), 0);
  std::vector<int> stack;
  // Pixels are numbered row by row: in an image 100 wide, 205 is x 5, y 2. Each visible pixel not
  // yet seen starts one flood fill, so each part is measured once.
  for (int start = 0; start < img.w * img.h; ++start) {
    if (seen[size_t(start)] || !img.alpha(start % img.w, start / img.w)) continue;
    int n = 0;
    stack.assign(1, start);
    seen[size_t(start)] = 1;
    while (!stack.empty()) {
      int p = stack.back();
      stack.pop_back();
      ++n;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int x = p % img.w + dx, y = p / img.w + dy;
          if (x < 0 || y < 0 || x >= img.w || y >= img.h) continue;
          int q = y * img.w + x;
          // Marking a pixel when it is pushed, not when it is popped, keeps it from entering the
          // stack twice and inflating n.
          if (!seen[size_t(q)] && img.alpha(x, y)) seen[size_t(q)] = 1, stack.push_back(q);
        }
    }
    if (n > 12) sizes.push_back(n);
  }
  return sizes;
}

TEST(LetterArt, EveryPieceIsOneChunkOrAGroupOfSmallMarks) {
  for (const std::string& id : allLetterIds()) {
    SCOPED_TRACE("letter " + id);
    Letter l;
    if (!loadLetter(id, l)) continue;
    for (size_t i = 0; i < l.pieces.size(); ++i) {
      auto chunks = chunkSizes(l.pieceImages[0][i]);
      // Dots and accents may share a piece; a body piece is one connected chunk.
      if (chunks.size() > 1) {
        // The limit applies to the height of the whole piece box in descriptor units, not to the
        // separate parts.
        EXPECT_LE(l.pieces[i].hi(), 140) << l.pieces[i].name << " has " << chunks.size() << " parts";
      }
      EXPECT_FALSE(chunks.empty()) << l.pieces[i].name;
    }
  }
}

// The board deals the first half (rounded down) of the pieces to the right column and
// the rest to the left, stacking them from 85 letter units down, with the letter group
// at 0.85 centred 20 units above the middle. Every piece must stay mostly on screen.
TEST(LetterBoard, DealtPiecesStayGrabbableAtEveryBoardSize) {
  struct Size {
    double w, h;
  };
  const Size sizes[] = {{710.4, 547}, {730, 486.4}, {827, 486.4}};
  for (const std::string& id : allLetterIds()) {
    SCOPED_TRACE("letter " + id);
    auto d = readDescriptor(id);
    ASSERT_TRUE(d.has_value());
    const double w = d->front().wi(), h = d->front().hi();
    std::vector<DescriptorEntry> pieces;
    for (const auto& e : *d)
      if (e.name != "shadow" && e.name != "original") pieces.push_back(e);
    for (const Size& screen : sizes) {
      // Top left corner of the scaled letter group on screen. A 279 by 338 letter on 730 by 486.4
      // gives 246.425 and 79.55.
      const double lgx = (screen.w - 0.85 * w) / 2, lgy = (screen.h - 0.85 * h) / 2 - 20;
      double stack[2] = {0, 0};
      for (size_t i = 0; i < pieces.size(); ++i) {
        const double pw = pieces[i].wi(), ph = pieces[i].hi(), gw = pw + 5, gh = ph + 6;
        const int col = i < pieces.size() / 2 ? 0 : 1;
        const double x = col == 0 ? w + 32 : -(gw + 40);
        // A piece that would start too low is lifted: with ph 149, gh is 155, so on a 486.4 high
        // screen y is at most 361.4. The stack grows by the full step even then.
        const double y = std::min(screen.h - gh + 30, 85 + stack[col]);
        stack[col] += gh + 35;
        const double x0 = lgx + 0.85 * x, x1 = x0 + 0.85 * pw, y0 = lgy + 0.85 * y, y1 = y0 + 0.85 * ph;
        // The visible extent is clamped at zero, or a piece off screen both ways would get a
        // positive area from two negative lengths.
        const double vw = std::max(0.0, std::min(x1, screen.w) - std::max(x0, 0.0));
        const double vh = std::max(0.0, std::min(y1, screen.h) - std::max(y0, 0.0));
        EXPECT_GE(vw * vh, 0.8 * (x1 - x0) * (y1 - y0)) << pieces[i].name << " at " << screen.w << "x" << screen.h;
        // The area share alone would accept slivers, so 40 screen units must show each way. At
        // 0.85 a piece narrower than about 47 letter units can't pass.
        EXPECT_TRUE(vw >= 40 && vh >= 40) << pieces[i].name << " at " << screen.w << "x" << screen.h;
      }
    }
  }
}

std::u32string codePoints(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells the sequence length, so the input must be well-formed UTF-8. For D0 96,
    // n is 2, the lead gives 0x10, and adding six bits from 96 makes 0x416.
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
    out.push_back(cp);
    i += size_t(n);
  }
  return out;
}

TEST(LetterFont, CoversEveryCodePointOfBothTables) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/andika/Andika-Bold.ttf", 48);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  // EXPECT_TRUE lets the loop name every missing glyph and still reach the cleanup below.
  for (auto table : {game::latinLetters(), game::cyrillicLetters()})
    for (const auto& row : table)
      for (char32_t cp : codePoints(row.key)) EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << row.id << " U+" << std::hex << uint32_t(cp);
  // The font has to be closed while the library is still initialised, so this comes before
  // TTF_Quit.
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace
