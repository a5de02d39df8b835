#include "engine/gfx/screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/image_prefetch.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/variants.h"
#include "engine/input/input.h"

namespace engine {

// A framebuffer of a colour and a stencil renderbuffer, for pictures of the screen.
struct Screen::Target {
  GLuint fbo = 0, colour = 0, depthStencil = 0;
  int width, height;
  Target(int w, int h) : width(w), height(h) {
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
  }
  ~Target() {
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depthStencil);
    glDeleteFramebuffers(1, &fbo);
  }
  bool complete() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  // Its pixels as RGBA rows from the top.
  Picture read() const {
    Picture p{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    std::vector<uint8_t> rows(p.rgba.size());
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL's rows run bottom up.
    const size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y) std::copy_n(&rows[size_t(height - 1 - y) * row], row, &p.rgba[size_t(y) * row]);
    return p;
  }
};

Screen::Screen(App& app) : app_(app) {
  const AppConfig& cfg = app.config();
  headless_ = cfg.headless;
  // Headless runs use the offscreen driver; a window, whatever an earlier app of the
  // process chose (benchmarks make both).
  if (cfg.headless)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  else
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // The first frame's images decode while the window and its context are made.
  if (!cfg.headless)
    app.service<ImagePrefetch>().start(Letterbox::fit(cfg.windowWidth, cfg.windowHeight, cfg.contentWidth,
                                                      cfg.contentHeight).scale);
  const uint64_t ticks = SDL_GetPerformanceCounter();
  auto lap = [last = ticks]() mutable {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double ms = double(now - last) * 1000.0 / double(SDL_GetPerformanceFrequency());
    last = now;
    return ms;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logLine(std::string("no video: ") + SDL_GetError());
    return;
  }
  videoInited_ = true;
  steps_.video = lap();
  // No multisampling: the art is baked smooth and the vector shapes feather their own
  // edges. Colour and stencil (clips, masks), no depth: the cheapest format that serves.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  flags |= cfg.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (cfg.fullscreen && !cfg.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, cfg.windowWidth), std::max(1, cfg.windowHeight), flags);
  steps_.window = lap();
  if (window_) context_ = SDL_GL_CreateContext(window_);
  steps_.context = lap();
  if (!window_) {
    logLine(std::string("no window: ") + SDL_GetError());
    return;
  }
  if (!context_) {
    logLine(std::string("no GL ES 3.0 context: ") + SDL_GetError());
    return;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // Vsync paces the real-time loop (adaptive where offered: a late frame tears rather than
  // waiting a whole refresh); headless runs are stepped and must not wait.
  if (cfg.headless) SDL_GL_SetSwapInterval(0);
  else if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  setGlContextAlive(true);
  canvas_ = std::make_unique<Canvas>();
  steps_.canvas = lap();
  refit();
  SDL_AddEventWatch(onWindowEvent, this);
  app.addPhaseHook(Phase::Draw, [this] { presentIfChanged(); }, token());
  // The frame after a presented one runs too, so work handed on to the next frame is done
  // before the loop sleeps.
  app.addDueQuery(
      [this] {
        bool pending = ready() && (mustPresent_ || presentedLastFrame_ || redrawMarks() != drawnMarks_);
        return pending ? app_.clock().now() : App::kNever;
      },
      token());
  // Back from the background, the window shows its picture anew.
  app.service<Input>().addSystemListener(
      [this](const SystemEvent& e) {
        if (e.type == SystemEventType::Resume) invalidate();
      },
      token());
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

// The user (or the system) resized, uncovered or restored the window: refit to the size
// it has now and show the picture again.
int Screen::onWindowEvent(void* data, SDL_Event* e) {
  auto* screen = static_cast<Screen*>(data);
  if (e->type == SDL_APP_DIDENTERFOREGROUND || e->type == SDL_RENDER_TARGETS_RESET ||
      e->type == SDL_RENDER_DEVICE_RESET) {
    screen->invalidate();
    return 0;
  }
  if (e->type != SDL_WINDOWEVENT || SDL_GetWindowID(screen->window_) != e->window.windowID) return 0;
  switch (e->window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      AppConfig& cfg = screen->app_.mutableConfig();
      cfg.windowWidth = e->window.data1;
      cfg.windowHeight = e->window.data2;
      screen->refit();
      break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: screen->invalidate(); break;
    default: break;
  }
  return 0;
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
  invalidate();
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

void Screen::presentIfChanged() {
  presentedLastFrame_ = false;
  if (!ready() || (!mustPresent_ && redrawMarks() == drawnMarks_)) return;
  mustPresent_ = false;
  ++presented_;
  presentedLastFrame_ = true;
  if (!headless_ || headlessFrames_ == HeadlessFrames::Draw) {
    drawFrame();
    SDL_GL_SwapWindow(window_);
    // The offscreen driver's swap waits for nothing: the software renderer would queue frames.
    if (headless_) glFinish();
  } else if (headlessFrames_ == HeadlessFrames::Keep) {
    picture_ = renderPicture();  // kept, as a window keeps what it shows
  }
  if (presented_ == 1 && app_.hasService<ImagePrefetch>()) app_.service<ImagePrefetch>().firstFrameDone();
  // Drawing may itself raise the mark (a snapshot letting go of its children) without
  // changing what shows.
  drawnMarks_ = redrawMarks();
}

void Screen::setHeadlessFrames(HeadlessFrames mode) {
  headlessFrames_ = mode;
  picture_ = {};
  invalidate();
}

Screen::Picture Screen::renderPicture() {
  if (!ready()) return {};
  Target drawn(pixelWidth_, pixelHeight_);
  if (!drawn.complete()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    logLine("screen picture: framebuffer incomplete");
    return {};
  }
  render();
  return drawn.read();
}

bool Screen::saveScreenshot(const std::string& pngPath) {
  if (!ready()) {
    logLine("screenshot without a screen: " + pngPath);
    return false;
  }
  Picture p = renderPicture();
  if (p.rgba.empty()) {
    logLine("screenshot not taken: " + pngPath);
    return false;
  }
  std::error_code ec;
  auto dir = std::filesystem::path(pngPath).parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(p.rgba.data(), p.width, p.height, 32, p.width * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  bool saved = s && IMG_SavePNG(s, pngPath.c_str()) == 0;
  if (s) SDL_FreeSurface(s);
  if (!saved) logLine("screenshot not written: " + pngPath);
  return saved;
}

}  // namespace engine
