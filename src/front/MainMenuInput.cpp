/*
 * Turns key events and queued commands into moves of the menu's focus, presses of its buttons and
 * nudges of its arrows. Both sources meet in HandleInputEvent as a name and a value, which pick
 * one handler. The handlers work on m_focusedButton and m_rows, which the layout code fills.
 * Bobbing and nudging move the same arrows, so they share each arrow's nudged flag.
 */
#include <algorithm>
#include <map>

#include "foundation/InputCommand.h"
#include "front/MainMenu.h"

namespace crumb {
namespace {

constexpr float kNudgeDistance = 10;
constexpr float kNudgeSeconds = 0.05f;
constexpr int kBobFrames = 50;
constexpr float kBobStep = 0.1f;

/// Empty for a key that means nothing here.
std::string CommandNameOf(Key key) {
    static const std::map<KeyRole, commands::Text> kNames{
        {KeyRole::Up, commands::kUpKeyboard},       {KeyRole::Down, commands::kDownKeyboard},
        {KeyRole::Left, commands::kLeftKeyboard},   {KeyRole::Right, commands::kRightKeyboard},
        {KeyRole::Enter, commands::kEnterKeyboard}, {KeyRole::Back, commands::kBackKeyboard},
    };
    const auto found = kNames.find(RoleOf(key));
    return found == kNames.end() ? "" : std::string(found->second);
}

}  // namespace

void MainMenu::OnKeyboardEventPressed(Key key) {
    HandleInputEvent(CommandNameOf(key), std::string(commands::kPressed));
}

void MainMenu::OnKeyboardEventUp(Key key) {
    HandleInputEvent(CommandNameOf(key), std::string(commands::kReleased));
}

void MainMenu::HandleInputEvent2(const std::vector<std::string>& queued) {
    if (IsRunningScene()) {
        ForEachCommand(queued, [this](const auto& name, const auto& value) { HandleInputEvent(name, value); });
    }
}

void MainMenu::HandleInputEvent(const std::string& name, const std::string& value) {
    // Holds input back until ShowMainMenu hides the logo and, in the same call, builds the buttons
    // that the handlers dereference.
    if (m_splashLogo->IsVisible()) {
        return;
    }
    const InputCommand command{name, value};
    // Confirm and back wait for the release, while directions act on the press.
    if (!command.IsPress()) {
        if (command.IsConfirm()) {
            m_focusedButton->Activate();
        } else if (command.IsBack()) {
            GoBack();
        }
    } else if (command.IsUp()) {
        MoveFocus(-1);
    } else if (command.IsDown()) {
        MoveFocus(1);
    } else if (command.IsRight()) {
        PressArrow(&Row::right);
    } else if (command.IsLeft()) {
        PressArrow(&Row::left);
    }
}

void MainMenu::GoBack() {
    if (m_state == State::Main) {
        EnterState(State::QuitQuestion);
    } else {
        ResetMainMenu(nullptr);
    }
}

void MainMenu::MoveFocus(int step) {
    std::vector<PictureItem*> column;
    for (const Row& row : m_rows) {
        column.push_back(row.button);
    }
    column.push_back(m_closeButton);
    std::erase_if(column, [](const PictureItem* button) { return !button->IsVisible(); });

    // The index is signed, so both ends can be tested: with three visible buttons, a step down
    // from the last gives 3 and a step up from the first gives -1, and the focus stays.
    const auto next = std::ranges::find(column, m_focusedButton) - column.begin() + step;
    if (next >= 0 && next < std::ssize(column)) {
        Focus(column[next]);
    }
}

void MainMenu::PressArrow(Arrow Row::*side) {
    for (Row& row : m_rows) {
        Arrow& arrow = row.*side;
        if (row.button != m_focusedButton || !arrow.button || !arrow.button->IsVisible()) {
            continue;
        }
        // A second press before the arrow is back must not push it again: the flag lets only one
        // return of 10 through, so the arrow would stay 10 too far out. The button is activated
        // either way.
        if (!arrow.nudged) {
            arrow.nudged = true;
            arrow.button->MoveBy({arrow.outward * kNudgeDistance, 0});
            ScheduleOnce(arrow.reposition, kNudgeSeconds);
        }
        arrow.button->Activate();
    }
}

/// None until the menu is shown.
std::vector<MainMenu::Arrow*> MainMenu::GetArrows() {
    std::vector<Arrow*> arrows;
    for (Row& row : m_rows) {
        if (row.right.button) {
            arrows.insert(arrows.end(), {&row.right, &row.left});
        }
    }
    return arrows;
}

void MainMenu::RepositionArrow(Arrow& arrow) {
    // BobArrows may have put the arrow home already, and moving it back again would leave it too
    // far inward.
    if (arrow.nudged) {
        arrow.nudged = false;
        arrow.button->MoveBy({-arrow.outward * kNudgeDistance, 0});
    }
}

/// The counter runs up while the arrows close in on the buttons, and down from -1 while they draw back.
void MainMenu::BobArrows() {
    const std::vector<Arrow*> arrows = GetArrows();
    if (arrows.empty()) {
        return;
    }
    if (m_arrowBobCounter >= kBobFrames) {
        m_arrowBobCounter = -1;
    } else if (m_arrowBobCounter < -kBobFrames) {
        // Closing in takes 49 moves (counter 1 to 50) and drawing back 50 (-1 to -51), so a cycle
        // ends 0.1 too far out. Setting X directly removes that and any rounding error, and ends a
        // pending nudge.
        m_arrowBobCounter = 1;
        for (Arrow* arrow : arrows) {
            arrow->button->SetX(arrow->outward > 0 ? m_arrowRightBaseX : m_arrowLeftBaseX);
            arrow->nudged = false;
        }
    } else {
        const bool closingIn = m_arrowBobCounter > 0;
        m_arrowBobCounter += closingIn ? 1 : -1;
        for (const Arrow* arrow : arrows) {
            arrow->button->MoveBy({arrow->outward * (closingIn ? -kBobStep : kBobStep), 0});
        }
    }
}

}  // namespace crumb
