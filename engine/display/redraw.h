#pragma once
// The picture's change mark. Everything that alters what the display list draws raises
// it: the setters of the display objects, tweens, sprites, texts, meshes, snapshots, the
// tree itself (insert, detach, removal). The screen presents a new frame only when the
// mark moved since its last one, so game code never asks for a redraw.
//
// `Drawn<T>` is a field of a display object that raises the mark when a new value is
// assigned (the same value leaves it alone). It reads as the value itself:
//
//   obj->x = 10;      // raises the mark
//   obj->x += 0;      // does not
//   double d = obj->x * 2;
#include <cstdint>
#include <memory>

#include "engine/core/geometry.h"

namespace engine {

// Raises the mark: the picture has changed (or may have) since the last frame drawn.
void markRedraw();
// How many times the mark was raised so far; the screen compares it with the count it drew.
uint64_t redrawMarks();

template <class T>
class Drawn {
 public:
  Drawn() = default;
  Drawn(const T& value) : value_(value) {}
  Drawn(const Drawn& other) : value_(other.value_) {}
  Drawn& operator=(const Drawn& other) { return *this = other.value_; }
  Drawn& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      markRedraw();
    }
    return *this;
  }
  operator const T&() const { return value_; }
  const T& get() const { return value_; }

  template <class U>
  Drawn& operator+=(const U& d) { return *this = T(value_ + d); }
  template <class U>
  Drawn& operator-=(const U& d) { return *this = T(value_ - d); }
  template <class U>
  Drawn& operator*=(const U& d) { return *this = T(value_ * d); }
  template <class U>
  Drawn& operator/=(const U& d) { return *this = T(value_ / d); }
  Drawn& operator++() { return *this = T(value_ + 1); }
  Drawn& operator--() { return *this = T(value_ - 1); }

 private:
  T value_{};
};

// A shared pointer the object draws with (a mask, an effect, an image fill): replacing
// it raises the mark; what it points to is changed through the object's setters.
template <class T>
class Drawn<std::shared_ptr<T>> {
 public:
  Drawn() = default;
  Drawn(std::shared_ptr<T> p) : p_(std::move(p)) {}
  Drawn(std::nullptr_t) {}
  Drawn(const Drawn& other) : p_(other.p_) {}
  Drawn& operator=(const Drawn& other) { return *this = other.p_; }
  Drawn& operator=(std::shared_ptr<T> p) {
    if (p_ != p) {
      p_ = std::move(p);
      markRedraw();
    }
    return *this;
  }
  Drawn& operator=(std::nullptr_t) { return *this = std::shared_ptr<T>(); }
  operator const std::shared_ptr<T>&() const { return p_; }
  const std::shared_ptr<T>& get() const { return p_; }
  T* operator->() const { return p_.get(); }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  friend bool operator==(const Drawn& a, std::nullptr_t) { return a.p_ == nullptr; }

 private:
  std::shared_ptr<T> p_;
};

// A colour field whose channels are drawn fields too (`obj->fill.a = 0.5f`).
struct DrawnColor {
  Drawn<float> r{1}, g{1}, b{1}, a{1};

  DrawnColor() = default;
  DrawnColor(const Color& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
  DrawnColor& operator=(const Color& c) {
    r = c.r, g = c.g, b = c.b, a = c.a;
    return *this;
  }
  operator Color() const { return {r, g, b, a}; }
  Color get() const { return *this; }
};

}  // namespace engine
