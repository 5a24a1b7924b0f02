/*
 * Turns draws from m_chance into input for the running game, from taps, drags and keys to pad
 * commands, clock jumps and restarts. The Choose methods pick a target and note it in the trail,
 * which must hold an entry to append to before a move starts. Moves then act through the harness,
 * or straight on the input router where a finger or key stays down or several inputs meet in one
 * frame. A seed repeats a game only while the draws keep their number and order.
 */
#include "economy/AdPlacements.h"
#include "engine/widgets/MenuItem.h"
#include "foundation/InputCommand.h"
#include "game_screen/GameViewController.h"
#include "monkey/Monkey.h"
#include "monkey/Sights.h"

namespace crumb::monkey {
namespace {

/// The harness has a finger of its own, below these.
constexpr int kSecondFinger = 11;
constexpr int kThirdFinger = 12;

constexpr std::int64_t kLeaps[] = {1, 4, 60, 1'200, 7'200, 90'000, 40'000'000};

InputRouter& Input() {
    return Engine::Get().GetInput();
}

}  // namespace

Vec2 Monkey::ChooseButton() {
    std::vector<MenuItem*> buttons = m_game->AllOnScreen<MenuItem>();
    if (buttons.empty()) {
        return ChoosePoint();
    }
    // Those in front are the likelier to answer.
    const int last = static_cast<int>(buttons.size()) - 1;
    // With 12 buttons, last is 11: half the time the draw is from 7 to 11, otherwise from 0 to 11.
    // With five or fewer, max gives 0 and both ranges are the same.
    const MenuItem* button = buttons[m_chance.Between(m_chance.OneIn(2) ? std::max(last - 4, 0) : 0, last)];
    const auto* picture = dynamic_cast<const PictureItem*>(button);
    Note(picture ? picture->GetPictureName() : "text");
    return button->GetScreenBox().Center();
}

Vec2 Monkey::ChoosePoint() {
    // Braces evaluate from left to right, so the two draws have a fixed order, which arguments of
    // a function call would not have.
    const Vec2 point = VisibleArea().origin + VisibleArea().size * Vec2{m_chance.Fraction(), m_chance.Fraction()};
    Note(std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y)));
    return point;
}

Key Monkey::ChooseKey() {
    const auto any = static_cast<Key>(m_chance.Between(1, static_cast<int>(Key::RightCtrl)));
    // Repetition sets the weights: four places in six go to an arbitrary key, which may itself be
    // Enter or Back.
    const Key key = m_chance.Among({any, any, any, any, Key::Enter, Key::Back});
    Note(key == Key::Enter ? "enter" : key == Key::Back ? "back" : std::to_string(static_cast<int>(key)));
    return key;
}

void Monkey::TapButton() {
    const Vec2 point = ChooseButton();
    // The point is chosen once, so a second tap lands on the same spot even if the first has
    // changed the screen.
    for (int taps = m_chance.OneIn(8) ? 2 : 1; taps > 0; --taps) {
        m_game->Tap(point);
    }
}

/// Stay, Retry or Continue.
void Monkey::TapGreenButton() {
    // The first of these texts found on screen ends the search; with none there, nothing is
    // tapped.
    for (const char* key : {"GameStayButtonText", "GameContinueText", "GameRetryText"}) {
        if (const Label* label = m_game->FindText(TextOf(key))) {
            m_game->Tap(*label);
            return;
        }
    }
}

/// Its button, the offer if that opens the store, and mostly a cell.
void Monkey::UseHelper() {
    const Node* button = m_game->FindPicture(m_chance.Among(kHelpers).icon);
    if (!button || !GameViewController::IsRunningScene()) {
        return;
    }
    m_game->Tap(*button);
    if (IsStoreOpen() && !m_chance.OneIn(3)) {
        m_game->Stroke(Key::Enter);
    }
    m_game->Frames(m_chance.Between(0, 40));
    if (!m_chance.OneIn(4)) {
        const Quad* cell = Player::Model().GetQuad(m_chance.Between(1, 4), m_chance.Between(1, kColumnCount - 2));
        m_game->Tap(*cell->GetSprite());
    }
}

void Monkey::TapAnywhere() {
    m_game->Tap(ChoosePoint());
}

void Monkey::Drag() {
    const Vec2 from = m_chance.OneIn(4) ? ChooseButton() : ChoosePoint();
    const Vec2 to = ChoosePoint();
    // The second argument is the way to go, not the end point: from 100,50 to 40,80 it is -60,30.
    m_game->Drag(from, to - from, m_chance.Between(1, 8));
}

