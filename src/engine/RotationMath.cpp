// Euler angles and rotation steps in the engine's convention: yaw (Y), then pitch (X), then roll (Z).
#include "engine/RotationMath.h"

#include <algorithm>
#include <cmath>

namespace Quillo::Engine {

namespace {
constexpr float RadiansToDegrees = 57.29578f;
constexpr double EqualEulerSquaredTolerance = 1e-10;
}  // namespace

glm::dvec3 EulerAngles(const glm::quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::dquat(glm::normalize(rotation)));
    // m[column][row]
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    double x = std::asin(sinX);
    double y = 0.0;
    double z = 0.0;
    // Near 90 degrees of pitch up or down, yaw and roll turn about the same axis and can't be told
    // apart, so roll stays 0 and yaw takes the whole turn.
    if (std::abs(sinX) < 0.9999999) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    const auto wrap = [](double radians) {
        double degrees = glm::degrees(radians);
        degrees = std::fmod(degrees, 360.0);
        if (degrees < 0.0) degrees += 360.0;
        // Adding 360 to a tiny negative angle can round to exactly 360, which has to read as 0.
        return degrees >= 360.0 ? 0.0 : degrees;
    };
    x = wrap(x);
    y = wrap(y);
    z = wrap(z);
    return {x, y, z};
}

glm::quat FromEuler(const glm::dvec3& degrees) {
    const glm::dquat y = glm::angleAxis(glm::radians(degrees.y), glm::dvec3(0, 1, 0));
    const glm::dquat x = glm::angleAxis(glm::radians(degrees.x), glm::dvec3(1, 0, 0));
    const glm::dquat z = glm::angleAxis(glm::radians(degrees.z), glm::dvec3(0, 0, 1));
    return glm::quat(glm::normalize(y * x * z));
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    const float dot = glm::dot(a, b);
    if (dot > 0.999999f) return 0.0f;
    // A quaternion and its negation are the same rotation, so the dot's sign is dropped; the min
    // keeps rounding from pushing acos out of its domain.
    return 2.0f * std::acos(std::min(std::abs(dot), 1.0f)) * RadiansToDegrees;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle <= 0.0f || maxDegrees >= angle) return to;
    if (maxDegrees <= 0.0f) return from;
    // With 90 degrees between the two and maxDegrees 30, this goes a third of the way; the checks
    // above rule out dividing by zero.
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

double DeltaAngle(double a, double b) {
    double delta = std::fmod(b - a, 360.0);
    if (delta > 180.0) delta -= 360.0;
    // From 350 to 10 the remainder is -340, which becomes 20 here.
    if (delta < -180.0) delta += 360.0;
    return delta;
}

// Compares angle by angle, so different triples that make the same rotation don't match, while 0
// and 360 do.
bool SameEuler(const glm::dvec3& a, const glm::dvec3& b) {
    const double dx = DeltaAngle(a.x, b.x);
    const double dy = DeltaAngle(a.y, b.y);
    const double dz = DeltaAngle(a.z, b.z);
    return dx * dx + dy * dy + dz * dz < EqualEulerSquaredTolerance;
}

}  // namespace Quillo::Engine
