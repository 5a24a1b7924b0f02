/*
 * Builds and runs the row of helper buttons, each with a badge showing its stock or a plus sign.
 * Buttons start locked; SetUpForLevel unlocks them from the store's flags, and a press goes to the
 * callback given at construction. Dimming and lifting are kept as two flags, from which UpdateZ
 * works out the depth.
 */
#include "game_screen/HelperBar.h"

#include <algorithm>

#include "economy/Inventory.h"
#include "foundation/StoreKeys.h"
#include "game_screen/ScreenLayout.h"

namespace crumb {
namespace {

// The button for a kind carries this tag plus the kind, and HelperButtonPressed subtracts it
// again.
constexpr int kFirstButtonTag = 251;
constexpr const char* kLockedPicture = "HelperDisabled.png";

/// From the middle of the screen, in button widths.
constexpr float kInnerOffset = 1 / 1.5f;
constexpr float kOuterOffset = kInnerOffset + 1.25f;
// Indexed by kind. The centres lie at about -1.92, -0.67, 0.67 and 1.92 button widths from the
// middle.
constexpr std::array<float, kHelperCount> kButtonOffsets{-kOuterOffset, -kInnerOffset, kInnerOffset, kOuterOffset};

// Added per call, not per second: growing from 1 to 1.2 takes about 40 calls.
constexpr float kPulseStep = 0.005f;
constexpr float kPulseScale = 1.2f;

}  // namespace

HelperBar::HelperBar(Node& screen, std::function<void(HelperKind)> onPressed)
    : m_onPressed(std::move(onPressed)), m_bar(screen.AddChild(Node::create())) {
    for (const HelperInfo& helper : kHelpers) {
        AddHelper(helper.kind);
    }
    UpdateZ();
}

void HelperBar::AddHelper(HelperKind kind) {
    // The callback holds this object's address, so the bar must stay where it was built for as
    // long as its buttons live.
    const auto [menu, button] =
        AddImageButton(*m_bar, kLockedPicture, kLockedPicture, [this](MenuItem* item) { HelperButtonPressed(*item); });
    const Vec2 size = button->GetContentSize();
    // The button's centre stands one full height above the bottom edge with the largest assets,
    // and two thirds of a height otherwise.
    const float heightDivisor = ZoUtils::GetAssetsSizeLoaded() == AssetsSizeLoaded::ExtraLarge ? 1.0f : 1.5f;
    button->SetTag(kFirstButtonTag + kind);
    button->SetPosition(VisibleArea().Center().x + kButtonOffsets[kind] * size.x,
                        VisibleArea().Bottom() + size.y / heightDivisor);
    menu->SetEnabled(false);

    Sprite* badge = AddSprite(*m_bar, "ObjectivesCounterLabelBackground.png", button->GetPosition());
    // For a 100 by 100 button and a badge 40 high, this is 30 to the right and 35 down, so the
    // badge reaches 5 below the button.
    badge->MoveBy({(size.x - badge->Height()) / 2, -(size.y + badge->Height()) / 4});
    Label* countLabel = m_bar->AddChild(MakeLabel("0", ZoUtils::GetDesignFontSize()));
    Label* plusLabel = m_bar->AddChild(MakeLabel("+", 1.5f * ZoUtils::GetDesignFontSize()));
    countLabel->SetPosition(badge->GetPosition());
    plusLabel->SetPosition(badge->GetPosition());
    plusLabel->SetVisible(false);

    m_helpers[kind] = {menu, button, countLabel, plusLabel};
}

void HelperBar::KeepBelow(float y) {
    // The badges hang lowest.
    float bottom = m_helpers.front().button->GetBoundingBox().Bottom();
    for (const Ref<Node>& child : m_bar->GetChildren()) {
        if (dynamic_cast<const Sprite*>(child.get())) {
            bottom = std::min(bottom, child->GetBoundingBox().Bottom());
        }
    }
    const float over = m_helpers.front().button->GetBoundingBox().Top() - y;
    const float room = std::max(bottom - VisibleArea().Bottom(), 0.0f);
    // The bar sinks by what stands above y, but no further than the screen's bottom allows: 30 too
    // high with 20 of room gives -20.
    m_bar->SetY(-std::clamp(over, 0.0f, room));
}

void HelperBar::HelperButtonPressed(const MenuItem& button) const {
    m_onPressed(static_cast<HelperKind>(button.GetTag() - kFirstButtonTag));
}

void HelperBar::SetUpForLevel() {
    for (const HelperInfo& info : kHelpers) {
        const Helper& helper = m_helpers[info.kind];
        // A pulse may have stopped halfway in the last level.
        helper.button->SetScale(1);
        // Unlocking goes one way: an enabled button is not checked again or locked.
        if (!helper.menu->IsEnabled() && Store().GetBool(keys::HelperUnlocked(HelperNumber(info.kind)))) {
            helper.button->SetPictures(info.icon, info.pressedIcon);
            helper.menu->SetEnabled(true);
        }
    }
}

void HelperBar::ShowStocks() {
    for (const HelperInfo& info : kHelpers) {
        const Helper& helper = m_helpers[info.kind];
        const int stock = inventory::HelperStock(HelperNumber(info.kind));
        helper.countLabel->SetText(ZoUtils::to_string(stock));
        helper.countLabel->SetVisible(stock > 0);
        helper.plusLabel->SetVisible(stock <= 0);
    }
}

void HelperBar::Pulse() {
    for (const Helper& helper : m_helpers) {
        if (!helper.menu->IsEnabled()) {
            continue;
        }
        const float scale = helper.button->GetScale();
        // All buttons share one direction flag, and the first to reach a limit turns it for the
        // rest.
        if (m_helperPulseGrowing && scale < kPulseScale) {
            helper.button->SetScale(scale + kPulseStep);
        } else if (m_helperPulseGrowing) {
            m_helperPulseGrowing = false;
        } else if (scale > 1) {
            helper.button->SetScale(scale - kPulseStep);
        } else {
            // Setting exactly 1 removes the rounding error the small steps leave.
            helper.button->SetScale(1);
            m_helperPulseGrowing = true;
        }
    }
}

void HelperBar::SetDimmed(bool dimmed) {
    m_dimmed = dimmed;
    UpdateZ();
}

void HelperBar::SetLifted(bool lifted) {
    m_lifted = lifted;
    UpdateZ();
}

void HelperBar::UpdateZ() {
    // In play the buttons stand before the controller, which would take a tap on them for a turn of the pair.
    const int undimmedZ = m_lifted ? screen_z::kHudText : screen_z::kBeforeController;
    // Dimming wins over lifting, so a lifted bar still goes behind the dimmer and returns to its
    // lifted place afterwards.
    m_bar->SetLocalZ(m_dimmed ? screen_z::kBehindDimmer : undimmedZ);
}

}  // namespace crumb
