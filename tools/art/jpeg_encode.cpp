// Writes a rendered PNG as a baseline JPEG: jpeg_encode <in.png> <out.jpg> [quality 1-100].
// A JPEG has no alpha, so whatever the picture leaves transparent comes out white.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: jpeg_encode <in.png> <out.jpg> [quality]\n");
    return 2;
  }
  const int quality = argc > 3 ? std::atoi(argv[3]) : 92;
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(argv[1], &w, &h, &n, 4);
  if (!px) {
    std::fprintf(stderr, "jpeg_encode: cannot read %s: %s\n", argv[1], stbi_failure_reason());
    return 1;
  }
  std::vector<unsigned char> rgb(size_t(w) * h * 3);
  for (size_t i = 0; i < size_t(w) * h; ++i) {
    const unsigned a = px[i * 4 + 3];
    for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = (unsigned char)((px[i * 4 + c] * a + 255 * (255 - a)) / 255);
  }
  stbi_image_free(px);
  if (!stbi_write_jpg(argv[2], w, h, 3, rgb.data(), quality)) {
    std::fprintf(stderr, "jpeg_encode: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
