/*
 * Builds the end panel once, hidden, as children of the screen node; later calls mostly change
 * texts, visibility and the hand's height. The unlock icon is the exception and is made anew for
 * each unlock. The panel keeps plain pointers to nodes that the screen holds, so it must not be
 * used after the screen is gone. Titles share one place and showing one does not hide another, so
 * the caller has to.
 */
#include "game_screen/EndPanel.h"

#include <algorithm>
#include <array>

#include "game_screen/ScreenLayout.h"

namespace crumb {
namespace {

Vec2 TitlePlace() {
    // Dividing by 1.25 means 80 percent of the way up: 800 above the bottom on a screen 1000 high.
    return {VisibleArea().Center().x, VisibleArea().Bottom() + VisibleArea().size.y / 1.25f};
}

Ref<Label> MakeLine(const std::string& text, float factor) {
    return MakeLabel(text, factor * ZoUtils::GetDesignFontSize(), kTextOutline);
}

void Show(Label* label, const std::string& text) {
    label->SetText(text);
    label->SetVisible(true);
}

}  // namespace

EndPanel::EndPanel(Node& screen, const Callbacks& callbacks) : m_screen(screen) {
    AddTitles();
    AddButtons(callbacks);
    AddLines();

    // The hand is placed by the buttons and their labels, so this must come after AddButtons.
    const Node& green = *m_retryMenu.button;
    m_handCursor =
        AddSprite(screen, "HandPointing.png", green.GetPosition() + Vec2(green.Width() / 2, 0), screen_z::kEndPanel);
    PointAt(HandPosition::Green);
    // Hide leaves the hand alone, so it needs a call of its own.
    SetHandVisible(false);
    Hide();
}

void EndPanel::AddTitles() {
    m_winLabel = AddLabel(MakeLine(TextOf("GameWinText"), 2), TitlePlace());
    m_gameOverLabel = AddLabel(MakeLine("", 2), TitlePlace());
    m_exitPromptLabel = AddLabel(MakeTextLabel("GameExitTextPc"), TitlePlace());

    m_unlockLabel = AddLabel(MakeTextLabel("UnlockedItemText", 2, kTextOutline), TitlePlace());
    // AddLabel gives every label the panel's z, so this one gets its own afterwards.
    m_unlockLabel->SetLocalZ(screen_z::kUnlockText);
    m_unlockLabel->SetSkew({10, 10});
    m_unlockLabel->SetTextColor(colors::kOrange);
    HideUnlockLabel();
}

void EndPanel::AddButtons(const Callbacks& callbacks) {
    Vec2 place{VisibleArea().Center().x, VisibleArea().Bottom() + VisibleArea().size.y / 3};
    const auto addToColumn = [&](const char* textKey, float factor, const std::function<void()>& callback) {
        const LabelledButton added = AddButton("GreenButton.png", "GreenButtonPressed.png",
                                               MakeTextLabel(textKey, factor, kTextOutline), callback);
        added.SetPosition(place);
        // Lowers the place for the next button: on a screen 900 high with buttons 100 high, the
        // three stand at 300, 200 and 100.
        place.y -= added.button->Height();
        return added;
    };
    m_retryMenu = addToColumn("GameRetryText", 1, callbacks.green);
    m_exitMenu = addToColumn("GameBackText", 1, callbacks.second);
    m_leaderboardsMenu = addToColumn("LeaderboardsButtonText", 1 / 1.5f, callbacks.leaderboards);

    m_videoMenu = AddButton("PlayVideoButton.png", "PlayVideoButton.png", MakeLine("+3 " + TextOf("CoinsText"), 1.1f),
                            callbacks.video);
    const Vec2 videoSize = m_videoMenu.button->GetContentSize();
    m_videoMenu.SetPosition(m_exitMenu.button->GetPosition() + Vec2(1.75f * videoSize.x, 0));
    // SetPosition has put the label on the button itself; this lifts it by about 0.74 of the
    // picture's height.
    m_videoMenu.label->MoveBy({0, videoSize.y / 1.35f});
    m_videoMenu.label->SetTextColor(colors::kYellow);
}

void EndPanel::AddLines() {
    m_outOfLivesLabel = AddLabel(MakeTextLabel("OutOfLivesText", 1, kTextOutline), TitlePlace());
    m_outOfLivesLabel->MoveBy({0, -2 * m_outOfLivesLabel->Height()});

    const Vec2 center = VisibleArea().Center();
    m_completionLabel = AddLabel(MakeLine("0", ZoUtils::GetLanguage() == Language::Russian ? 1.25f : 1.5f), center);
    m_bestLabel = AddLabel(MakeLine("0", 1.5f), center);
    // The distance between the lines is fixed here from the height of the placeholder text; later
    // texts do not move them.
    const Vec2 lineDistance{0, 2 * m_bestLabel->Height()};
    m_bestLabel->MoveBy(-lineDistance);
    m_coinsRewardLabel = AddLabel(MakeLine("0", 1.5f), center + lineDistance);
    m_coinsRewardLabel->SetTextColor(colors::kYellow);
}

Label* EndPanel::AddLabel(const Ref<Label>& label, Vec2 position) {
    label->SetPosition(position);
    return m_screen.AddChild(label, screen_z::kEndPanel);
}

EndPanel::LabelledButton EndPanel::AddButton(const char* normal, const char* pressed, const Ref<Label>& label,
                                             const std::function<void()>& callback) {
    // The lambda copies the callback, so the Callbacks object may go after construction. An empty
    // function would throw std::bad_function_call when its button is pressed, so all four must be
    // set.
    const auto [menu, button] = AddImageButton(
        m_screen, normal, pressed, [callback](MenuItem*) { callback(); }, screen_z::kEndPanel);
    return {menu, button, m_screen.AddChild(label, screen_z::kEndPanel)};
}

void EndPanel::LabelledButton::SetPosition(Vec2 position) const {
    // Button and label are siblings under the screen, so neither follows the other and both must
    // be moved.
    button->SetPosition(position);
    label->SetPosition(position);
}

void EndPanel::Hide() {
    SetAllVisible({m_winLabel, m_gameOverLabel, m_exitPromptLabel, m_completionLabel, m_bestLabel, m_coinsRewardLabel,
                   m_outOfLivesLabel},
                  false);
    SetButtonsVisible(false);
    SetVideoVisible(false);
}

void EndPanel::ShowWinTitle(const std::string& text) {
    Show(m_winLabel, text);
}

void EndPanel::ShowGameOverTitle(const std::string& text) {
    Show(m_gameOverLabel, text);
}

void EndPanel::ShowExitQuestion(const std::string& text) {
    Show(m_exitPromptLabel, text);
}

void EndPanel::ShowCompletion(const std::string& text) {
    Show(m_completionLabel, text);
}

void EndPanel::ShowBest(const std::string& text) {
    Show(m_bestLabel, text);
}

void EndPanel::ShowCoinsReward(const std::string& text) {
    Show(m_coinsRewardLabel, text);
}

void EndPanel::ShowUnlock(const std::string& icon) {
    // Without this, the icons of earlier unlocks would pile up on the screen.
    if (m_unlockIcon) {
        m_unlockIcon->RemoveFromParent();
    }
    m_unlockIcon = AddSprite(m_screen, icon, m_coinsRewardLabel->GetPosition(), screen_z::kHudText);
    const Vec2 size = m_unlockIcon->GetContentSize();
    m_unlockIcon->MoveBy({0, 1.5f * size.y});
    m_unlockIcon->SetScale(0.75f);
    // An icon of 100 by 80 sits 120 above the coin line, and the text goes 50 to the right of the
    // icon's place and 40 below it.
    m_unlockLabel->SetPosition(m_unlockIcon->GetPosition() + Vec2(size.x, -size.y) / 2.0f);
    m_unlockLabel->SetVisible(true);
}

void EndPanel::HideUnlockIcon() {
    if (m_unlockIcon) {
        m_unlockIcon->SetVisible(false);
    }
}

void EndPanel::ShowButtons(const Choices& choices, bool withLeaderboards) {
    m_retryMenu.label->SetText(TextOf(choices.green));
    m_exitMenu.label->SetText(TextOf(choices.second));
    m_exitMenu.menu->SetColor(choices.secondColor);
    // Must be set before SetButtonsVisible reads it. Hide does not clear it, so the same set of
    // buttons can be brought back.
    m_withLeaderboards = withLeaderboards;
    SetButtonsVisible(true);
}

void EndPanel::SetButtonsVisible(bool visible) {
    m_retryMenu.SetVisible(visible);
    m_exitMenu.SetVisible(visible);
    m_leaderboardsMenu.SetVisible(visible && m_withLeaderboards);
}

void EndPanel::SetButtonsEnabled(bool enabled) {
    // The leaderboards and video buttons keep their state.
    m_retryMenu.menu->SetEnabled(enabled);
    m_exitMenu.menu->SetEnabled(enabled);
}

void EndPanel::PointAt(HandPosition position) {
    // The order must match HandPosition, whose value is the index.
    const std::array labels{m_retryMenu.label, m_exitMenu.label, m_leaderboardsMenu.label};
    const Label& target = *labels[static_cast<int>(position)];
    // Only the height changes: a label at 300 that is 40 high puts the hand at 240.
    m_handCursor->SetY(target.Y() - 1.5f * target.Height());
    m_handPosition = position;
}

void EndPanel::MoveHand(int steps) {
    const int last = static_cast<int>(m_withLeaderboards ? HandPosition::Leaderboards : HandPosition::Second);
    // Without leaderboards the last index is 1, so a step down from the second button gives 2 and
    // is cut back to 1.
    PointAt(static_cast<HandPosition>(std::clamp(static_cast<int>(m_handPosition) + steps, 0, last)));
}

}  // namespace crumb
