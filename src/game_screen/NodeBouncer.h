#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace crumb {

/// The squash and stretch with which a HUD label shows that its value has changed.
class NodeBouncer {
public:
    /// A node that is already bouncing carries on.
    void BounceNode(Node* node);
    void AnimateBounceNodes();
    void EndAll();

private:
    struct Bounce {
        Node* node;
        int frame = 0;
    };

    std::vector<Bounce> m_bounceNodes;
};

}  // namespace crumb
