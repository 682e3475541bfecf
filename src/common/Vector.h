/*
 * Plain float vectors of two, three and four components with the arithmetic the rest of the code
 * builds on. The functions work by value and keep no state. Lengths are derived from Dot,
 * Normalize from Length, and the vector forms of Lerp from the operators, so a change to one of
 * those basics reaches everything above it.
 */
#pragma once
#include <cmath>

namespace bex {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    // Compares exactly, component by component, with no tolerance: 0 equals -0, and a vector
    // holding NaN does not equal itself.
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool operator==(const Vec3&) const = default;
};

struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    bool operator==(const Vec4&) const = default;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline Vec2 operator*(float s, Vec2 a) {
    return a * s;
}
inline Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}

inline Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(const Vec3& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline Vec3 operator*(float s, const Vec3& a) {
    return a * s;
}
inline Vec3 operator-(const Vec3& a) {
    return {-a.x, -a.y, -a.z};
}

inline Vec4 operator+(const Vec4& a, const Vec4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vec4 operator-(const Vec4& a, const Vec4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vec4 operator*(const Vec4& a, float s) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
inline Vec4 operator*(float s, const Vec4& a) {
    return a * s;
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float Dot(const Vec4& a, const Vec4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// The order of the arguments matters: x cross y gives +z, y cross x gives -z. Parallel vectors or
// a zero vector give zero.
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Needs no square root, so it is the cheaper choice for comparing distances, provided the limit is
// squared too.
inline float LengthSq(Vec2 a) {
    return Dot(a, a);
}
inline float LengthSq(const Vec3& a) {
    return Dot(a, a);
}
inline float LengthSq(const Vec4& a) {
    return Dot(a, a);
}
inline float Length(Vec2 a) {
    return std::sqrt(LengthSq(a));
}
inline float Length(const Vec3& a) {
    return std::sqrt(LengthSq(a));
}
inline float Length(const Vec4& a) {
    return std::sqrt(LengthSq(a));
}

// A zero vector has no direction; it normalises to zero rather than to NaN.
inline Vec2 Normalize(Vec2 a) {
    // The comparison below is also false for a NaN length, so such a vector becomes zero as well.
    float length = Length(a);
    return length > 0.0f ? a * (1.0f / length) : Vec2{};
}
inline Vec3 Normalize(const Vec3& a) {
    float length = Length(a);
    return length > 0.0f ? a * (1.0f / length) : Vec3{};
}
inline Vec4 Normalize(const Vec4& a) {
    float length = Length(a);
    return length > 0.0f ? a * (1.0f / length) : Vec4{};
}

// t is not clamped, so values outside 0..1 extrapolate: Lerp(10, 20, 1.5) is 25. At t = 1 rounding
// can leave the result slightly off b.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}
inline Vec4 Lerp(const Vec4& a, const Vec4& b, float t) {
    return a + (b - a) * t;
}

// Cubic Hermite curve from p0 with tangent m0 (u = 0) to p1 with tangent m1 (u = 1).
inline float Hermite(float p0, float m0, float p1, float m1, float u) {
    // The weights of p0 and p1 add up to 1 for every u. At u = 0.5 the four weights are 0.5,
    // 0.125, 0.5 and -0.125, so equal tangents cancel there and the curve passes through the
    // midpoint. The tangents are slopes per unit of u, so slopes per unit of time must be
    // multiplied by the length of the segment first.
    float u2 = u * u;
    float u3 = u2 * u;
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * p0 + (u3 - 2.0f * u2 + u) * m0 +
           (3.0f * u2 - 2.0f * u3) * p1 + (u3 - u2) * m1;
}
inline Vec3 Hermite(const Vec3& p0, const Vec3& m0, const Vec3& p1, const Vec3& m1, float u) {
    return {Hermite(p0.x, m0.x, p1.x, m1.x, u), Hermite(p0.y, m0.y, p1.y, m1.y, u),
            Hermite(p0.z, m0.z, p1.z, m1.z, u)};
}

}  // namespace bex
