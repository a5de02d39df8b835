/*
 * Builds each dance as data and then plays it: choreographyOf yields a lead track, perhaps a track
 * beside it and opening sounds, and startDance puts the lead-in before them and hands the whole to
 * playSequence. Targets that depend on the resting pose are computed in callbacks that read the
 * shared DancingFace when a step starts, so a pose changed during a dance is picked up by the
 * steps still to come. The same DancingFace carries isAnimating, which keeps a second dance from
 * starting on it.
 */
#include "game/puzzle/dances.h"

#include <array>

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"

namespace game {

namespace {

using engine::Prop;
using engine::PropTarget;
using engine::SequenceStep;
using engine::SequenceTrack;

using Face = std::shared_ptr<const DancingFace>;  // the resting pose, read as each step starts
using OnStart = std::function<void(engine::DisplayObject&)>;

// What a dance's steps need from the run: the resting pose and the named effects.
struct Cues {
  Face face;
  std::function<void(std::string_view)> playEffect;

  // Plays the named effects, as a step starts.
  OnStart sounds(std::vector<std::string> names) const {
    if (names.empty()) return nullptr;
    // The player and the names are copied into the callback, because the Cues are local to
    // startDance and are gone by the time later steps run.
    return [play = playEffect, names](engine::DisplayObject&) {
      for (const auto& name : names)
        if (play) play(name);
    };
  }
};

// Only the lead counts towards danceLength, so a track beside it should not run longer than the
// lead.
struct Choreography {
  SequenceTrack lead;    // its end ends the dance
  SequenceTrack beside;  // runs alongside, if any
  std::vector<std::string> openingSounds;
};

// A step of a dance: out-expo unless told otherwise, its targets taken as it starts from
// the resting pose and the face as it stands.
SequenceStep step(double time, OnStart sounds,
                  std::function<std::vector<PropTarget>(const engine::DisplayObject&)> targets,
                  engine::Easing easing = "outExpo") {
  return {.targets = std::move(targets), .time = time, .transition = easing, .onStart = std::move(sounds)};
}

// Rotation does not depend on the resting pose, so a fixed target will do where step needs a
// callback.
SequenceStep rotateTo(double time, OnStart sounds, double rotation) {
  return {.to = {{Prop::Rotation, rotation}}, .time = time, .transition = "outExpo", .onStart = std::move(sounds)};
}

// The factors multiply the resting scale: with os 0.5, an sx of 0.8 gives an x scale of 0.4. The
// last step, with factors 1 and rotation 0, restores the pose.
Choreography squeeze(const Cues& c) {
  auto squeezed = [&](std::string sound, double rotation, double sx, double sy) {
    return step(500, c.sounds({sound}), [f = c.face, rotation, sx, sy](const engine::DisplayObject&) {
      return std::vector<PropTarget>{{Prop::Rotation, rotation}, {Prop::XScale, sx * f->os}, {Prop::YScale, sy * f->os}};
    });
  };
  return {{squeezed("squeeze1", -20, 0.8, 0.9), squeezed("squeeze2", 20, 0.9, 0.8), squeezed("squeeze3", 0, 1, 1)}, {}, {}};
}

Choreography spin(const Cues& c) {
  SequenceStep whirl = rotateTo(1500, c.sounds({"spin"}), 360);
  // 360 looks the same as 0, but without this reset the next step would turn back 380 degrees to
  // reach -20 instead of 20.
  whirl.onComplete = [](engine::DisplayObject& o) { o.rotation = 0; };
  return {{rotateTo(500, c.sounds({"jump"}), -20), whirl, rotateTo(500, c.sounds({"jump"}), -20),
           rotateTo(500, c.sounds({"jump"}), 20), rotateTo(500, nullptr, 0)},
          {},
          {}};
}

Choreography stretchJump(const Cues& c) {
  // Makes a step's targets from three sources: byOs values are multiplied by the resting scale,
  // plain values are used as they are, and y is set from oy only if fromOy is true. The third step
  // leaves y out, so the face stays at oy + 150 until the fourth brings it back.
  auto scaled = [f = c.face](std::vector<std::pair<Prop, double>> byOs, std::vector<std::pair<Prop, double>> plain,
                             bool fromOy, double oyOffset) {
    return [=](const engine::DisplayObject&) {
      std::vector<PropTarget> out;
      for (auto [p, v] : byOs) out.push_back({p, v * f->os});
      for (auto [p, v] : plain) out.push_back({p, v});
      if (fromOy) out.push_back({Prop::Y, f->oy + oyOffset});
      return out;
    };
  };
  return {{step(700, c.sounds({"move"}), scaled({{Prop::YScale, 0.8}}, {}, false, 0), "inBack"),
           step(700, c.sounds({"jump"}), scaled({{Prop::YScale, 1.15}}, {{Prop::Rotation, 30}}, true, 150)),
           step(700, c.sounds({"hello", "jump"}),
                scaled({{Prop::YScale, 0.9}, {Prop::XScale, 1.1}}, {{Prop::Rotation, -30}}, false, 0)),
           step(700, c.sounds({"jump"}), scaled({{Prop::YScale, 1}, {Prop::XScale, 1}}, {{Prop::Rotation, 0}}, true, 0))},
          {},
          {}};
}

Choreography danceWalk(const Cues& c) {
  const Face f = c.face;
  SequenceTrack bounce;
  // Nine bounces of 500 ms take 4500 ms, as long as the lead's 1500 + 2500 + 500, so both end
  // together. A change to one track's times needs the same change in the other. The bounce sets
  // only y and the lead only x, so they can run at once.
  for (int i = 0; i < 9; ++i) {
    bounce.push_back(step(250, nullptr, [f](const engine::DisplayObject&) {
      return std::vector<PropTarget>{{Prop::Y, f->oy - 50}};
    }));
    bounce.push_back(step(250, nullptr, [f](const engine::DisplayObject&) {
      return std::vector<PropTarget>{{Prop::Y, f->oy}};
    }));
  }
  auto toX = [f](double offset) {
    return [f, offset](const engine::DisplayObject&) { return std::vector<PropTarget>{{Prop::X, f->ox + offset}}; };
  };
  SequenceStep out = step(1500, nullptr, toX(-250));
  out.onComplete = [f](engine::DisplayObject& o) { o.xScale = -f->os; };  // mirrored
  SequenceStep across = step(2500, nullptr, toX(250));
  across.onComplete = [f](engine::DisplayObject& o) { o.xScale = f->os; };
  return {{out, across, step(500, nullptr, toX(0))}, bounce, {"dance"}};
}

Choreography hop(const Cues& c) {
  struct Hop {
    bool takeOffFromCurrent;
    double takeOffX;  // offset from the current x, or from ox
    double landX, landY;
  };
  // Each hop takes 1200 ms, the three 3600. The height goes from oy up to oy - 100 and down to oy
  // + 150, then by way of oy + 50 to oy + 100, and last by way of oy to oy. The final landing
  // offsets must stay 0, 0 for the face to end at rest.
  const Hop hops[] = {{true, -50, -100, 150}, {false, 100, 200, 100}, {false, 100, 0, 0}};
  const Face f = c.face;
  SequenceTrack track;
  for (const auto& h : hops) {
    track.push_back(step(200, c.sounds({"jump"}), [f](const engine::DisplayObject&) {
      return std::vector<PropTarget>{{Prop::YScale, 0.8 * f->os}};
    }));
    track.push_back(step(200, nullptr, [f, h](const engine::DisplayObject& o) {
      const double x = h.takeOffFromCurrent ? o.x + h.takeOffX : f->ox + h.takeOffX;
      return std::vector<PropTarget>{{Prop::YScale, 1.1 * f->os}, {Prop::Y, o.y - 100}, {Prop::X, x}};
    }));
    track.push_back(step(200, nullptr, [f, h](const engine::DisplayObject&) {
      return std::vector<PropTarget>{{Prop::YScale, 0.8 * f->os}, {Prop::X, f->ox + h.landX}, {Prop::Y, f->oy + h.landY}};
    }));
    track.push_back(step(600, nullptr, [f](const engine::DisplayObject&) {
      return std::vector<PropTarget>{{Prop::YScale, f->os}};
    }, "outElastic"));
  }
  return {track, {}, {}};
}

Choreography choreographyOf(Dance dance, const Cues& cues) {
  switch (dance) {
    case Dance::Squeeze: return squeeze(cues);
    case Dance::Spin: return spin(cues);
    case Dance::StretchJump: return stretchJump(cues);
    case Dance::Dance: return danceWalk(cues);
    case Dance::Hop: return hop(cues);
  }
  // Reached only by a value outside the enum, which gets the squeeze.
  return squeeze(cues);
}

}  // namespace

std::span<const Dance> celebrations() {
  static constexpr std::array<Dance, 6> kList{Dance::Squeeze, Dance::Spin, Dance::StretchJump,
                                              Dance::Squeeze, Dance::Dance, Dance::Hop};
  // The list is static, so the span stays valid after the return.
  return kList;
}

double danceLength(Dance dance) {
  // A default pose and no player are enough here: the builders only store them for callbacks that
  // run when a step starts. Measuring the real choreography keeps the length in step with any
  // change to a dance.
  return engine::sequenceLength(choreographyOf(dance, {std::make_shared<DancingFace>(), nullptr}).lead);
}

bool startDance(engine::Tweens& tweens, const std::shared_ptr<DancingFace>& face, Dance dance, double leadInMs,
                DanceHooks hooks) {
  // The flag is set before the sequence is built, so a second call on the same face is refused
  // even during the lead-in.
  if (!face || !face->face || face->isAnimating) return false;
  face->isAnimating = true;
  const Cues cues{face, hooks.playEffect};
  Choreography plan = choreographyOf(dance, cues);
  engine::SequenceTrack steps;
  steps.push_back({.delay = leadInMs});
  // The lead-in over: the opening sounds, the track alongside, then the lead's first step.
  steps.push_back({.onStart = cues.sounds(plan.openingSounds), .alongside = {std::move(plan.beside)}});
  for (auto& s : plan.lead) steps.push_back(std::move(s));
  engine::playSequence(tweens, face->face,
                       {.steps = std::move(steps),
                        .onComplete =
                            [face, finished = std::move(hooks.onAnimationFinished)](engine::DisplayObject&) {
                              // Cleared before the hook is called, so that the hook may itself
                              // start the next dance. The callback shares ownership of the
                              // DancingFace, which therefore lives as long as the callback does.
                              face->isAnimating = false;
                              if (finished) finished();
                            },
                        .owner = hooks.owner});
  return true;
}

}  // namespace game
