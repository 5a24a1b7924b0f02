#pragma once

#include "bot/Sketch.h"

namespace crumb::bot {

/// How good a resting board is to play on, roughly in moves saved. Only differences within one level mean anything.
float Judge(const Sketch& sketch);

}  // namespace crumb::bot
