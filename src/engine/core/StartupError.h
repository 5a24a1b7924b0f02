#pragma once

#include <stdexcept>

namespace crumb {

/// The game cannot start; the message is one line for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace crumb
