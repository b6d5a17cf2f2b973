/*
 * Supplies small value types and scalar helpers for 2D poses, colours and areas. Angles are in
 * degrees at the interface and in radians only around the trigonometric calls. Binary operators
 * return new values, and the vectors' compound assignments are built on them. Equality compares
 * floats exactly, so computed results that differ by rounding are unequal.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrLength() const { return x * x + y * y; }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
  // t is not clamped, so values outside 0 to 1 extrapolate: from (0,0) to (10,0), t = 1.5 gives
  // (15,0). Vec3, Color and lerpf behave alike.
  static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected, landing at z 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrLength() const { return x * x + y * y + z * z; }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
  static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
};

// Rotation about z only is what the 2D game uses; the quaternion view exists for code that
// tweens or compares rotations as quaternions.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  static Quat fromEulerZ(float degrees) {
    // A quaternion holds half the angle: 90 degrees gives z and w of about 0.707 each.
    float h = degrees * kDeg2Rad * 0.5f;
    return {0, 0, std::sin(h), std::cos(h)};
  }
  float eulerZ() const {
    // atan2 gives back the half angle, so it is doubled. A quaternion made from -90 degrees reads
    // about -90 here and about 270 once normalized.
    float deg = 2.0f * std::atan2(z, w) * kRad2Deg;
    return normalizeAngle(deg);
  }
  static float normalizeAngle(float deg) {
    // fmod keeps the sign of its input, so -450 becomes -90 and needs the extra turn to reach 270.
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    return deg;
  }
  // Compares components, not rotations: 0 and 360 degrees give w of opposite sign and so differ.
  constexpr bool operator==(const Quat&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
            p.a + (q.a - p.a) * t};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // #RRGGBB or #RRGGBBAA; returns white for anything else.
  static Color fromHex(const char* hex);
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // Points on the edges count as inside, so a border shared by two rects belongs to both. With a
  // negative w or h nothing is contained.
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
  }
};

inline float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
inline float lerpf(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace engine
