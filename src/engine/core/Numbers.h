#pragma once

#include <algorithm>
#include <limits>

namespace crumb {

/// Truncates toward zero, and stops at the limits of an int.
template <class Number>
int ClampToInt(Number value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace crumb
