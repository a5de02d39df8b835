#pragma once
// The screen (an App service): the SDL window with its GL ES 3.0 context, the
// letterboxed content area, and the Draw phase that renders the stage and swaps.
//
// A frame is presented only when the picture changed: the display list raises a change
// mark (engine/display/redraw.h) and the Draw phase presents when the mark moved since
// the last frame it presented, or when the window lost its picture (first frame, expose,
// resize, resume). A still screen presents nothing and lets the loop sleep.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/display/redraw.h"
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
  // Colour of the window outside what the stage draws (a change presents).
  DrawnColor clearColor{Color{0, 0, 0, 1}};

  // How long each step of making the screen took, in ms: the video subsystem, the window
  // (with the GL driver it loads), the GL context, the canvas and its shaders.
  struct Steps {
    double video = 0, window = 0, context = 0, canvas = 0;
  };
  const Steps& steps() const { return steps_; }

  // Frames presented so far (headless runs count them too).
  uint64_t presentedFrames() const { return presented_; }
  // The window must show its picture again (it was lost): the next frame presents.
  void invalidate() { mustPresent_ = true; }
  // Headless runs count the frames they would present and draw none unless asked: Draw
  // draws them into the hidden window as a real one would (benchmarks), Keep keeps each
  // as a picture read by presentedPicture() (tests of what the window would show).
  enum class HeadlessFrames { Count, Draw, Keep };
  void setHeadlessFrames(HeadlessFrames mode);

  struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
  };
  // What the last presented frame showed (headless, kept); empty otherwise.
  const Picture& presentedPicture() const { return picture_; }
  // The stage rendered now, offscreen, at window resolution.
  Picture renderPicture();

  // Renders the stage into the window now (the Draw phase does this and swaps).
  void drawFrame();
  // Renders the stage offscreen at window resolution and writes a PNG.
  bool saveScreenshot(const std::string& pngPath);
  Canvas& canvas() { return *canvas_; }

 private:
  struct Target;
  void refit();
  void render();
  void presentIfChanged();
  static int onWindowEvent(void* screen, ::SDL_Event* e);

  App& app_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  Letterbox fit_;            // in window coordinates
  double pixelsPerWindow_ = 1;  // drawable pixels per window coordinate (HiDPI)
  int pixelWidth_ = 0, pixelHeight_ = 0;
  bool videoInited_ = false;
  bool headless_ = false;
  Steps steps_;
  uint64_t presented_ = 0;
  uint64_t drawnMarks_ = 0;      // the change mark as of the last presented frame
  bool mustPresent_ = true;
  bool presentedLastFrame_ = false;
  HeadlessFrames headlessFrames_ = HeadlessFrames::Count;
  Picture picture_;  // headless, kept: what the last presented frame drew
};

}  // namespace engine
