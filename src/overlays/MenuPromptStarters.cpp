/*
 * Lays out the starter boosters of the menu prompt and lets the player pick at most one of them. A
 * slot's count label is itself the working state: a refresh writes the stored stock into it, a
 * selection lowers it by one, and the commit writes the lowered number to the store. Taps and coin
 * purchases end in the same selection routine, which refreshes every slot before it reserves one.
 * Until BuildStarters has run, the list of slots is empty and selections are ignored.
 */
#include <algorithm>

#include "economy/Inventory.h"
#include "economy/StoreOffers.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "overlays/LevelMapMarker.h"
#include "overlays/MenuPrompt.h"

namespace crumb {
namespace {

constexpr int kSlotTagBase = 500;
constexpr Color kReservedTint{255, 75, 75};

// Finds the tag line and converts the line after it. A tag on the very last line has no value to
// follow and counts as absent, so it yields 0, as does an empty file.
int ScoreNeededFor(int level) {
    const LevelTextFile lines = ZoUtils::LoadLevelTextFile(level);
    // The first line belongs to the board, whatever it says.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        if (lines[i] == "[scorePercentage]") {
            return ZoUtils::to_int(lines[i + 1]);
        }
    }
    return 0;
}

}  // namespace

int MenuPrompt::StarterSlot::ShownCount() const {
    return ZoUtils::to_int(countLabel->GetText());
}

void MenuPrompt::BuildStarters() {
    m_selectSquare = Park(AddChild(Sprite::create("SelectSquare.png"), kZ + 1));
    m_selectSquare->SetScale(1.25f);
    for (int slot = 1; slot <= kStarterCount; ++slot) {
        AddStarterSlot(slot);
    }
    Listen(events::kItemPurchasedWithCoins,
           [this](const std::string& itemCode) { OnItemPurchased(ZoUtils::to_int(itemCode)); });

    m_labelScoreNeeded = AddChild(MakeTextLabel("MenuPromptScoreNeededText", 1 / 1.25f, kOutline), kZ);
    m_labelScoreNeeded->SetTextColor(colors::kOrange);
    m_labelScoreNeeded->SetPosition(m_labelMessage->X(), m_labelMessage->Y() + 2 * m_labelScoreNeeded->Height());
}

void MenuPrompt::AddStarterSlot(int slot) {
    // Loaded now, so that the slot can be unlocked later without a hitch.
    Park(AddChild(Sprite::create(StarterIcon(slot))));

    const std::string picture = Store().GetBool(keys::StarterUnlocked(slot)) ? StarterIcon(slot) : "lock.png";
    const auto [menu, button] = AddImageButton(
        *this, picture, picture, [this](MenuItem* sender) { PowerupSelected(sender); }, kZ);
    // Slot 2 is the middle one: slot 1 gets -1 and lands two button widths left of the panel's
    // centre, slot 3 gets 1 and lands two to the right.
    const auto slotsFromMiddle = static_cast<float>(slot - 2);
    button->SetPosition(m_panel->X() + 2 * slotsFromMiddle * button->Width(), m_panel->Y() - 1.5f * button->Height());
    button->SetScale(1.5f);
    // The tag is how a tap finds its slot again: slot 2 carries 502, and PowerupSelected subtracts
    // 500.
    button->SetTag(kSlotTagBase + slot);

    const Vec2 corner = button->GetPosition() - button->GetContentSize() / 2.0f;
    Sprite* counterBackground = AddSprite(*this, "ObjectivesCounterLabelBackground.png", corner, kZ + 1);
    Label* count = AddChild(MakeLabel("0", ZoUtils::GetDesignFontSize(), kOutline), kZ + 1);
    count->SetPosition(corner);
    Label* plus = AddChild(MakeLabel("+", 1.5f * ZoUtils::GetDesignFontSize(), kOutline), kZ + 1);
    plus->SetPosition(corner);
    plus->SetBold();
    plus->SetVisible(false);

    // Slots are added in ascending order from 1, so slot n sits at index n - 1, which every lookup
    // relies on.
    m_starters.push_back({menu, button, counterBackground, count, plus});
}

