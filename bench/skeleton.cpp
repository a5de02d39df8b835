// Cost of posing skeletal rigs per frame: update, apply, world transforms and redraw of
// the slot quads, for a mascot-sized rig (60 bones, 60 slots, every bone keyed).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/skeleton/rig.h"

namespace {

// Bones form a binary tree, since bone i hangs from (i - 1) / 2: b5 and b6 both hang from b2.
// Parents therefore come before their children in the list. Each bone carries one slot, and every
// slot shows the attachment r, which is also the region name in the atlas text both benchmarks
// pass.
std::string syntheticRig(int bones) {
  std::string json = R"({"skeleton": {"name": "bench"}, "bones": [{"name": "b0"})";
  // b0 is already written as the root, so the loop starts at 1 and can put a comma before every
  // entry.
  for (int i = 1; i < bones; ++i)
    json += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string((i - 1) / 2) +
            R"(", "x": 10, "rotation": 5})";
  json += R"(], "slots": [)";
  for (int i = 0; i < bones; ++i)
    json += (i ? ", " : "") + std::string(R"({"name": "s)") + std::to_string(i) + R"(", "bone": "b)" +
            std::to_string(i) + R"(", "attachment": "r"})";
  json += R"(], "skins": {"default": {)";
  for (int i = 0; i < bones; ++i) json += (i ? ", " : "") + std::string(R"("s)") + std::to_string(i) + R"(": {"r": {}})";
  json += R"(}}, "events": {"snd_x": {}}, "animations": {"dance": {"bones": {)";
  for (int i = 0; i < bones; ++i)
    json += (i ? ", " : "") + std::string(R"("b)") + std::to_string(i) +
            R"(": {"rotate": [{"time": 0, "angle": 0, "curve": [0.25, 0, 0.75, 1]}, {"time": 0.5, "angle": 30}, {"time": 1, "angle": 0}],
               "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 5, "y": 5}],
               "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.2, "y": 0.8}]})";
  json += R"(}, "events": [{"time": 0.5, "name": "snd_x"}]}}})";
  return json;
}

void BM_PoseRig(benchmark::State& state) {
  const int bones = int(state.range(0));
  engine::Rig rig = engine::makeRig("page p.png 64 64\nregion r 0 0 16 16\n", syntheticRig(bones), {.flipY = true});
  rig.state->setAnimation(0, "dance", true);
  for (auto _ : state) {
    rig.step(0.02);
    // Reading the last bone's world transform keeps the compiler from dropping the pose as an
    // unused result.
    benchmark::DoNotOptimize(rig.skeleton->bones().back().world);
  }
  // One item is a whole rig, so the rate is in rigs, not bones, per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoseRig)->Arg(20)->Arg(60)->Arg(200);

// The second setAnimation gives the mix something to fade from. At 0.02 a step, a mix of 1e9 would
// take 5e10 steps to finish.
void BM_PoseRigWhileMixing(benchmark::State& state) {
  engine::Rig rig = engine::makeRig("page p.png 64 64\nregion r 0 0 16 16\n", syntheticRig(60),
                                    {.flipY = true, .defaultMix = 1e9});
  rig.state->setAnimation(0, "dance", true);
  rig.state->setAnimation(0, "dance", true);  // mixes for ever
  for (auto _ : state) rig.step(0.02);
}
BENCHMARK(BM_PoseRigWhileMixing);

}  // namespace

BENCHMARK_MAIN();
