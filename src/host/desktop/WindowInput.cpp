/*
 * Turns SDL's window events into calls on the InputRouter. Keys go through a table from scancodes
 * to the game's keys. Mouse and fingers end in the same touch function, once their positions are
 * converted to design points; the mouse has an id of its own, so it can be told from the fingers.
 */
#include "host/desktop/WindowInput.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/Engine.h"

namespace crumb {
namespace {

/// Fingers are numbered from 0 up.
constexpr int kMouseTouch = -1;

struct KeyPlace {
    SDL_Scancode scancode;
    Key key;
};
// Two scancodes may share one key, as Escape and AC_BACK do, but a scancode should stand here
// once: the search stops at its first entry.
constexpr auto kKeyPlaces = std::to_array<KeyPlace>({
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    {SDL_SCANCODE_ESCAPE, Key::Back},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
});

void ForwardKey(const SDL_KeyboardEvent& event, InputRouter& input) {
    const auto place = std::ranges::find(kKeyPlaces, event.keysym.scancode, &KeyPlace::scancode);
    // Repeats are dropped, so a key held down gives one press and, later, one release.
    if (place == kKeyPlaces.end() || event.repeat) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        input.KeyPressed(place->key);
    } else {
        input.KeyReleased(place->key);
    }
}

void ForwardTouch(Uint32 type, int id, Vec2 location, InputRouter& input) {
    // Moves and ends pass wherever they are. A drag that starts in the picture and is let go over
    // a bar must still end, or the router would be left with an open touch.
    if (type == SDL_MOUSEMOTION || type == SDL_FINGERMOTION) {
        input.TouchMoved(id, location);
    } else if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) {
        input.TouchEnded(id, location);
    } else if (VisibleArea().Contains(location)) {  // the bars around the picture hide things that are off screen
        input.TouchBegan(id, location);
    }
}

}  // namespace

void ForwardInput(const SDL_Event& event, GlGraphics& graphics, InputRouter& input) {
    const auto forwardMouse = [&](const auto& mouse) {
        // SDL repeats the first finger as a mouse.
        if (mouse.which != SDL_TOUCH_MOUSEID) {
            // Mouse positions come in window coordinates and are made fractions first; SDL already
            // gives finger positions as fractions from 0 to 1.
            const Vec2 fractions = graphics.GetWindow().ToFractions({mouse.x, mouse.y});
            ForwardTouch(event.type, kMouseTouch, graphics.ToDesignPoint(fractions), input);
        }
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ForwardKey(event.key, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                forwardMouse(event.button);
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion is passed on with no button held too, so a move can arrive for a touch that
            // never began.
            forwardMouse(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result fits an int
            // and is never negative, which keeps it apart from the mouse's -1: 0x100000002 becomes
            // 2.
            ForwardTouch(event.type, static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max()),
                         graphics.ToDesignPoint({event.tfinger.x, event.tfinger.y}), input);
            break;
        default:
            break;
    }
}

}  // namespace crumb
