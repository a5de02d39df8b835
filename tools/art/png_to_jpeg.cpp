// Writes a PNG as a JPEG, for the art that ships as ".jpg": png_to_jpeg in.png out.jpg.
// The alpha channel is dropped (the picture is laid on black first).
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: png_to_jpeg in.png out.jpg\n");
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* rgba = stbi_load(argv[1], &w, &h, &n, 4);
  if (!rgba) {
    std::fprintf(stderr, "png_to_jpeg: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<unsigned char> rgb(size_t(w) * h * 3);
  for (size_t i = 0; i < size_t(w) * h; ++i)
    for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = (unsigned char)(rgba[i * 4 + c] * rgba[i * 4 + 3] / 255);
  stbi_image_free(rgba);
  if (!stbi_write_jpg(argv[2], w, h, 3, rgb.data(), 95)) {
    std::fprintf(stderr, "png_to_jpeg: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
