#include "game_screen/NodeBouncer.h"

#include <algorithm>
#include <cstdlib>

namespace crumb {
namespace {

constexpr float kScalePerFrame = 0.05f;
/// A side shrinks for this many frames and takes as many to recover. The height starts when the width is narrowest.
constexpr int kSquashFrames = 6;
constexpr int kBounceFrames = 3 * kSquashFrames + 2;

float ScaleAt(int frame, int smallestAt) {
    return 1 - kScalePerFrame * static_cast<float>(std::max(0, kSquashFrames - std::abs(frame - smallestAt)));
}

}  // namespace

void NodeBouncer::BounceNode(Node* node) {
    if (std::ranges::find(m_bounceNodes, node, &Bounce::node) == m_bounceNodes.end()) {
        m_bounceNodes.push_back({node});
    }
}

void NodeBouncer::AnimateBounceNodes() {
    for (Bounce& bounce : m_bounceNodes) {
        ++bounce.frame;
        bounce.node->SetScaleX(ScaleAt(bounce.frame, kSquashFrames));
        bounce.node->SetScaleY(ScaleAt(bounce.frame, 2 * kSquashFrames));
    }
    std::erase_if(m_bounceNodes, [](const Bounce& bounce) { return bounce.frame == kBounceFrames; });
}

void NodeBouncer::EndAll() {
    for (const Bounce& bounce : m_bounceNodes) {
        bounce.node->SetScale(1);
    }
    m_bounceNodes.clear();
}

}  // namespace crumb
