#pragma once

#include "engine/scene/Node.h"

namespace crumb {

/// A strip along the bottom edge that shows the posters in turn. It takes no touches.
class BannerAd : public Node {
public:
    BannerAd();

private:
    void ShowNextPoster(float dt);

    std::size_t m_postersShown = 0;
};

}  // namespace crumb
