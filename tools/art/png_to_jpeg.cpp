// Re-encodes rendered pictures as JPEG for the images the game reads as ".jpg" (photo-like
// backdrops): each pair of arguments is a PNG to read and the JPEG to write.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <iostream>

int main(int argc, char** argv) {
  constexpr int kQuality = 92;
  if (argc < 3 || argc % 2 == 0) {
    std::cerr << "usage: png_to_jpeg in.png out.jpg [in.png out.jpg ...]\n";
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    int w = 0, h = 0, n = 0;
    unsigned char* rgb = stbi_load(argv[i], &w, &h, &n, 3);  // a JPEG has no alpha: the picture is opaque
    if (!rgb) {
      std::cerr << "png_to_jpeg: cannot read " << argv[i] << "\n";
      return 1;
    }
    const int ok = stbi_write_jpg(argv[i + 1], w, h, 3, rgb, kQuality);
    stbi_image_free(rgb);
    if (!ok) {
      std::cerr << "png_to_jpeg: cannot write " << argv[i + 1] << "\n";
      return 1;
    }
  }
  return 0;
}
