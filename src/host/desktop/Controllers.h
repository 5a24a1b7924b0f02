#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <set>
#include <string_view>

#include "host/common/SdlSubsystem.h"

namespace crumb {

/// Turns game controllers into the two players' queued commands. A pad takes the first free seat, and keeps it until
/// it is unplugged.
class Controllers {
public:
    Controllers();

    void Handle(const SDL_Event& event);

private:
    /// One player's pad, and what is held on it.
    class Seat {
    public:
        explicit Seat(int player) : m_player(player) {}

        bool IsFree() const { return !m_pad; }
        bool Has(SDL_JoystickID pad) const;
        void Take(int deviceIndex) { m_pad.reset(SDL_GameControllerOpen(deviceIndex)); }
        /// Releases whatever the pad holds.
        void Leave();

        void SetButton(int button, bool down);
        void MoveStick(int axis, int position);

    private:
        void Queue(std::string_view name, std::string_view value) const;

        int m_player;
        std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> m_pad{nullptr, SDL_GameControllerClose};
        std::set<int> m_buttonsDown;
        std::array<int, 2> m_stickDirections{};  ///< -1, 0 or 1 on each axis
    };

    Seat* SeatOf(SDL_JoystickID pad);
    void FillFreeSeats();

    SdlSubsystem m_subsystem{SDL_INIT_GAMECONTROLLER};
    std::array<Seat, 2> m_seats{Seat(1), Seat(2)};
};

}  // namespace crumb
