#pragma once

#include "game_screen/MessagePanel.h"
#include "game_screen/ObjectivePanel.h"
#include "game_screen/PlayerHud.h"

namespace crumb {

/// Opens a level: player 1's objectives pulse on the message panel, and then fly with the moves to the top bar.
class ObjectiveIntro {
public:
    ObjectiveIntro(MessagePanel& panel, ObjectivePanel& objectives, PlayerHud& hud)
        : m_panel(panel), m_objectives(objectives), m_hud(hud) {}

    void Start(GameMode mode);
    /// Cuts the pulse short. At any other time it does nothing.
    void EndShowingObjectiveAtTheStart();
    /// One frame; true on the one with which the intro ends.
    bool Advance();

private:
    enum class Phase { Idle, Pulse, Flight };

    void Pulse();
    bool Fly();
    void SetScale(float scale);

    MessagePanel& m_panel;
    ObjectivePanel& m_objectives;
    PlayerHud& m_hud;
    Phase m_phase = Phase::Idle;
    int m_introFrame = 0;
    int m_introPulses = 0;
};

}  // namespace crumb
