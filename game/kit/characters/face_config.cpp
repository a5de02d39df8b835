/*
 * Turns a stored settings table into a FaceConfig and back, and keeps the whole-number fields
 * within their ranges. One field table drives reading, checking and writing, so a field added
 * there is covered by all three. Each field is judged alone: a bad one keeps its default and its
 * key joins a list that ends up in a single log line. Colours and places have checks of their own,
 * made only when reading stored data.
 */
#include "game/kit/characters/face_config.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/store/number_text.h"

namespace game {
namespace {

// The member pointer lets one loop reach any of the fields by key; both bounds are inclusive.
struct IntField {
  const char* key;
  int FaceConfig::*member;
  int min, max;
};

// The upper bound for mouth has to agree with Mouth::kCount and the mouth size table, both 12 as
// well.
constexpr IntField kFields[] = {
    {"eyeColor", &FaceConfig::eyeColor, 1, 6}, {"eyeSize", &FaceConfig::eyeSize, 1, 3},
    {"lLidTop", &FaceConfig::lLidTop, 0, 1},   {"lLidBottom", &FaceConfig::lLidBottom, 0, 1},
    {"rLidTop", &FaceConfig::rLidTop, 0, 1},   {"rLidBottom", &FaceConfig::rLidBottom, 0, 1},
    {"mouth", &FaceConfig::mouth, 1, 12},      {"mustache", &FaceConfig::mustache, 0, 2},
    {"glasses", &FaceConfig::glasses, 0, 1},   {"lbrow", &FaceConfig::lbrow, 1, 4},
    {"rbrow", &FaceConfig::rbrow, 1, 4},
};

// Parts sit on or near the body: a place farther out than this is no place.
constexpr double kMaxPlace = 10000;

// A finite number, or digits as text.
std::optional<double> number(const engine::JsonValue& v) {
  if (v.is_number()) {
    double d = v.get<double>();
    if (std::isfinite(d)) return d;
    return std::nullopt;
  }
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    double d = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), d);
    // The whole text must be used up: "3" and "3.0" both give 3, while "3px", " 3" and an empty
    // text are refused. The finite test also turns away "inf" and "nan", which from_chars accepts.
    if (err == std::errc() && end == s.data() + s.size() && !s.empty() && std::isfinite(d)) return d;
  }
  return std::nullopt;
}

// A whole number within the field's range, checked before it becomes an int.
std::optional<int> wholeNumberIn(const engine::JsonValue& v, int min, int max) {
  auto d = number(v);
  return d ? engine::wholeIntWithin(*d, min, max) : std::nullopt;
}

// A list of exactly n numbers.
template <size_t N>
std::optional<std::array<double, N>> numbers(const engine::JsonValue& table, const char* key) {
  auto it = table.find(key);
  // The length is checked before any element is read; a list that is too long is refused, not cut.
  if (it == table.end() || !it->is_array() || it->size() != N) return std::nullopt;
  std::array<double, N> out{};
  for (size_t i = 0; i < N; ++i) {
    auto n = number((*it)[i]);
    // One bad element voids the whole list. The limit itself is allowed: -10000 passes, 10001 does
    // not.
    if (!n || std::abs(*n) > kMaxPlace) return std::nullopt;
    out[i] = *n;
  }
  return out;
}

// Eyes, mouth, legs and arms are needed together, so a bad mouth place discards the other places
// as well. Glasses and mustache are optional: a malformed entry just leaves that place empty and
// is not reported.
std::optional<FacePositions> positionsFromJson(const engine::JsonValue& p) {
  if (!p.is_object()) return std::nullopt;
  auto eyes = numbers<2>(p, "eyes"), mouth = numbers<2>(p, "mouth"), legs = numbers<2>(p, "legs");
  auto arms = numbers<4>(p, "arms");
  if (!eyes || !mouth || !legs || !arms) return std::nullopt;
  FacePositions f{{(*eyes)[0], (*eyes)[1]}, {(*mouth)[0], (*mouth)[1]}, {(*legs)[0], (*legs)[1]}, *arms, {}, {}};
  if (auto g = numbers<2>(p, "glasses")) f.glasses = engine::Point{(*g)[0], (*g)[1]};
  if (auto m = numbers<2>(p, "mustache")) f.mustache = engine::Point{(*m)[0], (*m)[1]};
  return f;
}

