#pragma once

#include <array>
#include <functional>

#include "economy/HelperKind.h"
#include "foundation/Widgets.h"

namespace crumb {

/// The four helper buttons along the bottom of the screen, each with its stock on a badge.
class HelperBar {
public:
    HelperBar(Node& screen, std::function<void(HelperKind)> onPressed);

    /// Gives the helpers that have been unlocked their icons, and stops the pulse.
    void SetUpForLevel();
    void SetVisible(bool visible) { m_bar->SetVisible(visible); }
    bool IsVisible() const { return m_bar->IsVisible(); }
    /// Reads the stocks from the store; an empty one shows a plus.
    void ShowStocks();
    /// One frame of the pulse that offers the unlocked helpers to a player who is short of moves.
    void Pulse();
    Vec2 GetButtonPosition(HelperKind kind) const {
        return m_bar->GetPosition() + m_helpers[kind].button->GetPosition();
    }
    /// Lowers the bar until its buttons are below `y`, as far as its badges stay on the screen.
    void KeepBelow(float y);

    /// Behind a panel the bar is dimmed with the board, whether or not a lesson has lifted it above the dimmer.
    void SetDimmed(bool dimmed);
    void SetLifted(bool lifted);

private:
    struct Helper {
        Menu* menu;
        PictureItem* button;
        Label* countLabel;
        Label* plusLabel;
    };

    void AddHelper(HelperKind kind);
    void HelperButtonPressed(const MenuItem& button) const;
    void UpdateZ();

    std::function<void(HelperKind)> m_onPressed;
    Node* m_bar;
    std::array<Helper, kHelperCount> m_helpers{};
    bool m_helperPulseGrowing = true;
    bool m_dimmed = false;
    bool m_lifted = false;
};

}  // namespace crumb
