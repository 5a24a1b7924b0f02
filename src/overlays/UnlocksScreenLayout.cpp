/*
 * Builds the nodes of the unlock screen and stores in members the ones that change later. What
 * scrolls hangs from m_pages, with the second page one visible width to the right of the first;
 * the title, close button, arrows and coin balance hang from the screen itself and stay put.
 * Positions are chained: the title row gives the height of the captions, an icon is placed from
 * its caption, and its description and status label from the icon. AddStyleRows also fills
 * m_styles, which ShowStatus and FocusStyle work on afterwards.
 */
#include "economy/Inventory.h"
#include "foundation/ZoUtils.h"
#include "overlays/FoodStyleChoices.h"
#include "overlays/OverlayScreen.h"
#include "overlays/UnlocksScreenViewController.h"

namespace crumb {
namespace {

constexpr int kOutline = 2;
// The status label is stamped over an icon, so its z has to stay above that of the icons.
constexpr int kIconZ = 17;
constexpr int kCoinsZ = 18;
constexpr int kStatusZ = 19;
/// Pure red is too dark to read inside a black outline.
constexpr Color kLockedRed{255, 90, 80};

// Row 0 belongs to starter number 1, because the icons and the saved unlock flags count from 1.
constexpr std::array<const char*, kStarterCount> kStarterDescriptions{"UnlocksPepperText", "UnlocksCupCakeText",
                                                                      "UnlocksDrinkText"};

/// `page` counts from 0.
Label* AddCaption(Node& pages, const std::string& key, int page, float y) {
    // With a visible area 400 wide that starts at 0, page 0 is centred at 200 and page 1 at 600,
    // which lands on 200 once the pages have scrolled by -400.
    Label* caption =
        AddTextLabel(pages, key, {VisibleArea().Center().x + static_cast<float>(page) * VisibleArea().size.x, y});
    caption->SetTextColor(colors::kYellow);
    return caption;
}

Label* AddDescription(Node& pages, const std::string& key, const Node& icon, float distance) {
    Label* description = AddTextLabel(pages, key, {icon.X() + distance, icon.Y()});
    // Anchored at the middle of its left edge, so that a longer text grows to the right and not
    // back over the icon.
    description->SetAnchor({0, 0.5f});
    description->SetAlignment(Label::Alignment::Left);
    return description;
}

/// Stamped across the lower part of the icon.
Label* AddStatus(Node& pages, bool unlocked, const Node& icon, float drop) {
    Label* status =
        AddTextLabel(pages, unlocked ? "UnlockedItemText" : "LockedItemText", {icon.X(), icon.Y() - drop}, kStatusZ);
    status->SetTextColor(unlocked ? colors::kGreen : kLockedRed);
    status->SetSkew({10, 10});
    return status;
}

/// An icon of the first page with its description. `depth` is in icon heights below the caption.
Sprite* AddItemRow(Node& pages, const Node& caption, const std::string& picture, const std::string& descriptionKey,
                   float depth) {
    // The icon starts on the caption and then moves by multiples of its own size, which is known
    // only once the sprite exists. An icon 40 high with a depth of 2.25 ends up 90 below the
    // caption.
    Sprite* icon = AddSprite(pages, picture, caption.GetPosition(), kIconZ);
    icon->MoveBy({-2 * icon->Width(), -depth * icon->Height()});
    AddDescription(pages, descriptionKey, *icon, icon->Width() / 1.25f);
    return icon;
}

}  // namespace

float UnlocksScreenViewController::AddTitleRow() {
    Label* title = AddTextLabel(*this, "UnlocksScreenText", {VisibleArea().Center().x, VisibleArea().Top()});
    title->MoveBy({0, -(HasNotch() ? 2 : 1) * title->Height()});
    // Even when hidden, the title is needed: the close button and the returned height are both
    // measured from it.
    title->SetVisible(!ZoUtils::IsComputer());

    m_closeButton = AddCloseButton(*this, title->Y(), [this](MenuItem*) { BackPressed(); }).button;
    if (ZoUtils::IsComputer()) {
        m_closeButton->MoveBy({0, -m_closeButton->Height() / 2});
    }
    // This label is made only to be measured. The captions begin two caption heights below the
    // title.
    return title->Y() - 2 * MakeTextLabel("UnlocksInGameHelperText")->Height();
}

float UnlocksScreenViewController::AddHelperRows(float captionY) {
    const Label* caption = AddCaption(*m_pages, "UnlocksInGameHelperText", /*page=*/0, captionY);
    float lastRowY = captionY;
    for (const HelperInfo& helper : kHelpers) {
        // The value of the kind picks the row, whatever the order of the table: kind 0 stands 1
        // icon height below the caption and kind 2 stands 3.5.
        const float depth = 1 + 1.25f * static_cast<float>(helper.kind);
        const Sprite* icon = AddItemRow(*m_pages, *caption, helper.icon, helper.descriptionKey, depth);
        AddStatus(*m_pages, Store().GetBool(keys::HelperUnlocked(HelperNumber(helper.kind))), *icon,
                  icon->Height() / 2);
        // Holds the row visited last, not the lowest one, so kHelpers has to end with the lowest
        // row for the starters to clear them all.
        lastRowY = icon->Y();
    }
    return lastRowY - 2.5f * caption->Height();
}

void UnlocksScreenViewController::AddStarterRows(float captionY) {
    const Label* caption = AddCaption(*m_pages, "UnlocksStartingPowerupText", /*page=*/0, captionY);
    // In icon heights from row to row. The third starter is 5.5 heights below the caption on a
    // computer and 3.3 elsewhere.
    const float spacing = ZoUtils::IsComputer() ? 1.5f * 1.5f : 1.15f;
    for (int row = 0; row < kStarterCount; ++row) {
        const float depth = 1 + spacing * static_cast<float>(row);
        const Sprite* icon = AddItemRow(*m_pages, *caption, StarterIcon(row + 1), kStarterDescriptions[row], depth);
        AddStatus(*m_pages, Store().GetBool(keys::StarterUnlocked(row + 1)), *icon, icon->Height() / 3);
    }
}

void UnlocksScreenViewController::AddStyleRows(float captionY) {
    const Label* caption = AddCaption(*m_pages, "UnlocksSelectableFoodStyleText", /*page=*/1, captionY);
    // It gets its place in the loop below, from the row whose style is the selected one.
    m_selectSquare = Park(m_pages->AddChild(Sprite::create("SelectSquare.png"), kStatusZ));
    m_selectSquare->SetColor(colors::kYellow);

    // Row n takes action n, so these must follow the order of kFoodStyleChoices. The assertion
    // catches a difference in number, but not one in order.
    static constexpr std::array kActions{
        &UnlocksScreenViewController::SelectDefaultFoodStyle, &UnlocksScreenViewController::SelectOutlinedFoodStyle,
        &UnlocksScreenViewController::SelectConceptFoodStyle, &UnlocksScreenViewController::SelectNeonFoodStyle};
    static_assert(kActions.size() == kFoodStyleChoices.size());

    for (const FoodStyleChoice& choice : kFoodStyleChoices) {
        // The size before the push is the index of the row being built, 0 for the first choice.
        const std::size_t row = m_styles.size();
        const auto select = [this, action = kActions[row]](MenuItem*) { (this->*action)(); };
        MenuItem* button = AddImageButton(*m_pages, choice.picture, choice.picture, select).button;
        const float depth = 1 + 1.25f * static_cast<float>(row);
        button->SetPosition(caption->X() - 1.5f * button->Width(), caption->Y() - depth * button->Height());
        AddDescription(*m_pages, choice.nameKey, *button, button->Width() / 1.15f);
        // The row points into kFoodStyleChoices and owns nothing. Its status label stays null
        // until ShowStatus first runs for it.
        m_styles.push_back({&choice, button});

        if (SelectedFoodStyle() == choice.style) {
            m_selectSquare->SetPosition(button->GetPosition());
        }
    }

    m_handCursor = AddHandCursor(*m_pages);
    m_handCursor->SetFlippedX(true);
    // Comes last because it needs both the filled m_styles and the cursor.
    FocusStyle(0);
}

void UnlocksScreenViewController::AddArrows() {
    m_moveLeftButton = AddImageButton(*this, "arrow.png", "arrow.png", [this](MenuItem*) { MoveLeft(); }).button;
    m_moveRightButton = AddImageButton(*this, "arrow.png", "arrow.png", [this](MenuItem*) { MoveRight(); }).button;
    m_moveRightButton->SetRotation(180);
    // The first page shows at the start, so there is nothing to go back to yet. ScrollPages swaps
    // the two arrows when a move ends.
    m_moveRightButton->SetVisible(false);
    PlaceArrows(/*inset=*/0);
}

void UnlocksScreenViewController::PlaceArrows(float inset) {
    const Rect& screen = VisibleArea();
    // The button that moves the pages left stands at the right edge, and the other one at the left
    // edge. A larger inset brings both closer to the middle.
    m_moveLeftButton->SetPosition(screen.Right() - m_moveLeftButton->Width() / 2 - inset, screen.Center().y);
    m_moveRightButton->SetPosition(screen.Left() + m_moveRightButton->Width() / 2 + inset, screen.Center().y);
}

void UnlocksScreenViewController::AddCoinBalance() {
    m_coinPile = AddSprite(*this, "GoldPile.png", {VisibleArea().Left(), VisibleArea().Top()}, kCoinsZ);
    // A pile 60 wide and 45 high goes 40 to the right of the top left corner and 30 below it.
    m_coinPile->MoveBy(Vec2{m_coinPile->Width(), -m_coinPile->Height()} / 1.5f);

    const std::string balance = ZoUtils::to_string(inventory::Coins());
    m_coinsLabel = AddChild(MakeLabel(balance, ZoUtils::GetDesignFontSize(), kOutline), kCoinsZ);
    // Anchored on the left, so that a balance with more digits grows away from the pile.
    m_coinsLabel->SetAnchor({0, 0.5f});
    m_coinsLabel->SetPosition(m_coinPile->X() + m_coinPile->Width() / 1.5f, m_coinPile->Y());
}

void UnlocksScreenViewController::ShowStatus(StyleRow& row) {
    // A style without an unlock key has nothing to unlock, and so gets no label.
    if (row.choice->unlockKey.empty()) {
        return;
    }
    // EnableButtons comes here again after each offer. Without this, a new label would be stacked
    // on the old one, which might still say that the style is locked.
    if (row.status) {
        row.status->RemoveFromParent();
    }
    row.status = AddStatus(*m_pages, row.choice->IsOwned(), *row.button, row.button->Height() / 2.25f);
}

void UnlocksScreenViewController::FocusStyle(int row) {
    // Ignoring a row outside the list lets Navigate pass the focused row plus or minus 1
    // unchecked: up from the first row and down from the last change nothing.
    if (row < 0 || row >= std::ssize(m_styles)) {
        return;
    }
    m_focusedStyle = row;
    const Node* button = m_styles[row].button;
    m_handCursor->SetPosition(button->X() - 1.25f * button->Width(), button->Y() - button->Height() / 2);
}

}  // namespace crumb
