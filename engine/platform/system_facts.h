#pragma once
// Facts about the platform and the device, asked by the game at start and by developer
// overlays. The desktop build counts as the simulator. Whoever owns the window reports
// its pixel size; the renderer feeds the texture memory counter.
#include <cstdint>
#include <string>

namespace engine {

class App;

enum class RunEnvironment { Simulator, Device };

class SystemFacts {
 public:
  explicit SystemFacts(App& app);
  SystemFacts();  // without an app: frame rate 60

  const std::string& platformName() const { return platformName_; }  // "Linux"
  const std::string& platformVersion() const { return platformVersion_; }  // kernel release
  const std::string& model() const { return model_; }
  RunEnvironment environment() const { return environment_; }
  bool isSimulator() const { return environment_ == RunEnvironment::Simulator; }
  bool highPrecisionShaders() const { return highPrecisionShaders_; }

  // Two or three lower-case letters ("ru"), "" when unknown. From the environment's
  // locale unless set (the program's --locale).
  const std::string& localeLanguage() const { return localeLanguage_; }
  void setLocaleLanguage(std::string code) { localeLanguage_ = std::move(code); }

  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  void setPixelSize(int width, int height) { pixelWidth_ = width, pixelHeight_ = height; }

  int frameRate() const { return frameRate_; }

  int64_t textureMemoryBytes() const { return textureBytes_; }
  void addTextureMemory(int64_t bytes) { textureBytes_ += bytes; }
  void releaseTextureMemory(int64_t bytes) { textureBytes_ = textureBytes_ > bytes ? textureBytes_ - bytes : 0; }

  // Heap in use by the program, in kilobytes (freed blocks not counted).
  double programMemoryKB() const;

  // Tests and developer runs stand in for other devices.
  void setModel(std::string model) { model_ = std::move(model); }
  void setPlatform(std::string name, std::string version) { platformName_ = std::move(name), platformVersion_ = std::move(version); }
  void setEnvironment(RunEnvironment environment) { environment_ = environment; }
  void setHighPrecisionShaders(bool has) { highPrecisionShaders_ = has; }

 private:
  std::string platformName_, platformVersion_, model_, localeLanguage_;
  RunEnvironment environment_ = RunEnvironment::Simulator;
  bool highPrecisionShaders_ = true;
  int pixelWidth_ = 0, pixelHeight_ = 0, frameRate_ = 60;
  int64_t textureBytes_ = 0;
};

}  // namespace engine
