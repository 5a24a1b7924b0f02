/*
 * Seats up to two game controllers and turns their buttons and left sticks into text commands for
 * the seat's player. Handle finds the seat by the pad's instance id, and the seat queues a command
 * only when a button or a stick direction changes. The seat's record of what is held is therefore
 * what pairs each press with its release, also when a pad is pulled out.
 */
#include "host/desktop/Controllers.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/InputCommand.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

struct ButtonWord {
    int button;
    commands::Text word;
};
constexpr std::array<ButtonWord, 7> kButtonWords{{
    {SDL_CONTROLLER_BUTTON_A, commands::kRotate},
    {SDL_CONTROLLER_BUTTON_B, commands::kBack},
    {SDL_CONTROLLER_BUTTON_START, commands::kStart},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, commands::kUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, commands::kDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, commands::kLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, commands::kRight},
}};

struct AxisCommands {
    commands::Text negative;
    commands::Text positive;
    commands::Text centred;
};
/// By SDL's number of the axis.
constexpr std::array<AxisCommands, 2> kLeftStick{{
    {commands::kAxesLeft, commands::kAxesRight, commands::kAxesHorizontal},
    {commands::kAxesUp, commands::kAxesDown, commands::kAxesVertical},
}};
// Axis numbers index both kLeftStick and a seat's directions, so the two have to be 0 and 1 in
// this order.
static_assert(SDL_CONTROLLER_AXIS_LEFTX == 0 && SDL_CONTROLLER_AXIS_LEFTY == 1);

// The gap between the two keeps a stick that trembles at the edge of the dead zone from repeating its command.
constexpr int kPushedBeyond = SDL_JOYSTICK_AXIS_MAX * 55 / 100;
constexpr int kCentredWithin = SDL_JOYSTICK_AXIS_MAX * 35 / 100;

}  // namespace

bool Controllers::Seat::Has(SDL_JoystickID pad) const {
    return m_pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m_pad.get())) == pad;
}

// Goes through the ordinary release paths, so only what is held queues a command, and the player
// is not left with a key stuck down. Dropping the pad then makes the seat free.
void Controllers::Seat::Leave() {
    for (const ButtonWord& entry : kButtonWords) {
        SetButton(entry.button, /*down=*/false);
    }
    MoveStick(SDL_CONTROLLER_AXIS_LEFTX, 0);
    MoveStick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    m_pad.reset();
}

void Controllers::Seat::SetButton(int button, bool down) {
    const auto entry = std::ranges::find(kButtonWords, button, &ButtonWord::button);
    // A repeated press or a release without a press changes nothing in the set and is dropped.
    // Buttons without a word are tracked too, but queue nothing.
    const bool changed = down ? m_buttonsDown.insert(button).second : m_buttonsDown.erase(button) != 0;
    if (changed && entry != kButtonWords.end()) {
        Queue(down ? commands::kButtonPressed : commands::kButtonReleased, entry->word);
    }
}

void Controllers::Seat::MoveStick(int axis, int position) {
    // The right stick and the triggers have higher axis numbers and are ignored.
    if (axis >= std::ssize(kLeftStick)) {
        return;
    }
    const AxisCommands& names = kLeftStick.at(axis);
    int& direction = m_stickDirections.at(axis);
    // Multiplying by the direction measures the push along the side already reported. After a push
    // to the right, 15000 lies between 11468 and 18021 and changes nothing, while 11000 releases.
    // A jump straight to -20000 releases here and then presses left below, both in one event.
    if (direction != 0 && position * direction < kCentredWithin) {
        direction = 0;
        Queue(names.centred, commands::kReleased);
    }
    if (direction == 0 && std::abs(position) > kPushedBeyond) {
        direction = position < 0 ? -1 : 1;
        Queue(position < 0 ? names.negative : names.positive, commands::kPressed);
    }
}

void Controllers::Seat::Queue(std::string_view name, std::string_view value) const {
    ZoUtils::QueueInput(m_player, InputCommand{std::string(name), std::string(value)}.ToText());
}

Controllers::Controllers() {
    FillFreeSeats();
}

void Controllers::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For this event SDL gives a device index, not an instance id, so the devices are
            // scanned afresh instead of looking up a seat.
            FillFreeSeats();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (Seat* seat = SeatOf(event.cdevice.which)) {
                seat->Leave();
                // A pad that found both seats taken can move up now.
                FillFreeSeats();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (Seat* seat = SeatOf(event.cbutton.which)) {
                seat->SetButton(event.cbutton.button, event.cbutton.state == SDL_PRESSED);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (Seat* seat = SeatOf(event.caxis.which)) {
                seat->MoveStick(event.caxis.axis, event.caxis.value);
            }
            break;
        default:
            break;
    }
}

Controllers::Seat* Controllers::SeatOf(SDL_JoystickID pad) {
    const auto seat = std::ranges::find_if(m_seats, [pad](const Seat& each) { return each.Has(pad); });
    return seat != m_seats.end() ? &*seat : nullptr;
}

void Controllers::FillFreeSeats() {
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        const auto seat = std::ranges::find_if(m_seats, &Seat::IsFree);
        // SDL also announces pads that were there at the start, which the constructor may have
        // seated already; the last check keeps one pad from taking both seats.
        if (seat != m_seats.end() && SDL_IsGameController(device) && !SeatOf(SDL_JoystickGetDeviceInstanceID(device))) {
            seat->Take(device);
        }
    }
}

}  // namespace crumb
