#pragma once
// Fonts (an App service): a font name or file, opened through SDL2_ttf at a pixel size
// and cached. The font table maps family names to shipped files.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class App;

class Fonts {
 public:
  explicit Fonts(App& app);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The font for a name ("Helvetica") or a file ("Roboto-Bold.ttf") under the resource
  // directory. A missing file logs one line naming it (once) and gives nullptr.
  TTF_Font* open(const std::string& nameOrFile, int pixelSize);
  // The file a name stands for: the table's entry, else the name itself.
  std::string fileFor(const std::string& nameOrFile) const;
  void mapName(const std::string& name, const std::string& file) { table_[name] = file; }

  static constexpr const char* kSystemFont = "system";

 private:
  App& app_;
  bool ready_ = false;
  std::map<std::string, std::string> table_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::map<std::string, bool> missingLogged_;
};

}  // namespace engine
