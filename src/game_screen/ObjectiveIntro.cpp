/*
 * Runs the intro as a small state machine that is driven by one Advance per frame: Idle, Pulse,
 * Flight and Idle again. Start gathers the pieces on the message panel, Pulse scales them, and Fly
 * fades the panel while the pieces travel to the top bar.
 */
#include "game_screen/ObjectiveIntro.h"

#include <cstdlib>

namespace crumb {
namespace {

constexpr int kPulseCount = 4;
constexpr int kLargestFrame = 24;
constexpr int kLastFrame = 50;
constexpr float kScalePerFrame = 0.01f;
constexpr float kMovesPointsPerFrame = 8;

}  // namespace

void ObjectiveIntro::Start(GameMode mode) {
    m_phase = Phase::Pulse;
    m_introFrame = 0;
    m_introPulses = 0;
    m_panel.ShowIntro(mode);
    m_objectives.GatherAt(m_panel.GetCenter());
    m_hud.GetMovesLabel()->SetPosition(m_panel.GetMovesPlace());
}

void ObjectiveIntro::EndShowingObjectiveAtTheStart() {
    if (m_phase == Phase::Pulse) {
        // The cut may come in mid-pulse, and the flight does not touch the scale.
        SetScale(1);
        m_phase = Phase::Flight;
    }
}

bool ObjectiveIntro::Advance() {
    if (m_phase == Phase::Pulse) {
        Pulse();
    }
    // Tested afresh after the pulse, so the flight begins in the same frame in which the last
    // pulse ends.
    if (m_phase != Phase::Flight || !Fly()) {
        return false;
    }
    m_phase = Phase::Idle;
    m_panel.HideIntro();
    return true;
}

void ObjectiveIntro::Pulse() {
    if (++m_introFrame <= kLastFrame) {
        // Frame 1 gives 1.01, frame 24 the peak of 1.24, frame 48 is back at 1, and frame 50 dips
        // to 0.98 before the reset.
        SetScale(1 + kScalePerFrame * static_cast<float>(kLargestFrame - std::abs(m_introFrame - kLargestFrame)));
        return;
    }
    m_introFrame = 0;
    SetScale(1);
    if (++m_introPulses == kPulseCount) {
        m_phase = Phase::Flight;
    }
}

bool ObjectiveIntro::Fly() {
    m_panel.FadeIntro();
    Label* moves = m_hud.GetMovesLabel();
    moves->SetPosition(StepToward(moves->GetPosition(), m_hud.GetMovesPlace(), kMovesPointsPerFrame));
    // FlyHome stands first because it moves the objectives; behind the comparison it would wait
    // until the moves had arrived.
    return m_objectives.FlyHome() && moves->GetPosition() == m_hud.GetMovesPlace();
}

void ObjectiveIntro::SetScale(float scale) {
    m_panel.SetHeadingScale(scale);
    m_objectives.SetScale(scale);
}

}  // namespace crumb
