#include "engine/gfx/screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/variants.h"

namespace engine {
namespace {

int onWindowEvent(void* data, SDL_Event* e) {
  auto* screen = static_cast<Screen*>(data);
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
      SDL_GetWindowID(screen->window()) == e->window.windowID)
    screen->setWindowSize(e->window.data1, e->window.data2);
  return 0;
}

}  // namespace

Screen::Screen(App& app) : app_(app) {
  const AppConfig& cfg = app.config();
  if (cfg.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logLine(std::string("no video: ") + SDL_GetError());
    return;
  }
  videoInited_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  flags |= cfg.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (cfg.fullscreen && !cfg.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, cfg.windowWidth), std::max(1, cfg.windowHeight), flags);
  if (!window_) {
    logLine(std::string("no window: ") + SDL_GetError());
    return;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    logLine(std::string("no GL ES 3.0 context: ") + SDL_GetError());
    return;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // Vsync paces the real-time loop; headless runs are stepped and must not wait.
  SDL_GL_SetSwapInterval(cfg.headless ? 0 : 1);
  setGlContextAlive(true);
  canvas_ = std::make_unique<Canvas>();
  drawEachFrame = !cfg.headless;
  refit();
  SDL_AddEventWatch(onWindowEvent, this);
  app.addPhaseHook(Phase::Draw, [this] {
    if (!drawEachFrame || !ready()) return;
    drawFrame();
    SDL_GL_SwapWindow(window_);
  }, token());
}

Screen::~Screen() {
  if (window_) SDL_DelEventWatch(onWindowEvent, this);
  canvas_.reset();
  if (context_) {
    SDL_GL_DeleteContext(context_);
    setGlContextAlive(false);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (videoInited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Screen::refit() {
  int ww = app_.config().windowWidth, wh = app_.config().windowHeight;
  if (window_) {
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &pixelWidth_, &pixelHeight_);
  } else {
    pixelWidth_ = ww;
    pixelHeight_ = wh;
  }
  pixelsPerWindow_ = ww > 0 ? double(pixelWidth_) / ww : 1;
  fit_ = Letterbox::fit(ww, wh, app_.config().contentWidth, app_.config().contentHeight);
}

void Screen::setWindowSize(int width, int height) {
  if (window_) SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
  AppConfig& cfg = app_.mutableConfig();
  cfg.windowWidth = width;
  cfg.windowHeight = height;
  refit();
}

Point Screen::windowToContent(double wx, double wy) const { return fit_.toContent(wx, wy); }
Point Screen::contentToWindow(double cx, double cy) const { return fit_.toWindow(cx, cy); }
Rect Screen::visibleContent() const { return fit_.visible(); }
double Screen::displayScale() const { return fit_.scale * pixelsPerWindow_; }
std::string Screen::imageSuffix() const { return variantSuffix(displayScale()); }

void Screen::render() {
  glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  canvas_->begin(pixelWidth_, pixelHeight_, displayScale());
  Group& stage = app_.stage();
  if (stage.isVisible) stage.draw(*canvas_, stage.localTransform(), 1.f);
  canvas_->end();
}

void Screen::drawFrame() {
  if (!ready()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  render();
}

bool Screen::saveScreenshot(const std::string& pngPath) {
  if (!ready()) {
    logLine("screenshot without a screen: " + pngPath);
    return false;
  }
  const int w = pixelWidth_, h = pixelHeight_;
  GLuint fbo = 0, rb[2] = {};
  glGenFramebuffers(1, &fbo);
  glGenRenderbuffers(2, rb);
  glBindRenderbuffer(GL_RENDERBUFFER, rb[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, rb[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb[0]);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb[1]);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  std::vector<uint8_t> pixels(size_t(w) * h * 4);
  if (ok) {
    render();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(2, rb);
  glDeleteFramebuffers(1, &fbo);
  if (!ok) {
    logLine("screenshot framebuffer incomplete: " + pngPath);
    return false;
  }
  // GL's rows run bottom up; PNG's top down.
  std::vector<uint8_t> flipped(pixels.size());
  const size_t row = size_t(w) * 4;
  for (int y = 0; y < h; ++y) std::copy_n(&pixels[size_t(h - 1 - y) * row], row, &flipped[size_t(y) * row]);
  std::error_code ec;
  auto dir = std::filesystem::path(pngPath).parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), w, h, 32, int(row), SDL_PIXELFORMAT_RGBA32);
  bool saved = s && IMG_SavePNG(s, pngPath.c_str()) == 0;
  if (s) SDL_FreeSurface(s);
  if (!saved) logLine("screenshot not written: " + pngPath);
  return saved;
}

}  // namespace engine
