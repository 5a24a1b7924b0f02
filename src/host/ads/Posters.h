#pragma once

#include <array>

#include "foundation/Widgets.h"

// What the stand-in's ads are made of: the posters on the level map's billboards.

namespace crumb {

struct Poster {
    const char* billboard;
    const char* title;
    Color color;  ///< a dark tone of the poster, for what surrounds it
};

inline constexpr std::array<Poster, 3> kPosters{{
    {"billBoardOxa.png", "Oxa Dive", {30, 58, 120}},
    {"billBoardPel.png", "Pel Post", {122, 52, 40}},
    {"billBoardZo.png", "Zorvane Works", {16, 78, 82}},
}};

/// The poster alone, without its billboard, scaled to a height.
Ref<Sprite> MakePoster(const Poster& poster, float height);

/// The small yellow sign that marks an ad as one, anchored at the middle of its left edge.
Ref<Node> MakeAdTag(float scale);

}  // namespace crumb
