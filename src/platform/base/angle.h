#pragma once

#include <numbers>

constexpr double ToRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

constexpr double ToDegrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
