/*
 * Turns a player's intentions into touches, keys and waits on a Harness. The options builders
 * write a saved game into the store before the first launch. From there control runs from screen
 * to screen: the menu, the map, a level's prompt and then play, with waits that throw when a
 * screen or text does not come. Scenes and controllers are looked up afresh through global
 * accessors, so a Player holds nothing but the harness and goes on working after a restart.
 */
#include "support/Player.h"

#include <algorithm>
#include <stdexcept>

#include "board/ModelAccessor.h"
#include "economy/StoreOffers.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "front/LevelLaunch.h"
#include "front/LevelSelectionScreenViewController.h"
#include "front/MainMenu.h"
#include "overlays/MenuPrompt.h"
#include "play/TutorialManager.h"

namespace crumb {
namespace {

/// Long enough for buttons to grow and for the map's cursor to arrive.
constexpr float kSettleSeconds = 0.6f;
// Levels that must be won for helpers 1 to 4, in order: 17 levels won unlock helpers 1 and 2. A
// further helper needs an entry here, since the loop up to kHelperCount indexes this array.
constexpr int kHelperMilestones[] = {8, 17, 27, 36};

void Write(const SavedGame& saved, SettingsStore& store) {
    store.SetBool(keys::kPrivacyConsentOn, true);
    store.SetBool(keys::kGdprAcknowledged, true);
    store.SetInt(keys::kLastLaunchEpochTime, 1'600'000'000);
    store.SetInt(keys::kMusicVolume, 25);
    store.SetInt(keys::kSoundVolume, 100);
    store.SetInt(keys::kLives, saved.lives);
    store.SetInt(keys::kCoins, saved.coins);
    store.SetInt(keys::kLastLevelSelected, saved.levelsWon);

    for (int level = 1; level <= saved.levelsWon; ++level) {
        store.SetInt(keys::LevelPercentage(level), saved.percentage);
    }
    for (int level = 1; level <= kLevelsPerZone && saved.lessonsDone; ++level) {
        store.SetBool(keys::LevelTutorialCompleted(level), true);
    }
    // The starter slots follow from the level results at the launch.
    for (int helper = 1; helper <= kHelperCount; ++helper) {
        store.SetBool(keys::HelperUnlocked(helper), saved.levelsWon >= kHelperMilestones[helper - 1]);
    }
    // Last, so that it can overwrite anything set above.
    if (saved.more) {
        saved.more(store);
    }
}

/// Parents before their children, whether shown or not.
void Collect(const Node& parent, const std::function<bool(Node&)>& test, std::vector<Node*>& found) {
    // The parent itself is not tested, and a match is searched for further matches inside it. The
    // fixed order gives the index in FindInScene its meaning.
    for (const Ref<Node>& child : parent.GetChildren()) {
        if (test(*child)) {
            found.push_back(child.get());
        }
        Collect(*child, test, found);
    }
}

Node& FindInScene(const std::function<bool(Node&)>& test, std::size_t index, const std::string& what) {
    std::vector<Node*> found;
    Collect(*Stage().GetRunningScene(), test, found);
    if (index >= found.size()) {
        throw std::runtime_error("this screen has no " + what);
    }
    return *found[index];
}

/// The title of the level's end: a player's win, or the end of the game.
bool ShowsTheEnd(const Harness& game) {
    const std::string win = TextOf("GameWinText");
    return std::ranges::any_of(game.AllOnScreen<Label>(), [&win](const Label* label) {
        return label->GetText().ends_with(win) || label->GetText() == "GAME OVER";
    });
}

Node& LevelButton(int level) {
    // Searches the whole scene by tag, so it also finds a button that is scrolled out of view.
    return FindInScene([level](Node& node) { return node.GetTag() == MenuPrompt::kLevelTagBase + level; }, 0,
                       "button for level " + std::to_string(level));
}

}  // namespace

HarnessOptions OnPhone(const std::optional<SavedGame>& saved) {
    HarnessOptions options{.firstScene = MainMenu::CreateScene};
    if (saved) {
        // Captures a copy, since the options outlive this call's argument.
        options.prepareStore = [saved](SettingsStore& store) { Write(*saved, store); };
    }
    return options;
}

HarnessOptions OnComputer(const std::optional<SavedGame>& saved) {
    HarnessOptions options = OnPhone(saved);
    options.window = {1280, 720};
    options.build.computer = true;
    return options;
}

void Player::GoToMenu() {
    if (LevelSelectionScreenViewController::IsRunningScene()) {
        m_game.TapPicture("BackBttn.png");
    }
    if (Sees("ImportantText")) {
        Press("YesText");
    }
    WaitUntil([this] { return MainMenu::IsRunningScene() && !m_game.FindPicture("zoLogoMainMenu.png"); },
              "the main menu");
    m_game.Seconds(kSettleSeconds);
    // No play button after the menu has settled means that something else is open, which its X
    // closes.
    if (!Sees("PlayButtonText")) {
        m_game.TapPicture("XButtonNormal.png");
    }
}

void Player::GoToMap(int players) {
    if (!LevelSelectionScreenViewController::IsRunningScene()) {
        GoToMenu();
        Press("PlayButtonText");
        // Only the computer variant asks for the number of players; on a phone the argument
        // changes nothing.
        if (ZoUtils::IsComputer()) {
            TapRow("1p", std::to_string(players) + "p");
            Press("MenuPromptStartText");
        }
    }
    WaitUntil(LevelSelectionScreenViewController::IsRunningScene, "the map");
    m_game.Seconds(kSettleSeconds);
}

Node& Player::ScrollTo(int level) {
    GoToMap();
    Node& button = LevelButton(level);
    const Rect& screen = VisibleArea();
    const float reach = screen.size.y / 4;

    for (int moves = 0; moves < kLevelCount; ++moves) {
        // Positive when the button is above the centre. On a screen 960 high a drag covers at most
        // 480 and none is made within 120, so a button 700 above gets a drag of 480 down first.
        const float above = button.GetScreenBox().Center().y - screen.Center().y;
        if (ZoUtils::IsComputer()) {
            if (std::abs(above) < screen.size.y / 2) {
                break;
            }
            m_game.Stroke(above > 0 ? Key::Up : Key::Down);
        } else {
            const float before = button.GetScreenBox().Bottom();
            if (std::abs(above) > reach / 2) {
                m_game.Drag(screen.Center(), {0, -std::clamp(above, -2 * reach, 2 * reach)}, /*steps=*/2);
            }
            // No movement means that the button was near enough or that the map has reached its
            // end; either way more drags would not help.
            if (button.GetScreenBox().Bottom() == before) {
                break;
            }
        }
    }
    return button;
}

void Player::TapLevel(int level) {
    m_game.Tap(ScrollTo(level));
}

void Player::StartLevel(int level, const LevelStart& start) {
    GoToMap(start.players);
    TapLevel(level);
    if (!Sees("MenuPromptStartLevelText")) {
        throw std::runtime_error("level " + std::to_string(level) + " does not open");
    }
    if (start.starter != 0) {
        m_game.TapPicture(StarterIcon(start.starter));
    }

    // Has to be listening before the start is pressed, and stops when this method returns. For
    // levels started later the caller keeps a subscription of its own.
    const auto swap = start.board.empty() ? nullptr : SwapInBoard(start.board);
    Press("MenuPromptStartText");
    if (start.waitOutIntro) {
        WaitOutIntro();
    }
}

EventDispatcher::Subscription Player::SwapInBoard(const LevelTextFile& board) {
    // The map announces its choice after it has handed over the file and before that is read.
    return Engine::Get().GetEvents().Listen(events::kLevelSelected, [board](const std::string&) {
        for (GameModel* model : ModelsInPlay()) {
            model->SetCurrentLevelTextFile(board);
        }
    });
}

void Player::StartArcade(const ArcadeStart& start) {
    GoToMenu();
    Press("ArcadeButtonText");
    if (start.classic) {
        Press("NormalText");
    }
    if (ZoUtils::IsComputer()) {
        TapRow("1p", std::to_string(start.players) + "p");
    }
    // The row may open at any level, so it is found by its prefix: from "lvl 3" two taps reach
    // "lvl 5" if the choices go up by one.
    const auto labels = m_game.AllOnScreen<Label>();
    const auto level = std::ranges::find_if(labels, [](Label* label) { return label->GetText().starts_with("lvl "); });
    TapRow((*level)->GetText(), "lvl " + std::to_string(start.level));

    Press("MenuPromptStartText");
    if (start.waitOutIntro) {
        WaitOutIntro();
    }
}

/// Taps a button that steps through its choices until it shows the wanted one.
void Player::TapRow(const std::string& text, const std::string& untilText) {
    constexpr int kMostChoices = 20;
    const Label* label = m_game.FindText(text);
    // The same label is read again after each tap, so it must change its text in place. A row that
    // already shows the choice gets no tap, and 20 taps without it end in the exception.
    for (int taps = 0; label && label->GetText() != untilText && taps < kMostChoices; ++taps) {
        m_game.Tap(*label);
    }
    if (!m_game.FindText(untilText)) {
        throw std::runtime_error("the menu does not offer " + untilText);
    }
}

void Player::Press(const std::string& textKey) {
    const std::string text = TextOf(textKey);
    WaitUntil([&] { return m_game.FindText(text) != nullptr; }, "the text " + text);
    m_game.TapText(text);
}

bool Player::Sees(const std::string& textKey) const {
    return m_game.FindText(TextOf(textKey)) != nullptr;
}

void Player::WaitOutIntro() {
    const QuadsController& controller = Controller();
    // A lesson can hold the board still, so play counts as begun either when the controller ticks
    // or when its tutorial has been set up.
    WaitUntil(
        [&controller] {
            return controller.IsVisible() &&
                   (controller.IsTicking() || controller.GetTutorialManager()->GetInitialized());
        },
        "the end of the intro");
}

QuadsController& Player::Controller(int player) {
    const auto isController = [](Node& node) { return dynamic_cast<QuadsController*>(&node) != nullptr; };
    return static_cast<QuadsController&>(FindInScene(isController, player - 1, "such player"));
}

GameModel& Player::Model(int player) {
    return *ModelAccessor::GetInstance()->GetGameModel(player);
}

void Player::Drop(QuadColors first, QuadColors second, int column) {
    const QuadsController& controller = Controller();
    WaitUntil([&] { return controller.IsPairInPlay() && controller.IsPairVisible(); }, "the next pair");
    controller.GetUserControlledQuads()[0]->SetQuadColor(first);
    controller.GetUserControlledQuads()[1]->SetQuadColor(second);

    const auto leftColumn = [&controller] {
        const PairPlacement pair = controller.GetPairPlacement();
        return std::min(pair[0].column, pair[1].column);
    };
    // Reads the column again after each stroke: from columns 4 and 5 to column 2 takes two strokes
    // of A. A pair that is blocked stops after kColumnCount strokes and drops where it stands,
    // without an exception.
    for (int moves = 0; moves < kColumnCount && leftColumn() != column; ++moves) {
        m_game.Stroke(leftColumn() < column ? Key::D : Key::A);
    }
    m_game.KeyDown(Key::S);
    // With two players the other board may end the level first, and that holds this pair where it is. A pair that
    // stops for any other reason has to land all the same. The screen is read only once the board stands still, so
    // that a frame of falling costs what the game costs.
    WaitUntil([&] { return !controller.IsPairInPlay() || (!controller.IsTicking() && ShowsTheEnd(m_game)); },
              "the landing");
    // Released so that the next pair does not start with the drop key held.
    m_game.KeyUp(Key::S);
}

void Player::WaitUntil(const std::function<bool()>& condition, const std::string& what, float seconds) {
    if (!m_game.RunUntil(condition, seconds)) {
        throw std::runtime_error("waited in vain for " + what);
    }
}

}  // namespace crumb
