#pragma once
// What the tween chains are written with: a step builder that reads like the chains' tables
// (time, curve, targets, "after t", values set as the step is reached, tracks alongside), the
// values noted as a chain is called, and one entry of the library.
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/sequence.h"
#include "engine/core/random.h"

namespace game::chains {

using engine::DisplayObject;
using engine::Prop;
using engine::PropTarget;
using engine::SequenceStep;
using engine::SequenceTrack;
using Targets = std::vector<PropTarget>;

// Noted as a chain is called.
struct Call {
  double d = 0;       // the delay given
  double x0 = 0, y0 = 0;
  double sx = 1, sy = 1;  // both scales
  double h0 = 0;          // the object's own height
  double W = 0, H = 0;    // the visible screen
};

// A chain: its tracks, the first written being `steps`. The flag clears as `steps` ends
// unless a step of the chain clears it itself (`clearsFlagItself`).
struct Chain {
  SequenceTrack steps;
  bool clearsFlagItself = false;
};

// The busy flag cleared, as a step ends.
std::function<void(DisplayObject&)> clearFlag();

class Step {
 public:
  // A move of `ms` along the named curve; with no targets it holds its time.
  Step(double ms, engine::Easing curve = {}) {
    s_.time = ms;
    s_.transition = curve;
  }
  // "after t": waited once reached, before the move takes its start values.
  Step& after(double ms) {
    s_.delay += ms;
    return *this;
  }
  Step& to(Prop p, double v) {
    s_.to.push_back({p, v});
    return *this;
  }
  Step& x(double v) { return to(Prop::X, v); }
  Step& y(double v) { return to(Prop::Y, v); }
  Step& rotation(double v) { return to(Prop::Rotation, v); }
  Step& scale(double v) { return to(Prop::XScale, v).to(Prop::YScale, v); }
  Step& xScale(double v) { return to(Prop::XScale, v); }
  Step& yScale(double v) { return to(Prop::YScale, v); }
  // From where the object stands as the step is reached.
  Step& by(Prop p, double v) {
    s_.by.push_back({p, v});
    return *this;
  }
  // Targets worked out as the step is reached: sizes, random draws.
  Step& worked(std::function<Targets(const DisplayObject&)> targets);
  // Values set at once as the step is reached, in the completion of the step before.
  Step& set(Prop p, double v) {
    s_.set.push_back({p, v});
    return *this;
  }
  Step& setWorked(std::function<void(DisplayObject&)> f);  // set values that need the object
  Step& alongside(SequenceTrack track) {
    s_.alongside.push_back(std::move(track));
    return *this;
  }
  Step& alongside(std::vector<SequenceTrack> tracks) {
    for (auto& t : tracks) s_.alongside.push_back(std::move(t));
    return *this;
  }
  Step& then(std::function<void(DisplayObject&)> f);  // as the move ends
  operator SequenceStep() const { return s_; }

 private:
  SequenceStep s_;
};

// A step of no time that only sets values, where a table sets them after a track's last move.
inline Step setOnly() { return Step(0); }

// A track written "at t": every step is started at the call and waits t ms from it.
std::vector<SequenceTrack> fromTheCall(std::vector<std::pair<double, SequenceStep>> steps);

// A whole number from a to b, both included, drawn now.
inline int draw(int a, int b) { return engine::rng().randint(a, b); }

// One member of the library: its key, whether the busy flag guards it, and its chain.
struct Member {
  std::string_view key;
  bool guarded;
  Chain (*chain)(const Call&);
};

// Two shakes that vehicles share under their own keys.
Chain shake1(const Call& c);
Chain shake7(const Call& c);

// The tap reactions and the vehicle trips, each in the order of its own list.
std::span<const Member> tapReactions();
std::span<const Member> vehicleTrips();

}  // namespace game::chains