/// A finger comes down, or one that has been down for some moves slides or lifts.
void Monkey::MoveAFinger() {
    const int id = m_chance.Among({kSecondFinger, kThirdFinger});
    Note(std::to_string(id));
    if (!m_fingers.contains(id)) {
        Note("down");
        // The point is stored as it is sent, so that a later lift can end the touch where the
        // finger last was.
        Input().TouchBegan(id, m_fingers[id] = m_chance.OneIn(3) ? ChoosePoint() : ChooseButton());
    } else if (m_chance.OneIn(4)) {
        Note("slides");
        Input().TouchMoved(id, m_fingers[id] = ChoosePoint());
    } else {
        Note("up");
        // Extracting forgets the finger and yields its last point in one step. It relies on the
        // check above, as an id missing from the map would give an empty node with no point to
        // read.
        Input().TouchEnded(id, m_fingers.extract(id).mapped());
    }
    m_game->Frames(m_chance.Between(0, 1));
}

/// Both act within one frame.
void Monkey::PressTwoButtons() {
    const Vec2 first = ChooseButton();
    const Vec2 second = ChooseButton();
    const Key key = m_chance.OneIn(3) ? ChooseKey() : Key::None;
    // This move uses the same two ids and lifts both itself, so neither may count as held
    // afterwards.
    m_fingers.clear();
    Input().TouchBegan(kSecondFinger, first);
    Input().TouchBegan(kThirdFinger, second);
    Input().KeyPressed(key);
    m_game->Frames();
    Input().TouchEnded(kSecondFinger, first);
    Input().KeyReleased(key);
    Input().TouchEnded(kThirdFinger, second);
    m_game->Frames();
}

void Monkey::StrokeKey() {
    m_game->Stroke(ChooseKey());
}

void Monkey::GoBack() {
    m_game->Stroke(Key::Back);
}

void Monkey::ToggleKey() {
    const Key key = ChooseKey();
    // The router's state decides, so a key that another move left down is released here too.
    if (Input().IsKeyDown(key)) {
        Note("up");
        Input().KeyReleased(key);
    } else {
        Input().KeyPressed(key);
    }
    m_game->Frames(m_chance.Between(0, 1));
}

/// Up to three commands within one frame. The phone has no controllers.
void Monkey::UsePad() {
    using namespace commands;
    if (!ZoUtils::IsComputer()) {
        return;
    }
    for (int count = m_chance.Between(1, 3); count > 0; --count) {
        const int player = m_chance.Among({1, 1, 2});
        const auto queue = [&](Text name, Text value) {
            const std::string command = InputCommand{std::string(name), std::string(value)}.ToText();
            Note(std::to_string(player) + ":" + command);
            ZoUtils::QueueInput(player, command);
        };
        if (m_chance.OneIn(3)) {
            const Text axis = m_chance.Among({kAxesUp, kAxesDown, kAxesLeft, kAxesRight});
            queue(axis, kPressed);
            // Drawn apart from the push, so kAxesLeft may be followed by a release of
            // kAxesVertical. No frame is run between the two.
            queue(m_chance.Among({kAxesHorizontal, kAxesVertical}), kReleased);
            continue;
        }
        const Text button = m_chance.Among({kRotate, kRotate, kRotate, kBack, kStart, kUp, kDown, kLeft, kRight});
        queue(kButtonPressed, button);
        m_game->Frames(m_chance.Between(0, 1));
        if (!m_chance.OneIn(8)) {
            queue(kButtonReleased, button);
        }
    }
    m_game->Frames();
}

/// With both players' keys.
void Monkey::DropPair() {
    for (const Key key : {m_chance.Among({Key::A, Key::D}), m_chance.Among({Key::Left, Key::Right})}) {
        for (int steps = m_chance.Between(0, 4); steps > 0; --steps) {
            m_game->Stroke(key);
        }
    }
    const Key key = m_chance.Among({Key::S, Key::Down});
    m_game->KeyDown(key);
    m_game->Frames(m_chance.Between(5, 50));
    m_game->KeyUp(key);
}

void Monkey::Hesitate() {
    m_game->Frames(m_chance.Between(1, 30));
}

/// Long enough, at times, for a video to pay and for an offer to run out.
void Monkey::Wait() {
    m_game->Frames(m_chance.Between(100, 450));
}

void Monkey::Minimise() {
    m_game->Minimise(m_chance.Among(kLeaps));
}

void Monkey::JumpClock() {
    const std::int64_t leap = m_chance.Among(kLeaps);
    m_game->JumpClock(m_chance.OneIn(2) ? leap : -leap);
}

void Monkey::ToggleAds() {
    const char* placement = m_chance.Among({placements::kBanner, placements::kInterstitial, placements::kReward});
    m_game->GetHost().ads.Withhold(placement, m_chance.OneIn(3));
}

void Monkey::Restart() {
    ++m_tally["restarts"];
    m_game->Restart(m_chance.Among(kLeaps));
    // LetGo also comes here when the game has asked to quit, so the work due after a launch is
    // done here and not by the callers.
    OnLaunch();
}

}  // namespace crumb::monkey