engine::JsonValue pair(engine::Point p) { return engine::JsonValue::array({p.x, p.y}); }

// With mouth and lbrow listed, the line ends in "default for mouth lbrow". An empty list logs
// nothing.
void report(const std::vector<std::string>& bad, std::string_view origin) {
  if (bad.empty()) return;
  std::string line = "kit: face settings " + std::string(origin) + ": default for";
  for (auto& b : bad) line += " " + b;
  engine::logLine(line);
}

}  // namespace

FaceConfig faceConfigFromJson(const engine::JsonValue& stored, std::string_view origin) {
  FaceConfig c;
  std::vector<std::string> bad;
  if (!stored.is_object()) {
    engine::logLine("kit: face settings " + std::string(origin) + " are not a table; the default face");
    return c;
  }
  for (const IntField& f : kFields) {
    auto it = stored.find(f.key);
    // A missing field counts as bad, so an empty table yields the default face and a line naming
    // all eleven fields.
    auto n = it == stored.end() ? std::nullopt : wholeNumberIn(*it, f.min, f.max);
    if (n) c.*f.member = *n;
    else bad.push_back(f.key);
  }
  // Unlike the fields above, a missing colour is silent; one that is not text or does not parse is
  // reported. A good colour is kept as the text that was stored.
  for (auto [key, member] : {std::pair{"paintColor", &FaceConfig::paintColor}, std::pair{"LidColor", &FaceConfig::LidColor}}) {
    auto it = stored.find(key);
    if (it == stored.end()) continue;  // optional
    if (it->is_string() && engine::colorFromHex(it->get<std::string>())) c.*member = it->get<std::string>();
    else bad.push_back(key);
  }
  // When the places are refused the member stays empty, and Face::construct then leaves the parts
  // where it put them.
  if (auto it = stored.find("positions"); it != stored.end()) {
    c.positions = positionsFromJson(*it);
    if (!c.positions) bad.push_back("positions");
  }
  report(bad, origin);
  return c;
}

// Checks only the whole-number fields; colours and places pass through as given. Defaults are read
// from a fresh FaceConfig, so the struct's initialisers are the one source for them: lbrow 9
// becomes 1.
FaceConfig validated(const FaceConfig& config, std::string_view origin) {
  FaceConfig c = config;
  std::vector<std::string> bad;
  for (const IntField& f : kFields)
    if (c.*f.member < f.min || c.*f.member > f.max) c.*f.member = FaceConfig{}.*f.member, bad.push_back(f.key);
  report(bad, origin);
  return c;
}

// Writes the keys faceConfigFromJson looks up. Absent places are left out instead of written as
// null, because a null under "positions" would be reported as bad on reading.
engine::JsonValue toJson(const FaceConfig& c) {
  engine::JsonValue j = engine::JsonValue::object();
  for (const IntField& f : kFields) j[f.key] = c.*f.member;
  j["paintColor"] = c.paintColor;
  j["LidColor"] = c.LidColor;
  if (c.positions) {
    const FacePositions& p = *c.positions;
    engine::JsonValue pj = {{"eyes", pair(p.eyes)}, {"mouth", pair(p.mouth)}, {"legs", pair(p.legs)},
                            {"arms", engine::JsonValue::array({p.arms[0], p.arms[1], p.arms[2], p.arms[3]})}};
    if (p.glasses) pj["glasses"] = pair(*p.glasses);
    if (p.mustache) pj["mustache"] = pair(*p.mustache);
    j["positions"] = pj;
  }
  return j;
}

}  // namespace game
