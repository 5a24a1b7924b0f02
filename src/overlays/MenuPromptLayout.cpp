/*
 * Builds the prompt's panel and places its parts relative to each other. The panel comes first,
 * the green button stands on its lower edge, the close button and title hang from its top, and the
 * message is placed from the panel or the green button. The options pick sizes and pictures at
 * construction, while ArrangeForConsent rearranges a finished prompt later. The order of the Add
 * methods therefore matters.
 */
#include "foundation/ZoUtils.h"
#include "overlays/MenuPrompt.h"
#include "overlays/OverlayScreen.h"

namespace crumb {
namespace {

/// The start prompt's Russian texts are drawn at twice their table size.
float LanguageFactor(const MenuPrompt::Options& options) {
    // Only the prompt with starters is enlarged; any other keeps a factor of 1 in Russian too.
    return options.withStarters && ZoUtils::GetLanguage() == Language::Russian ? 2 : 1;
}

/// How far the middle of the consent text lies below the title, in title heights.
float ConsentSpacing() {
    // With a title 40 high, the text's middle lies 160 below it in French, 100 in Chinese and 120
    // by default.
    switch (ZoUtils::GetLanguage()) {
        case Language::French:
        case Language::Russian:
        case Language::Japanese:
            return 4;
        case Language::Chinese:
            return 2.5f;
        default:
            return 3;
    }
}

}  // namespace

void MenuPrompt::BuildPanel(const std::string& promptText, Options options) {
    m_panel = AddSprite(*this, options.withVideoRevive ? "Prompt3.png" : "Prompt.png", VisibleArea().Center(), kZ);
    AddGreenButton(options);
    AddTitleRow(promptText, options);
    AddMessage(options);

    // One layer above the rest, so that the hand is drawn over the buttons. SetFocus places it and
    // needs the green button to exist.
    m_handCursor = AddHandCursor(*this, kZ + 1);
    SetFocus(kFocusStart);
}

void MenuPrompt::AddGreenButton(Options options) {
    const auto yes = [this](MenuItem*) { ButtonYesPressed(); };
    m_greenButton = AddImageButton(*this, "GreenButton2.png", "GreenButton2Pressed.png", yes, kZ).button;
    // The button's middle stands this far above the panel's lower edge; the video revive's panel
    // puts it higher.
    const float lift = (options.withVideoRevive ? 2 : 1.5f) * m_greenButton->Height();
    m_greenButton->SetPosition(m_panel->X(), m_panel->GetBoundingBox().Bottom() + lift);
    m_greenButton->SetScale(options.bigButtons ? 2 : 1.5f);

    LocalizedText start = Localize("MenuPromptStartText");
    if (!options.withStarters && !options.bigButtons) {
        start.multiplier -= 1;  // the revive's label has to hold its price too
    }
    // The label is a child of the prompt, not of the button, so the button's scale does not
    // enlarge it.
    m_greenButtonLabel = AddChild(MakeLabel(start.text, start.FontSize(), kOutline), kZ);
    m_greenButtonLabel->SetPosition(m_greenButton->GetPosition());

    // Starting a level costs no coins. Without this branch m_coinIcon stays null, which
    // ArrangeForConsent does not expect.
    if (!options.withStarters) {
        m_coinIcon = AddSprite(*this, "GoldCoin.png", m_greenButton->GetPosition(), kZ);
        m_coinIcon->MoveBy({1.5f * m_coinIcon->Width(), 0});
        m_coinIcon->SetScale(0.75f);
    }
}

void MenuPrompt::AddTitleRow(const std::string& promptText, Options options) {
    const auto no = [this](MenuItem*) { ButtonNoPressed(); };
    Node* close = AddImageButton(*this, "XButtonNormal.png", "XButtonPressed.png", no, kZ).button;
    const Rect panel = m_panel->GetBoundingBox();
    // One button's width and height in from the panel's top left corner.
    close->SetPosition(panel.Left() + close->Width(), panel.Top() - close->Height());
    close->SetScale(options.bigButtons ? 0.5f : 0.75f);

    // The factors multiply: big buttons with starters in Russian would give 1.5 * 2 = 3. The base
    // size comes from one fixed text entry, whatever the title says.
    const float factor = (options.bigButtons ? 1.5f : 1) * LanguageFactor(options);
    m_labelPrompt =
        AddChild(MakeLabel(promptText, factor * Localize("MenuPromptStartLevelText").FontSize(), kOutline), kZ);
    m_labelPrompt->SetPosition(m_panel->X(), close->Y() - (options.withVideoRevive ? close->Height() / 3 : 0));
}

void MenuPrompt::AddMessage(Options options) {
    const LocalizedText message = Localize("MenuPromptSelectPowerupText");
    // Big buttons take the design size and ignore both the text table's size and the language.
    const float size =
        options.bigButtons ? 1.1f * ZoUtils::GetDesignFontSize() : LanguageFactor(options) * message.FontSize();
    m_labelMessage = AddChild(MakeLabel(message.text, size, kOutline), kZ);
    m_labelMessage->SetPosition(m_panel->GetPosition());
    // With starters the message stays in the panel's middle; otherwise it moves to one button
    // height above the green button's middle.
    if (!options.withStarters) {
        m_labelMessage->SetY(m_greenButton->Y() + m_greenButton->Height());
    }
}

void MenuPrompt::ArrangeForConsent() {
    // Consent costs nothing, so the coin goes. It exists only in a prompt built without starters.
    m_coinIcon->SetVisible(false);
    // This scale lasts, as tick skips the pulse in the consent state.
    m_labelMessage->SetScale(0.8f);
    m_labelMessage->SetPosition(m_labelPrompt->X(), m_labelPrompt->Y() - ConsentSpacing() * m_labelPrompt->Height());

    const auto openPolicy = [this](MenuItem*) { LaunchPrivacyPolicyPage(); };
    Node* privacy = AddImageButton(*this, "GreenButton.png", "GreenButtonPressed.png", openPolicy, kZ).button;
    // Placed from the green button's label, two of its own heights lower, with its text laid over
    // it as a separate child.
    privacy->SetPosition(m_greenButtonLabel->X(), m_greenButtonLabel->Y() - 2 * privacy->Height());
    AddChild(MakeTextLabel("PrivacyButtonText", /*factor=*/1, kOutline), kZ)->SetPosition(privacy->GetPosition());
}

}  // namespace crumb
