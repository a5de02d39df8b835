/*
 * Shows frame rate, program memory and texture memory as text lines refreshed from a frame
 * listener. Building the overlay puts it on the stage and registers that listener; each frame then
 * advances two counters, and a line is rewritten only when its counter comes round to zero. Number
 * formats from the options are checked before they reach snprintf and replaced by a fixed fallback
 * when they do not fit.
 */
#include "game/services/performance_watch.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/anim/frame_listeners.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/textures.h"
#include "engine/platform/system_facts.h"

namespace game {
namespace {

constexpr const char* kFont = "Courier New Bold";

// One conversion of a floating number ("%[-+ #0][width][.precision](f|F|e|E|g|G|a|A)"),
// any text besides it, and "%%" for a percent sign.
bool isOneNumberFormat(const std::string& format) {
  int conversions = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    // A "%%" is consumed whole here and not counted. "%.02f fps" passes with one conversion, "%d"
    // is rejected below, and "100%%" ends with no conversion, so it fails too.
    if (++i < format.size() && format[i] == '%') continue;
    while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) ++i;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
    if (i < format.size() && format[i] == '.') {
      ++i;
      while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
    }
    if (i >= format.size() || std::string_view("fFeEgGaA").find(format[i]) == std::string_view::npos) return false;
    ++conversions;
  }
  return conversions == 1;
}

// With a delay of 20, a count that starts at 0 is back at 0 on the 20th call. A delay of 1 or less
// gives 0 every time, which means an update on each frame.
int countUp(int count, int delay) { return delay > 0 ? (count + 1) % delay : 0; }

}  // namespace

std::optional<std::string> PerformanceWatch::formatNumber(const std::string& format, double value) {
  // The text becomes snprintf's format with exactly one double behind it, so a format asking for
  // other arguments has to be refused first.
  if (!isOneNumberFormat(format)) return std::nullopt;
  char text[256];
  // A longer result, from a large width for example, is cut to 255 characters and the terminator.
  std::snprintf(text, sizeof text, format.c_str(), value);
  return std::string(text);
}

double PerformanceWatch::rateFor(double frameMs, const PerformanceOptions::Fps& fps, const std::string& roundMode,
                                 double configuredRate) {
  double rate = frameMs > 0 ? 1000 / frameMs : configuredRate;
  if (fps.capAt60 && rate > 60) rate = 60;
  // Capping comes before rounding: a 16 ms frame gives 62.5, capped to 60, and "up" keeps 60,
  // where an uncapped 62.5 would become 90. A rate of 40 is 1.33 steps, so "down" and "nearest"
  // give 30 and "up" gives 60.
  if (fps.multipleOf30 && !(fps.ignoreMultipleUnder30 && rate < 30)) {
    const double steps = rate / 30;
    if (roundMode == "down")
      rate = std::floor(steps) * 30;
    else if (roundMode == "up")
      rate = std::ceil(steps) * 30;
    else if (roundMode == "nearest")
      rate = std::round(steps) * 30;
  }
  return rate;
}

std::shared_ptr<PerformanceWatch> PerformanceWatch::construct(engine::App& app, PerformanceOptions options) {
  auto watch = std::make_shared<PerformanceWatch>();
  PerformanceWatch* self = watch.get();
  watch->name = "performance overlay";
  watch->app_ = &app;
  watch->options = std::move(options);
  watch->roundMode_ = watch->options.fps.roundMode;
  watch->x = kOffsetX, watch->y = kOffsetY;
  const double w = app.config().contentWidth, h = app.config().contentHeight;
  watch->bkg = engine::RoundedRect::construct(self, 0, 0, 0.2 * w, 0.055 * h, 0.015 * w);
  watch->bkg->anchorX = watch->bkg->anchorY = 0;
  watch->bkg->setAlpha(0);
  // The sizes follow the content width: at 1000 the background is 200 wide, the font size 15 and
  // the text inset 20.
  const double size = 0.075 * watch->bkg->w;
  auto line = [&](const std::string& text) {
    auto t = engine::Text::construct(self, {.text = text, .font = kFont, .fontSize = size});
    t->anchorX = t->anchorY = 0;
    t->x = 0.1 * watch->bkg->w;
    t->fill = {0, 0, 0, 1};
    return t;
  };
  const double rate = app.service<engine::SystemFacts>().frameRate();
  watch->fpsText = line("FPS: " + watch->format(watch->options.fps.string, "%.02f", rate, watch->fpsReported_));
  watch->memoryText = line("MEM: 0.00");
  watch->textText = line("TEX: 0.00");
  watch->placeLines();
  app.stage().insert(watch);
  // Without this start time the first frame would be measured from 0.
  watch->previous_ = app.clock().now();
  // The listener holds a plain pointer, since a shared one would let the watch keep itself alive;
  // the token ties the registration to the watch.
  engine::frameListeners().add([self](const engine::FrameTick& tick) { self->update(tick.time); }, watch->token());
  return watch;
}

std::string PerformanceWatch::format(const std::string& wanted, const char* fallback, double value,
                                     std::string& reported) {
  if (auto text = formatNumber(wanted, value)) return *text;
  if (reported != wanted) {
    reported = wanted;
    engine::logLine("performance overlay: \"" + wanted + "\" is not one number format; " + fallback + " instead");
  }
  // Dereferenced unchecked, so a fallback must itself be a valid one-number format.
  return *formatNumber(fallback, value);
}

void PerformanceWatch::placeLines() {
  fpsText->y = 0;
  memoryText->y = fpsText->y + 0.75 * fpsText->height();
  textText->y = memoryText->y + 0.75 * memoryText->height();
}

void PerformanceWatch::update(double now) {
  fpsCount_ = countUp(fpsCount_, options.fps.countDelay);
  memoryCount_ = countUp(memoryCount_, options.memory.countDelay);
  if (memoryCount_ == 0) {
    auto& facts = app_->service<engine::SystemFacts>();
    double memory = facts.programMemoryKB();
    if (options.memory.useMB) memory *= 0.001;
    memoryText->setText("MEM: " + format(options.memory.string, "%0.02f", memory, memoryReported_) +
                        (options.memory.useMB ? " Mb" : " Kb"));
    const double bytes = app_->hasService<engine::Textures>() ? double(app_->service<engine::Textures>().textureBytes())
                                                              : double(facts.textureMemoryBytes());
    textText->setText(*formatNumber("TEX: %.1f MB", bytes / 1000000));
    placeLines();
  }
  if (fpsCount_ == 0) {
    const double rate = rateFor(now - previous_, options.fps, roundMode_,
                                app_->service<engine::SystemFacts>().frameRate());
    fpsText->setText("FPS: " + format(options.fps.string, "%.02f", rate, fpsReported_));
  }
  // Moved on at every update, not only when the line changes, because the rate shown is that of
  // the last frame alone and not an average over countDelay frames.
  previous_ = now;
  // Objects inserted since the last frame could otherwise cover the overlay.
  if (parent()) parent()->toFront(this);
}

}  // namespace game
