// The game's entry point: a landscape window showing a placeholder scene until the shell lands.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/app.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"

namespace game {
extern const char* const kGameName;
}

namespace {

bool parseSize(const char* text, int& w, int& h) {
  int a = 0, b = 0;
  if (std::sscanf(text, "%dx%d", &a, &b) != 2 || a <= 0 || b <= 0) return false;
  w = a;
  h = b;
  return true;
}

void showPlaceholder(engine::App& app, engine::Screen& screen) {
  auto backdrop = engine::RectShape::construct(&app.stage(), 0, 0, 0, 0);
  backdrop->anchorX = backdrop->anchorY = 0;
  backdrop->fill = {0.15f, 0.38f, 0.67f, 1};
  auto title = engine::Text::construct(&app.stage(), {.text = game::kGameName, .font = "DoctorSoosBold.ttf", .fontSize = 120});
  title->fill = {1, 0.85f, 0.2f, 1};
  // The window may be resized: keep the backdrop over all of it and the title centred.
  app.addPhaseHook(engine::Phase::FrameListeners, [&app, &screen, backdrop, title] {
    engine::Rect v = screen.visibleContent();
    backdrop->w = v.width();
    backdrop->h = v.height();
    title->x = app.config().contentWidth / 2;
    title->y = app.config().contentHeight / 2;
  }, backdrop->token());
}

}  // namespace

int main(int argc, char** argv) {
  engine::AppConfig config;
  config.title = game::kGameName;
  config.resourceDir = QUORVEL_DEFAULT_RESOURCES;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--resources") && i + 1 < argc) {
      config.resourceDir = argv[++i];
    } else if (!std::strcmp(argv[i], "--window") && i + 1 < argc) {
      if (!parseSize(argv[++i], config.windowWidth, config.windowHeight))
        std::fprintf(stderr, "quorvel: --window wants WIDTHxHEIGHT, got %s\n", argv[i]);
    } else if (!std::strcmp(argv[i], "--fullscreen")) {
      config.fullscreen = true;
    }
  }
  engine::App app(config);
  engine::Screen& screen = app.service<engine::Screen>();
  if (!screen.ready()) return 1;
  // The input service pumps SDL's events (a closed window requests the quit); touches
  // map through the screen's letterbox.
  engine::Input& input = app.service<engine::Input>();
  input.setWindowMapping([&screen](double wx, double wy) { return screen.windowToContent(wx, wy); });
  showPlaceholder(app, screen);
  return app.run();
}
