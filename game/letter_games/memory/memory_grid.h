#pragma once
// The board of the memory game: lidded boxes in rows and columns, each hiding a letter
// of the current alphabet wearing its cartoon face, every letter in two boxes. The child
// opens two boxes: the same letter bursts stars, says the letter's name and stays open
// (in shuffle mode the pair fades away and two other pairs of boxes trade places); two
// different letters close again after a second. Enough pairs found: onGameFinished.
//
// Every wait, timer and tween the grid starts belongs to the owner it is given (its
// scene's show), so leaving at any moment fires nothing later and leaves no blocker.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/display/object.h"
#include "game/letter_games/memory/memory_box.h"

namespace game {

struct DeckLetter;

struct MemoryOptions {
  int columns = 3, rows = 2;
  bool shuffleMode = false;
  std::optional<int> finishAt;  // matched boxes that finish the grid; none: every box
  engine::OwnerToken owner;
};

class Memory : public engine::Group {
 public:
  static constexpr double kGap = 10;
  static constexpr double kMissWaitMs = 1000, kMatchWaitMs = 1500, kShuffleWaitMs = 1600;
  static constexpr double kVanishDelayMs = 1000, kVanishMs = 500;
  static constexpr double kSwapDelayMs = 100, kSwapMs = 800;
  static constexpr double kFaceScale = 0.1;

  // Reads the alphabet, the colour sets and the face settings of the running game.
  static std::shared_ptr<Memory> construct(const MemoryOptions& options);

  engine::Signal<> onGameFinished;

  // The laid-out grid's size, before any scale: columns and rows of boxes 10 apart.
  double gridWidth() const;
  double gridHeight() const;
  // Boxes in the order they were dealt (slot k's first box is boxes()[k - 1]).
  const std::vector<MemoryBoxPtr>& boxes() const { return boxes_; }
  // The box standing in a slot now, or none (a withdrawn pair's slots in shuffle mode).
  MemoryBox* boxInSlot(int slot) const;
  engine::Point slotPosition(int slot) const { return slots_[size_t(slot - 1)]; }
  int matchedCount() const { return matched_; }
  int finishTarget() const { return target_; }
  MemoryBox* firstOpen() const { return first_; }
  MemoryBox* secondOpen() const { return second_; }

  engine::GroupPtr grid;

 private:
  void deal();
  MemoryBoxPtr makeBox(const DeckLetter& letter, int row, const BoxArt& art);
  void tapped(MemoryBox& box);
  void checkPair();
  void closeBoth();
  void swapSomeBoxes();
  void sayLetter(const MemoryBox& box);
  void wait(double ms, std::function<void()> then);
  engine::Point centreOf(const MemoryBox& box) const;

  MemoryOptions options_;
  std::vector<MemoryBoxPtr> boxes_;
  std::vector<engine::Point> slots_;
  std::vector<MemoryBox*> bySlot_;  // null: withdrawn
  MemoryBox *first_ = nullptr, *second_ = nullptr;
  int matched_ = 0, target_ = 0;
  bool finished_ = false;
};

}  // namespace game