void MenuPrompt::SetLevelSelected(const int& levelTag) {
    if (m_labelScoreNeeded) {
        const int score = ScoreNeededFor(levelTag - kLevelTagBase);
        m_labelScoreNeeded->SetText(TextOf("MenuPromptScoreNeededText") + "  " + ZoUtils::to_string(score));
    }
    // Kept with the tag base still in it; only the score lookup above needs the plain level
    // number.
    m_levelSelected = levelTag;
}

void MenuPrompt::RefreshStarters() {
    // Cleared ahead of the early return, so that no selection survives a refresh even when there
    // are no slots.
    m_powerupSelected = 0;
    if (m_starters.empty()) {
        return;
    }
    for (int number = 1; number <= kStarterCount; ++number) {
        const StarterSlot& slot = m_starters[number - 1];
        const bool unlocked = Store().GetBool(keys::StarterUnlocked(number));
        if (unlocked) {
            slot.button->SetPictures(StarterIcon(number), StarterIcon(number));
        }
        const int stock = inventory::PowerUpStock(number);
        slot.countLabel->SetText(ZoUtils::to_string(stock));
        // Count and plus share one spot and exclude each other: an unlocked slot shows "3" for a
        // stock of 3 and the plus for 0, while a locked one shows neither.
        slot.countLabel->SetVisible(unlocked && stock != 0);
        slot.plusLabel->SetVisible(unlocked && stock == 0);
        slot.counterBackground->SetVisible(unlocked);
        slot.menu->SetColor(colors::kWhite);
    }
    Park(m_selectSquare);
    m_labelMessage->SetVisible(std::ranges::any_of(m_starters, &StarterSlot::IsUnlocked));
}

void MenuPrompt::PowerupSelected(MenuItem* sender) {
    SelectPowerup(sender->GetTag() - kSlotTagBase);
}

void MenuPrompt::SelectPowerup(int slot) {
    if (slot < 1 || slot > std::ssize(m_starters) || !m_starters[slot - 1].IsUnlocked()) {
        return;
    }
    AudioManager::FeedbackAction("light");

    // Has to be read before the refresh, which sets the selection to 0. Choosing the selected slot
    // again therefore ends with nothing reserved.
    const bool wasSelected = m_powerupSelected == slot;
    RefreshStarters();
    if (wasSelected) {
        SendEvent(events::kAnalyticsBoosterUnselected, slot);
    } else if (m_starters[slot - 1].ShownCount() < 1) {
        SendEvent(events::kClickPowerupEmpty, slot);
    } else {
        Reserve(slot);
        SendEvent(events::kAnalyticsBoosterSelected, slot);
    }
}

// Takes one from the label but not from the store. With a stock of 3 the label shows 2; a commit
// stores that 2, whereas another refresh brings back the 3.
void MenuPrompt::Reserve(int slot) {
    const StarterSlot& starter = m_starters[slot - 1];
    starter.countLabel->SetText(ZoUtils::to_string(starter.ShownCount() - 1));
    starter.menu->SetColor(kReservedTint);
    m_selectSquare->SetPosition(starter.button->GetPosition());
    m_powerupSelected = slot;
}

void MenuPrompt::CommitStarters() {
    if (m_powerupSelected != 0) {
        Store().SetInt(keys::PowerUpStock(m_powerupSelected), m_starters[m_powerupSelected - 1].ShownCount());
    }
}

// The item code doubles as the slot number; SelectPowerup ignores codes outside the range of
// slots.
void MenuPrompt::OnItemPurchased(int itemCode) {
    // On the game screen the same codes stand for helpers.
    if (Stage().FindRunning<LevelMapMarker>()) {
        SelectPowerup(itemCode);
    }
}

}  // namespace crumb
