#pragma once
// What the washing tests share: a game on the bare harness, a finger on its tools, and
// the looped sounds still playing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/fake_backend.h"
#include "engine/display/object.h"
#include "game/pony/washing/washing_game.h"
#include "support/game_app.h"
#include "support/pony_road.h"

namespace washingtest {

using testsupport::centreOf;

// The washing sounds playing without end (the music aside).
inline std::vector<std::string> loopsPlaying(const engine::FakeAudioBackend& audio) {
  std::vector<std::string> out;
  for (int c = 1; c <= engine::AudioBackend::kChannels; ++c)
    if (audio.playing(c) && audio.channel(c).loops < 0 &&
        audio.channel(c).path.find("Games/Cleaning/") != std::string::npos)
      out.push_back(audio.channel(c).path);
  return out;
}

// A child's finger on a washing game, wherever the game stands.
struct Player {
  engine::Harness* harness = nullptr;
  game::washing::WashingGame* game = nullptr;

  engine::Harness& h() { return *harness; }
  game::washing::WashingTool& tool() { return *game->tool(); }
  engine::Point toolAt() { return tool().parent()->localToContent(tool().x, tool().y); }
  engine::Point unicornAt() { return centreOf(*game->unicorn()->unicornImage); }
  void grab() { const auto p = toolAt(); h().touchBegan(p.x, p.y); }
  void moveTo(engine::Point p) { h().touchMoved(p.x, p.y); }
  void letGo() { const auto p = toolAt(); h().touchEnded(p.x, p.y); }
  // Where the tool goes so that its hit area's centre lies on `p`.
  engine::Point toolFor(engine::Point p) {
    const engine::Point s = centreOf(tool().sensor()), t = toolAt();
    return {p.x - (s.x - t.x), p.y - (s.y - t.y)};
  }
  // Sweeps the hit area over the items left of the stage's kind, one reported move at a
  // time, until the stage's end; answers whether it ended.
  bool scrubToEnd(int limit = 400) {
    const auto kind = game::washing::WashingGame::stageInfo(game->stage()).kind;
    for (int i = 0; i < limit; ++i) {
      const auto& items = game->unicorn()->items(kind);
      moveTo(toolFor(items.empty() ? unicornAt() : centreOf(*items.front())));
      h().advance(520);
      if (game->unicorn()->ended(kind)) return true;
    }
    return false;
  }
  // A whole tool stage: grab, scrub, let go, and the next comes.
  bool playStage() {
    h().advance(500);  // the tool has come in
    grab();
    const bool ended = scrubToEnd(800);
    letGo();
    h().advance(720);
    return ended;
  }
  // Drags each waiting accessory onto its silhouette.
  bool dressUp() {
    for (int i = 0; i < 3; ++i) {
      h().advance(i == 0 ? 1100 : 2000);  // each comes 1000 ms after the last, grown in 950 ms later
      auto stage = game->dressUp();
      if (!stage || stage->broughtIn() != i + 1) {
        ADD_FAILURE() << "accessory " << i + 1 << " has not come (" << (stage ? stage->broughtIn() : -1) << ")";
        return false;
      }
      const auto& a = stage->accessories()[size_t(i)];
      const engine::Point from = centreOf(*a.image), to = centreOf(*a.silhouette);
      h().touchBegan(from.x, from.y);
      h().touchMoved((from.x + to.x) / 2, (from.y + to.y) / 2);
      h().touchMoved(to.x, to.y);
      h().touchEnded(to.x, to.y);
      if (!a.placed) {
        std::string names;
        for (const auto& n : h().namesAt(from.x, from.y)) names += n + ", ";
        ADD_FAILURE() << "accessory " << i + 1 << " not placed; under the finger: " << names;
        return false;
      }
    }
    return true;
  }
};

struct Washing : Player {
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  std::shared_ptr<game::washing::WashingGame> owned;
  int ends = 0, score = 0;

  Washing() {
    owned = game::washing::WashingGame::construct(1024, 768);
    harness = &app.h();
    game = owned.get();
    app.stage().insert(owned);
    owned->onGameEnd.connect(*owned, [this](int s) { ++ends, score = s; });
    app.h().advance(500);  // the first tool has come in
  }
};

}  // namespace washingtest
