#pragma once

#include <array>
#include <memory>
#include <queue>

#include "board/BoardTypes.h"

namespace crumb {

/// The colours of one falling pair, in the order in which it shows them.
using ColorPair = std::array<QuadColors, 2>;

/// Whether two play, and the queues that give both the same pairs: whoever is ahead draws, and leaves the colours in
/// the other's queue.
class MultiplayerLocal {
public:
    static MultiplayerLocal* GetInstance();

    bool GetMultiplayerActive() const { return m_isActive; }
    void SetMultiplayerActive(bool active) { m_isActive = active; }

    std::queue<ColorPair>& GetPlayerQueuedUserQuads(int player) { return m_queues[player == 1 ? 0 : 1]; }
    void ResetQueues() { m_queues = {}; }

private:
    static std::unique_ptr<MultiplayerLocal> s_pDataModel;

    std::array<std::queue<ColorPair>, 2> m_queues;
    bool m_isActive = false;
};

}  // namespace crumb
