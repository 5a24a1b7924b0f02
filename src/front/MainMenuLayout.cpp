/*
 * Builds the main menu's pictures, buttons and labels and starts their entrance animations.
 * ShowMainMenu calls the Add methods in turn, and they leave pointers in m_rows and other members
 * that Focus, the key handling and the bobbing arrows use later. Heights come mostly from
 * RowPosition, and a side is a sign, -1 or 1, that mirrors offsets. FinishEntrance cuts the
 * animations short by the time left in m_entranceSecondsLeft.
 */
#include <algorithm>

#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "front/Entrance.h"
#include "front/MainMenu.h"

// Everything is placed from the middle of the screen and from the pictures' sizes, so that one layout serves a tall
// phone, a tablet and the computer's wide window.

namespace crumb {
namespace {

constexpr int kBackgroundZ = 1;
constexpr int kDecorationZ = 2;
constexpr int kSmallButtonZ = 4;
constexpr int kGreenButtonZ = 18;
constexpr int kLabelZ = 19;

constexpr float kIntroSongDelay = 0.25f;
/// How long the logo and the side food take to move to their places; the monster and the chicken take their own time.
constexpr float kDecorationSeconds = 1;
constexpr float kCharacterSeconds[] = {1, 1.5f};
/// The entrance lasts until the slowest of them has arrived.
constexpr float kEntranceSeconds = std::max(kDecorationSeconds, std::ranges::max(kCharacterSeconds));
constexpr float kGreenButtonScale = 1.5f;
constexpr float kSmallButtonScale = 0.75f;
constexpr int kOutline = 3;
constexpr float kLeft = -1;
constexpr float kRight = 1;

// Heights on the screen, in rows of the button column: row 0 is the top button's.
constexpr float kQuitQuestionRow = -0.78f;
constexpr float kSmallButtonsRow = 3.85f;
constexpr float kCharactersRow = 4.4f;
constexpr float kComputerCharactersRow = 3.6f;

// The final size, taken from the texture because a button's own size changes while it pops in.
Vec2 GreenButtonSize() {
    return Engine::Get().GetAssets().GetTexture("GreenButton.png")->size * kGreenButtonScale;
}

Vec2 RowPosition(float row) {
    constexpr float kRowAtScreenCenter = 1.1f;
    const float rowHeight = 1.01f * GreenButtonSize().y;
    // Y grows upward: row 0 lies 1.1 * 1.01 = 1.111 button heights above the center, and row 3
    // lies 1.919 below it. The extra 0.01 keeps neighbours slightly apart.
    return VisibleArea().Center() + Vec2(0, (kRowAtScreenCenter - row) * rowHeight);
}

/// Slides the sprite in from beyond the edge of its side.
void EnterFromSide(Sprite& sprite, float side, float seconds) {
    // The sprite must already have its final place and scale, as both enter the offset. For a
    // screen 1000 wide around 500 and a sprite 200 wide at 900, the right side starts at 1200,
    // which is 300 away.
    const float start = VisibleArea().Center().x + side * (VisibleArea().size.x / 2 + sprite.GetBoundingBox().size.x);
    SlideIn(sprite, {start - sprite.X(), 0}, seconds);
}

}  // namespace

void MainMenu::ShowMainMenu(float) {
    m_splashLogo->SetVisible(false);
    ScheduleOnce(&MainMenu::PlayIntroSong, kIntroSongDelay);

    AddBackground();
    AddSideFood();
    AddCharacters();
    AddTitle();
    AddGreenButtons();
    AddSmallButtons();
    // Reads the positions of the row buttons, so it must follow AddGreenButtons.
    AddArrows();
    AddHand();
    m_entranceSecondsLeft = kEntranceSeconds;
    ResetMainMenu(nullptr);

    if (m_loadArcadeRequested) {
        // Cleared before the launch, so that showing the menu again does not start the arcade mode
        // again.
        m_loadArcadeRequested = false;
        LaunchArcadeMode(nullptr);
    }
}

void MainMenu::AddBackground() {
    Sprite* forest = AddSprite(*this, ForestPicture(), VisibleArea().Center(), kBackgroundZ);
    forest->SetColor({200, 200, 255});
    forest->SetScale(ZoUtils::IsComputer() ? 1.1f : 1);
}

void MainMenu::AddTitle() {
    const Vec2 question = RowPosition(kQuitQuestionRow);
    Sprite* logo = AddSprite(*this, "CQLogo.png", {question.x, (question.y + VisibleArea().Top()) / 2}, kDecorationZ);
    logo->SetScale(0.75f);
    // The logo starts with its lower edge at the top of the screen. The scale must be set first,
    // since it changes the bounding box.
    SlideIn(*logo, {0, VisibleArea().Top() - logo->GetBoundingBox().Bottom()}, kDecorationSeconds);

    m_quitLabel = AddChild(MakeTextLabel("GameExitButtonText", 1.6f, kOutline), kLabelZ);
    m_quitLabel->SetText(m_quitLabel->GetText() + "?");
    m_quitLabel->SetPosition(question);
}

void MainMenu::AddSideFood() {
    struct Place {
        float row;
        float inset;  ///< from the screen's edge, in widths of the picture
        float wideInset;
        float tilt;
    };
    constexpr Place kPlaces[] = {{-0.3f, 0.3f, 3.2f, -14}, {1.15f, 0.15f, 1.6f, 10}, {2.6f, 0.3f, 0.9f, -8}};

    for (const float side : {kLeft, kRight}) {
        for (const Place& place : kPlaces) {
            Sprite* food = AddSprite(*this, "SideFood.png", RowPosition(place.row), kDecorationZ);
            const float inset = ZoUtils::IsComputer() ? place.wideInset : place.inset;
            // With half a screen of 500, a picture 200 wide and an inset of 0.3, the food lies 500
            // - 60 = 440 from the center.
            food->MoveBy({side * (VisibleArea().size.x / 2 - inset * food->Width()), 0});
            food->SetRotation(side * place.tilt);
            food->SetFlippedX(side == kRight);
            EnterFromSide(*food, side, kDecorationSeconds);
        }
    }
}

void MainMenu::AddCharacters() {
    const auto add = [this](const char* picture, float side, float seconds) {
        const bool wide = ZoUtils::IsComputer();
        const Vec2 row = RowPosition(wide ? kComputerCharactersRow : kCharactersRow);
        Sprite* character = AddSprite(*this, picture, row, kDecorationZ);
        character->SetScale(wide ? 1.35f : 1);
        const float besideButtons = GreenButtonSize().x * (wide ? 1.5f : 0.78f);
        const float atEdge = VisibleArea().size.x / 2 - 0.5f * character->Width();
        // The smaller distance wins: where there is no room beside the buttons, the picture stops
        // at the screen's edge.
        character->MoveBy({side * std::min(besideButtons, atEdge), 0});
        EnterFromSide(*character, side, seconds);
    };
    add("MonsterMainMenu.png", kLeft, kCharacterSeconds[0]);
    add("ChickenMainScreen.png", kRight, kCharacterSeconds[1]);
}

void MainMenu::AddGreenButtons() {
    for (int i = 0; i < kRowCount; ++i) {
        Row& row = m_rows[i];
        // The null action gives a callback that does nothing; see CallbackFor.
        row.button = AddButton("GreenButton.png", "GreenButtonPressed.png", nullptr, kGreenButtonZ);
        row.button->SetPosition(RowPosition(static_cast<float>(i)));
        PopIn(*row.button, kGreenButtonScale);

        // All the buttons' texts share one size.
        row.label = AddChild(MakeTextLabel("PlayButtonText", 1.25f, kOutline), kLabelZ);
        row.label->SetPosition(row.button->GetPosition());
        PopIn(*row.label);
    }
}

void MainMenu::AddSmallButtons() {
    const auto add = [this](const char* normal, const char* pressed, ButtonAction action, float column) {
        PictureItem* button = AddButton(normal, pressed, action, kSmallButtonZ);
        // The width is read before PopIn scales the button: pictures 100 wide stand 90 apart and
        // end up 75 wide.
        button->SetPosition(RowPosition(kSmallButtonsRow) + Vec2(column * 0.9f * button->Width(), 0));
        PopIn(*button, kSmallButtonScale);
        return button;
    };
    m_settingsButton = add("Settings.png", "SettingsPressed.png", &MainMenu::Settings, -1);
    m_achievementsButton = add("AchivementsButton.png", "AchivementsButton.png", &MainMenu::Achivments, 0);
    m_rateButton = add("RateButton.png", "RateButton.png", &MainMenu::RateGame, 1);

    m_closeButton = AddButton("XButtonNormal.png", "XButtonPressed.png", &MainMenu::ResetMainMenu, kSmallButtonZ);
    m_closeButton->SetScale(0.5f);
}

void MainMenu::AddArrows() {
    // A scheduled method gets only a float, so each arrow has a method of its own that knows which
    // arrow to move back.
    const auto add = [this](const Row& row, float side, void (MainMenu::*reposition)(float)) {
        PictureItem* arrow = AddButton("arrow.png", "arrow.png", nullptr, kSmallButtonZ);
        arrow->SetPosition(row.button->X() + side * (GreenButtonSize().x / 2 + 0.7f * arrow->Width()), row.button->Y());
        arrow->SetRotation(side == kLeft ? 180 : 0);
        return Arrow{.button = arrow, .outward = side, .reposition = reposition};
    };
    // Row 0 gets no arrows, which is why PressArrow and GetArrows test for a null button.
    m_rows[1].right = add(m_rows[1], kRight, &MainMenu::RepositionArrowR1);
    m_rows[1].left = add(m_rows[1], kLeft, &MainMenu::RepositionArrowL1);
    m_rows[2].right = add(m_rows[2], kRight, &MainMenu::RepositionArrowR2);
    m_rows[2].left = add(m_rows[2], kLeft, &MainMenu::RepositionArrowL2);
    m_rows[3].right = add(m_rows[3], kRight, &MainMenu::RepositionArrowR3);
    m_rows[3].left = add(m_rows[3], kLeft, &MainMenu::RepositionArrowL3);
    // One X per side serves all the rows, because RowPosition gives every row button the same X.
    m_arrowRightBaseX = m_rows.back().right.button->X();
    m_arrowLeftBaseX = m_rows.back().left.button->X();
}

void MainMenu::AddHand() {
    // Off the computer, the hand appears only while the stored last level is 0. Otherwise m_hand
    // is not set here, and Focus moves the focus without it.
    if (!ZoUtils::IsComputer() && Store().GetInt(keys::kLastLevelSelected) != 0) {
        return;
    }
    m_hand = AddChild(Sprite::create("HandPointing.png"));
    m_hand->SetGlobalZ(18);
    m_hand->SetRotation(-25);
    PopIn(*m_hand);
    if (!ZoUtils::IsComputer()) {
        Beckon(*m_hand, Vec2(0.08f, -0.16f) * m_hand->Height(), 0.6f);
    }
}

void MainMenu::FinishEntrance() {
    // Iterates over a copy whose references keep the children alive, in case finishing an action
    // changes the list.
    for (const Ref<Node>& child : std::vector(GetChildren())) {
        child->AdvanceActions(m_entranceSecondsLeft);
    }
    m_entranceSecondsLeft = 0;
}

void MainMenu::Focus(PictureItem* button) {
    m_focusedButton = button;
    if (!m_hand) {
        return;
    }
    // The fingertip rests on the button's lower right, clear of its text. A green button may still be growing.
    const Vec2 size = button == m_closeButton ? button->GetBoundingBox().size : GreenButtonSize();
    // A button of 300 by 100 at (500, 400) puts the fingertip at (608, 404). A hand of 100 by 100
    // then goes to (638, 366), to the right of the fingertip and below it.
    const Vec2 fingertip = button->GetPosition() + size * Vec2(0.36f, 0.04f);
    m_hand->SetPosition(fingertip + m_hand->GetContentSize() * Vec2(0.3f, -0.38f));
}

PictureItem* MainMenu::AddButton(const std::string& normal, const std::string& pressed, ButtonAction action, int z) {
    return AddImageButton(*this, normal, pressed, CallbackFor(action), z).button;
}

MenuItem::Callback MainMenu::CallbackFor(ButtonAction action) {
    // The callback keeps a bare this, so it must not be called after the menu is gone.
    return [this, action](MenuItem* sender) {
        if (action) {
            (this->*action)(sender);
        }
    };
}

}  // namespace crumb
