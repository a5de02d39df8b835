#pragma once
// The book mascot: a small book with brows and a lip-synced mouth that pops up from the
// bottom edge to cheer. The mouth plays sequences of the mouth sheet built from the
// cheers' phonetic words.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "game/kit/sheet_descriptor.h"

namespace game {

// The mouth sheet's descriptor with its extras: letter aliases, resting frames, cheers.
class MouthSheet {
 public:
  static constexpr const char* kUnit = "Assets.Quorvel.Book.mouth";
  static constexpr const char* kImage = "Book/mouth.png";  // in the theme folder
  explicit MouthSheet(SheetDescriptorPtr descriptor);
  static MouthSheet load();

  // One frame per letter (its alias), then one resting frame at random: n + 1 frames.
  // A character without an alias logs one line and takes the first resting frame.
  std::vector<int> getFramesForWord(std::string_view word) const;
  // "default" (one resting frame) and one sequence per cheer, played once; every call
  // draws new resting frames.
  std::vector<engine::SpriteSequence> getSequenceData() const;
  const std::vector<int>& restFrames() const { return rest_; }
  const SheetDescriptorPtr& descriptor() const { return descriptor_; }

 private:
  int restFrame() const;
  SheetDescriptorPtr descriptor_;
  std::vector<int> rest_;
  struct Cheer {
    std::string name, word;
    double time;
  };
  std::vector<Cheer> cheers_;
};

class Book : public engine::Group {
 public:
  static constexpr double kShowMs = 1200;

  static std::shared_ptr<Book> construct();

  // Pops the body up; onBookShown when it has arrived.
  void show();
  // Plays the mouth sequence of that name (an unknown name logs one line).
  void say(const std::string& name);
  // One wobble of the body.
  void spawn();

  engine::Signal<> onBookShown;

  engine::GroupPtr body;
  std::shared_ptr<engine::Image> book, brows;
  std::shared_ptr<engine::Sprite> mouth;
};

struct CheerOptions {
  double dropDelay = 2000;       // before the book drops away
  bool sequenceBeforeSay = false;  // the puzzle board plays the sound first
  bool byContentArea = false;      // placed by the content area, not the visible screen (the puzzle board)
};

// The cheer every game runs with the book: build it at the bottom edge, pop it up, say a
// random cheer of the current language with the cheer and the applause, then drop it
// away and remove it. Without a cheer list only the applause plays and the book stays.
// Cheer and language names that would go into a file path are taken only when plain.
std::shared_ptr<Book> cheerWithBook(engine::Group& parent, CheerOptions options = {});

// Letters, digits, "_" and "-" only.
bool isPlainName(std::string_view name);

}  // namespace game
