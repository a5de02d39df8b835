#pragma once
// The developer's performance overlay: three black lines in the
// top-left corner, the frame rate ("FPS: "), the memory the program holds ("MEM: … Kb", or
// " Mb") and the texture memory ("TEX: %.1f MB"), each changing every countDelay frames.
// It stays in front of everything on the stage for the rest of the run.
//
// Rate: 1000 over the last frame's milliseconds (a frame of 0 ms shows the configured frame
// rate), at most 60 with capAt60, and with multipleOf30 rounded to a multiple of 30 by
// roundMode (not below 30 with ignoreMultipleUnder30). A format that is not one number
// format falls back to its default, with one console line.
#include <memory>
#include <optional>
#include <string>

#include "engine/display/object.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace engine {
class App;
}

namespace game {

struct PerformanceOptions {
  struct Fps {
    std::string string = "%.02f";
    int countDelay = 20;  // frames between two updates of the rate line
    bool multipleOf30 = false;
    bool ignoreMultipleUnder30 = true;
    std::string roundMode = "nearest";  // "down", "up", "nearest"; anything else: no rounding. Read once, at build
    bool capAt60 = true;
  } fps;
  struct Memory {
    std::string string = "%0.02f";
    int countDelay = 20;  // frames between two updates of the memory and texture lines
    bool useMB = false;
  } memory;
};

class PerformanceWatch : public engine::Group {
 public:
  static constexpr double kOffsetX = 5, kOffsetY = 70;

  // On top of the stage, updating on every frame from now on. The options may be changed
  // afterwards; they are read on every update (roundMode only now).
  static std::shared_ptr<PerformanceWatch> construct(engine::App& app, PerformanceOptions options = {});

  // The shown rate for a frame of `frameMs`, by these options (configuredRate for 0 ms).
  static double rateFor(double frameMs, const PerformanceOptions::Fps& fps, const std::string& roundMode,
                        double configuredRate);
  // `format` applied to one number, or nothing when it is not one number format.
  static std::optional<std::string> formatNumber(const std::string& format, double value);

  PerformanceOptions options;
  std::shared_ptr<engine::RoundedRect> bkg;
  std::shared_ptr<engine::Text> fpsText, memoryText, textText;

 private:
  void update(double now);
  std::string format(const std::string& wanted, const char* fallback, double value, std::string& reported);
  void placeLines();

  engine::App* app_ = nullptr;
  std::string roundMode_;
  int fpsCount_ = 0, memoryCount_ = 0;
  double previous_ = 0;
  std::string fpsReported_, memoryReported_;  // the bad formats already reported
};

}  // namespace game
