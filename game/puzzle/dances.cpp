#include "game/puzzle/dances.h"

#include <array>

#include "engine/anim/tweens.h"

namespace game {

namespace {

using engine::Prop;
using engine::PropTarget;

struct Step {
  double time;
  std::vector<std::string> sounds;
  // Targets from the resting pose and the face as it stands when the step starts.
  std::function<std::vector<PropTarget>(const DancingFace&, const engine::DisplayObject&)> targets;
  std::string easing = "outExpo";
  std::function<void(const DancingFace&, engine::DisplayObject&)> after;  // set at the step's end
};

using Track = std::vector<Step>;

struct Choreography {
  Track lead;                 // its end ends the dance
  Track beside;               // runs alongside, if any
  std::vector<std::string> openingSounds;
};

auto fixed(std::vector<std::pair<Prop, double>> targets) {
  return [targets](const DancingFace&, const engine::DisplayObject&) {
    std::vector<PropTarget> out;
    for (auto [p, v] : targets) out.push_back({p, v});
    return out;
  };
}

Choreography squeeze() {
  auto step = [](std::string sound, double rotation, double sx, double sy) {
    return Step{500, {sound}, [=](const DancingFace& f, const engine::DisplayObject&) {
                  return std::vector<PropTarget>{{Prop::Rotation, rotation}, {Prop::XScale, sx * f.os}, {Prop::YScale, sy * f.os}};
                }};
  };
  return {{step("squeeze1", -20, 0.8, 0.9), step("squeeze2", 20, 0.9, 0.8), step("squeeze3", 0, 1, 1)}, {}, {}};
}

Choreography spin() {
  Step whirl{1500, {"spin"}, fixed({{Prop::Rotation, 360}})};
  whirl.after = [](const DancingFace&, engine::DisplayObject& o) { o.rotation = 0; };
  return {{Step{500, {"jump"}, fixed({{Prop::Rotation, -20}})}, whirl, Step{500, {"jump"}, fixed({{Prop::Rotation, -20}})},
           Step{500, {"jump"}, fixed({{Prop::Rotation, 20}})}, Step{500, {}, fixed({{Prop::Rotation, 0}})}},
          {},
          {}};
}

Choreography stretchJump() {
  auto scaled = [](std::vector<std::pair<Prop, double>> byOs, std::vector<std::pair<Prop, double>> plain, bool fromOy,
                   double oyOffset) {
    return [=](const DancingFace& f, const engine::DisplayObject&) {
      std::vector<PropTarget> out;
      for (auto [p, v] : byOs) out.push_back({p, v * f.os});
      for (auto [p, v] : plain) out.push_back({p, v});
      if (fromOy) out.push_back({Prop::Y, f.oy + oyOffset});
      return out;
    };
  };
  return {{Step{700, {"move"}, scaled({{Prop::YScale, 0.8}}, {}, false, 0), "inBack"},
           Step{700, {"jump"}, scaled({{Prop::YScale, 1.15}}, {{Prop::Rotation, 30}}, true, 150)},
           Step{700, {"hello", "jump"}, scaled({{Prop::YScale, 0.9}, {Prop::XScale, 1.1}}, {{Prop::Rotation, -30}}, false, 0)},
           Step{700, {"jump"}, scaled({{Prop::YScale, 1}, {Prop::XScale, 1}}, {{Prop::Rotation, 0}}, true, 0)}},
          {},
          {}};
}

Choreography danceWalk() {
  Track bounce;
  for (int i = 0; i < 9; ++i) {
    bounce.push_back({250, {}, [](const DancingFace& f, const engine::DisplayObject&) {
                        return std::vector<PropTarget>{{Prop::Y, f.oy - 50}};
                      }});
    bounce.push_back({250, {}, [](const DancingFace& f, const engine::DisplayObject&) {
                        return std::vector<PropTarget>{{Prop::Y, f.oy}};
                      }});
  }
  auto toX = [](double offset) {
    return [offset](const DancingFace& f, const engine::DisplayObject&) {
      return std::vector<PropTarget>{{Prop::X, f.ox + offset}};
    };
  };
  Step out{1500, {}, toX(-250)};
  out.after = [](const DancingFace& f, engine::DisplayObject& o) { o.xScale = -f.os; };
  Step across{2500, {}, toX(250)};
  across.after = [](const DancingFace& f, engine::DisplayObject& o) { o.xScale = f.os; };
  return {{out, across, Step{500, {}, toX(0)}}, bounce, {"dance"}};
}

Choreography hop() {
  struct Hop {
    bool takeOffFromCurrent;
    double takeOffX;  // offset from the current x, or from ox
    double landX, landY;
  };
  const Hop hops[] = {{true, -50, -100, 150}, {false, 100, 200, 100}, {false, 100, 0, 0}};
  Track track;
  for (const auto& h : hops) {
    track.push_back({200, {"jump"}, [](const DancingFace& f, const engine::DisplayObject&) {
                       return std::vector<PropTarget>{{Prop::YScale, 0.8 * f.os}};
                     }});
    track.push_back({200, {}, [h](const DancingFace& f, const engine::DisplayObject& o) {
                       const double x = h.takeOffFromCurrent ? o.x + h.takeOffX : f.ox + h.takeOffX;
                       return std::vector<PropTarget>{{Prop::YScale, 1.1 * f.os}, {Prop::Y, o.y - 100}, {Prop::X, x}};
                     }});
    track.push_back({200, {}, [h](const DancingFace& f, const engine::DisplayObject&) {
                       return std::vector<PropTarget>{{Prop::YScale, 0.8 * f.os}, {Prop::X, f.ox + h.landX}, {Prop::Y, f.oy + h.landY}};
                     }});
    track.push_back({600, {}, [](const DancingFace& f, const engine::DisplayObject&) {
                       return std::vector<PropTarget>{{Prop::YScale, f.os}};
                     }, "outElastic"});
  }
  return {track, {}, {}};
}

Choreography choreographyOf(Dance dance) {
  switch (dance) {
    case Dance::Squeeze: return squeeze();
    case Dance::Spin: return spin();
    case Dance::StretchJump: return stretchJump();
    case Dance::Dance: return danceWalk();
    case Dance::Hop: return hop();
  }
  return squeeze();
}

struct Run {
  engine::Tweens* tweens;
  std::shared_ptr<DancingFace> face;
  DanceHooks hooks;
};

// Runs the track's steps one after the other from `index`. A step's targets are taken
// as it starts, from the pose the step before left exactly.
void play(const std::shared_ptr<Run>& run, const std::shared_ptr<const Track>& track, size_t index,
          std::function<void()> done) {
  if (index == track->size()) {
    if (done) done();
    return;
  }
  const Step& step = (*track)[index];
  for (const auto& sound : step.sounds)
    if (run->hooks.playEffect) run->hooks.playEffect(sound);
  engine::TweenParams params;
  params.props = step.targets(*run->face, *run->face->face);
  params.time = step.time;
  params.transition = engine::Easing(step.easing);
  params.owner = run->hooks.owner;
  params.onComplete = [run, track, index, done](engine::DisplayObject& object) {
    if (const auto& after = (*track)[index].after) after(*run->face, object);
    play(run, track, index + 1, done);
  };
  run->tweens->to(run->face->face, std::move(params));
}

}  // namespace

std::span<const Dance> celebrations() {
  static constexpr std::array<Dance, 6> kList{Dance::Squeeze, Dance::Spin, Dance::StretchJump,
                                              Dance::Squeeze, Dance::Dance, Dance::Hop};
  return kList;
}

double danceLength(Dance dance) {
  double total = 0;
  for (const auto& step : choreographyOf(dance).lead) total += step.time;
  return total;
}

bool startDance(engine::Tweens& tweens, const std::shared_ptr<DancingFace>& face, Dance dance, double leadInMs,
                DanceHooks hooks) {
  if (!face || !face->face || face->isAnimating) return false;
  face->isAnimating = true;
  auto run = std::make_shared<Run>(Run{&tweens, face, std::move(hooks)});
  Choreography plan = choreographyOf(dance);
  auto lead = std::make_shared<const Track>(std::move(plan.lead));
  auto opening = plan.openingSounds;
  engine::TweenParams wait;
  wait.time = 0;
  wait.delay = leadInMs;
  wait.owner = run->hooks.owner;
  auto beside = std::make_shared<const Track>(std::move(plan.beside));
  wait.onComplete = [run, lead, beside, opening](engine::DisplayObject&) {
    for (const auto& sound : opening)
      if (run->hooks.playEffect) run->hooks.playEffect(sound);
    if (!beside->empty()) play(run, beside, 0, nullptr);
    play(run, lead, 0, [run] {
      run->face->isAnimating = false;
      if (run->hooks.onAnimationFinished) run->hooks.onAnimationFinished();
    });
  };
  tweens.to(face->face, std::move(wait));
  return true;
}

}  // namespace game
