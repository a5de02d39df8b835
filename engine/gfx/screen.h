#pragma once
// The screen (an App service): the SDL window with its GL ES 3.0 context, the
// letterboxed content area, and the Draw phase that renders the stage and swaps.
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/gfx/letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class App;
class Canvas;

class Screen : public Owner {
 public:
  explicit Screen(App& app);
  ~Screen() override;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // False when no window or GL context could be made (logged); then nothing draws.
  bool ready() const { return context_ != nullptr; }
  SDL_Window* window() const { return window_; }

  // Window coordinates (those of SDL's mouse and touch events) to content units.
  Point windowToContent(double wx, double wy) const;
  Point contentToWindow(double cx, double cy) const;
  // The whole window in content units; may reach past the content area right or below.
  Rect visibleContent() const;
  // Window pixels per content unit.
  double displayScale() const;
  // "", "-hd" or "-ipadhd": the image variant the display scale asks for.
  std::string imageSuffix() const;
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }

  // Resizes the window (tests try several shapes) and refits the content area.
  void setWindowSize(int width, int height);
  // Colour of the window outside what the stage draws.
  Color clearColor{0, 0, 0, 1};
  // Whether the Draw phase renders and swaps (off in headless runs: screenshots render on demand).
  bool drawEachFrame = true;

  // Renders the stage into the window now (the Draw phase does this and swaps).
  void drawFrame();
  // Renders the stage offscreen at window resolution and writes a PNG.
  bool saveScreenshot(const std::string& pngPath);
  Canvas& canvas() { return *canvas_; }

 private:
  void refit();
  void render();
  static int onWindowEvent(void* screen, ::SDL_Event* e);

  App& app_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  Letterbox fit_;            // in window coordinates
  double pixelsPerWindow_ = 1;  // drawable pixels per window coordinate (HiDPI)
  int pixelWidth_ = 0, pixelHeight_ = 0;
  bool videoInited_ = false;
};

}  // namespace engine
