// Euler angles and rotation steps in the engine's convention: yaw (Y), then pitch (X), then roll (Z).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quillo::Engine {

// Euler angles in degrees, each in [0, 360), of a rotation made as yaw(Y) * pitch(X) * roll(Z).
glm::dvec3 EulerAngles(const glm::quat& rotation);
// The rotation yaw(Y) * pitch(X) * roll(Z) of Euler angles in degrees.
glm::quat FromEuler(const glm::dvec3& degrees);
// Angle in degrees between two rotations; 0 when they are all but equal.
float AngleBetween(const glm::quat& a, const glm::quat& b);
// Turns from towards to by at most maxDegrees; lands exactly on to when it is no farther.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
// The shortest signed difference between two angles in degrees.
double DeltaAngle(double a, double b);
// Whether two sets of Euler angles name the same angles, within rounding.
bool SameEuler(const glm::dvec3& a, const glm::dvec3& b);

}  // namespace Quillo::Engine
