#pragma once

#include <optional>
#include <vector>

#include "foundation/Widgets.h"
#include "overlays/CornerButtons.h"

namespace crumb {

/// The game screen's pause and back buttons. They have one place for the window's shape, the same in every level,
/// arcade game and lesson, and one share of its width for every resolution of that shape.
class TopButtons {
public:
    /// What the buttons must keep clear of, in every level.
    struct Room {
        /// The cells that blocks can take.
        Rect board;
        Rect scorePlate;
        /// The score's digits, which stay in view.
        Rect scoreText;
        /// The plates and the widest row of goals that the top bar can hold.
        std::vector<Rect> taken;
    };

    TopButtons(Node& screen, MenuItem::Callback pause, MenuItem::Callback back);

    /// What the board must give up for them.
    struct BoardRoom {
        /// Where they stand over the board: the height that its top must keep below for them to be clear of it.
        std::optional<float> topAtMost;
    };

    /// Sizes and places both for the screen's shape.
    BoardRoom Place(const Room& room);
    MenuItem* PauseButton() const { return m_pause; }
    MenuItem* BackButton() const { return m_back; }
    /// Where they stand, for the pause screen to put its own there.
    const CornerButtons& GetPlaces() const { return m_places; }
    /// Whether the pause button stands over the board's columns, above it.
    bool StandsOverBoard(const Rect& board) const;

private:
    MenuItem* m_pause;
    MenuItem* m_back;
    CornerButtons m_places{};
};

}  // namespace crumb
