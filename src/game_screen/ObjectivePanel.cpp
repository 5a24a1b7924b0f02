/*
 * Chooses up to three objectives of a level, lays them out in a row on the top bar and moves them
 * for the intro. The nodes are made once and reused for each level: icons and counters are found
 * by kind, badges by slot. SetUpForLevel fills m_objectivesShown with pointers to the nodes in use
 * and their home positions. GatherAt, SetScale and FlyHome work on that list, so they need it set
 * up first.
 */
#include "game_screen/ObjectivePanel.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "game_screen/ScreenLayout.h"

namespace crumb {
namespace {

/// The order in which objectives claim the slots.
constexpr std::array kClaimOrder{ObjectiveReds,      ObjectiveGreens,     ObjectiveYellows, ObjectivePurples,
                                 ObjectiveBlues,     ObjectiveBlacks,     ObjectiveCrates,  ObjectiveIce,
                                 ObjectiveChameleon, ObjectiveFriendlies, ObjectiveBubbles, ObjectiveClearLevel,
                                 ObjectiveScore,     ObjectiveMonsters};

/// Where the objectives of a row of one, two and three stand, in steps from its middle.
constexpr float kRowSteps[3][3] = {{0}, {-1, 1}, {0, 2, -2}};
constexpr float kRowStepInIcons = 1 / 1.5f;
/// Room for the icons and their badges to pulse in the intro.
constexpr float kGatheredSpread = 1.4f;
constexpr float kFlightPointsPerFrame = 6;
constexpr const char* kBadgePicture = "ObjectivesCounterLabelBackground.png";
/// How much wider than its picture a badge grows around the longest count that a level sets.
constexpr float kWidestBadgeShare = 1.5f;

/// Widens the badge for a long number, such as a score.
void FitAround(Sprite& badge, const Label& counter) {
    badge.SetTexture(kBadgePicture);
    // The counter must have its text before this measures it. Half the badge's height is added as
    // a margin: a count 100 wide on a badge 40 high needs 120, and a short one leaves the width as
    // it is.
    badge.SetContentSize({std::max(badge.Width(), counter.Width() + badge.Height() / 2), badge.Height()});
}

// A picture comes first if the objective has one; otherwise its text stands in as the icon.
Ref<Node> MakeIcon(const ObjectiveInfo& objective) {
    if (objective.icon) {
        Ref<Sprite> icon = Sprite::create(objective.icon);
        SetCellPicture(*icon, icon->GetPictureName());
        return icon;
    }
    if (objective.kind == ObjectiveScore) {
        // The empty second line lifts the word above its counter.
        const LocalizedText score = Localize(objective.textKey);
        return MakeLabel(score.text + "\n ", score.FontSize() / 1.25f);
    }
    return MakeTextLabel(objective.textKey);
}

}  // namespace

ObjectivePanel::ObjectivePanel(Node& screen, const Node& topBar, int player) : m_topBar(topBar), m_player(player) {
    for (Sprite*& background : m_objectiveBackgrounds) {
        background = AddSprite(screen, kBadgePicture, kParkingPlace, screen_z::kHudText);
    }
    for (const ObjectiveInfo& objective : kObjectives) {
        m_objectiveIcons[objective.kind] = screen.AddChild(MakeIcon(objective), screen_z::kHud);
        m_objectiveCounters[objective.kind] =
            screen.AddChild(MakeLabel("", ZoUtils::GetDesignFontSize()), screen_z::kHudText);
    }
    // HideAll goes through the whole arrays and dereferences each entry, so kObjectives has to
    // supply a node for each kind.
    HideAll();
}

void ObjectivePanel::HideAll() {
    const auto hide = [](Node* node) { node->SetVisible(false); };
    std::ranges::for_each(m_objectiveBackgrounds, hide);
    std::ranges::for_each(m_objectiveIcons, hide);
    std::ranges::for_each(m_objectiveCounters, hide);
    m_objectivesShown.clear();
}

// The claim order decides who gets a slot, and the sort then decides where they stand. With reds,
// ice, crates and a score set, the first three are shown and the score finds no slot.
std::vector<UiObjectiveSprite> ObjectivePanel::KindsToShow(const GameModel& level) {
    std::vector<UiObjectiveSprite> kinds;
    for (UiObjectiveSprite kind : kClaimOrder) {
        if (level.GetObjective(kind) > 0 && kinds.size() < kSlotCount) {
            kinds.push_back(kind);
        }
    }
    std::ranges::sort(kinds);
    return kinds;
}

void ObjectivePanel::SetUpForLevel(const GameModel& level, GameMode mode, const PlateRoom& plateRoom) {
    HideAll();
    // In a game for one, the second player's panel stays hidden and its list empty, which the
    // other methods accept.
    if (m_player == 2 && !mode.twoPlayers) {
        return;
    }
    const std::vector<UiObjectiveSprite> kinds = KindsToShow(level);
    const Vec2 rowCenter = m_topBar.GetPosition() + Vec2(TopBarShareCenter(m_player, mode.twoPlayers, IconWidth()), 0);
    for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
        const UiObjectiveSprite kind = kinds[slot];
        Node* icon = m_objectiveIcons[kind];
        Label* counter = m_objectiveCounters[kind];
        Sprite* background = m_objectiveBackgrounds[slot];
        // Clearing the level has no number to count down, so its counter and badge stay hidden.
        const bool counted = kind != ObjectiveClearLevel;
        icon->SetVisible(true);
        SetAllVisible({counter, background}, counted);
        counter->SetText(ZoUtils::to_string(level.GetObjective(kind)));
        FitAround(*background, *counter);

        // The row is picked by the number of objectives; an empty list never gets here, so the
        // index cannot fall below 0. With icons 60 wide a step is 40: two stand at -40 and 40,
        // three at 0, 80 and -80.
        const float rowOffset = kRowSteps[kinds.size() - 1][slot] * kRowStepInIcons * IconWidth();
        Vec2 home = rowCenter + Vec2(rowOffset, -icon->Height() / 5);
        Vec2 counterOffset{kind == ObjectiveScore ? 0 : IconWidth() / 3, -background->Height() / 2};
        if (mode.classic && slot == 0) {
            PlaceByPlate(plateRoom, *icon, *background, home, counterOffset);
        }
        m_objectivesShown.push_back({icon, counter, background, rowOffset, counterOffset, home});
        m_objectivesShown.back().MoveTo(home);
    }
    // The nodes are shared between levels and may still carry the scale of an earlier pulse.
    SetScale(1);
}

// Takes the usual place on the bar in `home` and `counterOffset` and overwrites what has to
// change. Beside the plate the counter keeps its usual offset; under it, the counter moves to the
// icon's right half.
void ObjectivePanel::PlaceByPlate(const PlateRoom& room, const Node& icon, const Sprite& badge, Vec2& home,
                                  Vec2& counterOffset) {
    // Under the plate the counter keeps below its lower edge.
    const Vec2 underOffset{badge.Width() / 2,
                           std::min(-badge.Height() / 2, room.plate.Bottom() - badge.Height() / 2 - room.under.y)};
    // The lower of the icon's and the badge's bottom edges, as either may reach the board first.
    const float underBottom =
        std::min(room.under.y - icon.Height() / 2, room.under.y + underOffset.y - badge.Height() / 2);
    // Beside it the objective stands on the bar, as a level's objectives do.
    const Vec2 beside{room.plate.Right() + kClearance + icon.Width() / 2, home.y};
    const bool besideFits = beside.x + counterOffset.x + badge.Width() / 2 + kClearance <= room.freeUntil;
    // Under the plate is the first choice. It is given up only if it comes too close to the board
    // and there is room beside the plate; if neither fits, the objective still goes under.
    if (underBottom < room.boardTop + kClearance && besideFits) {
        home = beside;
    } else {
        home = room.under;
        counterOffset = underOffset;
    }
}

Rect ObjectivePanel::GetWidestRow() const {
    const Sprite& badge = *m_objectiveBackgrounds.front();
    const float icon = IconWidth();
    // Slot 1 of a row of three is its right end, and the left end is as far out. With icons 60
    // wide that is 80 from the middle.
    const float outermost = kRowSteps[kSlotCount - 1][1] * kRowStepInIcons * icon;
    // A score's badge widens for its digits.
    const float right = std::max(icon / 2, icon / 3 + kWidestBadgeShare * badge.GetContentSize().x / 2);
    const Rect& bar = m_topBar.GetBoundingBox();
    const float center = m_topBar.GetPosition().x;
    // The left edge needs half an icon, the right one the larger of half an icon and the badge's
    // reach. With icons 60 and a badge 40 wide, the row runs from 110 left of the center to 130
    // right of it.
    return {{center - outermost - icon / 2, bar.Bottom()}, {2 * outermost + icon / 2 + right, bar.size.y}};
}

Rect ObjectivePanel::GetFirstObjectiveBox() const {
    if (m_objectivesShown.empty()) {
        return {};
    }
    const std::vector<Rect> boxes = m_objectivesShown.front().BoxesAtHome();
    // Starts from the first box, since an empty Rect as the start would pull its own corner into
    // the union.
    return std::accumulate(boxes.begin(), boxes.end(), boxes.empty() ? Rect{} : boxes.front(),
                           [](const Rect& around, const Rect& box) { return around.Enclosing(box); });
}

Label* ObjectivePanel::ShowRemaining(UiObjectiveSprite kind, const GameModel& model) {
    const int remaining = model.GetObjective(kind) - model.GetProgress(kind);
    // A score's counter keeps showing the target. Past the target the text also stays: of 12,
    // progress 9 shows 3 and 12 shows 0, but 13 changes nothing.
    if (kind == ObjectiveClearLevel || kind == ObjectiveScore || remaining < 0) {
        return nullptr;
    }
    m_objectiveCounters[kind]->SetText(ZoUtils::to_string(remaining));
    return m_objectiveCounters[kind];
}

// Covers the hidden nodes as well, so the state also holds for kinds that a later level shows.
void ObjectivePanel::SetSunk(bool sunk) {
    const auto sink = [sunk](Node* node) { node->SetGlobalZ(sunk ? -1 : 0); };
    std::ranges::for_each(m_objectiveBackgrounds, sink);
    std::ranges::for_each(m_objectiveIcons, sink);
    std::ranges::for_each(m_objectiveCounters, sink);
}

void ObjectivePanel::GatherAt(Vec2 center) {
    for (const Shown& shown : m_objectivesShown) {
        // Leaves `home` alone, as FlyHome needs it for the way back. An offset of 80 is spread to
        // 112.
        shown.MoveTo(center + Vec2(kGatheredSpread * shown.rowOffset, 0));
    }
}

void ObjectivePanel::SetScale(float scale) {
    for (const Shown& shown : m_objectivesShown) {
        shown.icon->SetScale(scale);
        shown.counter->SetScale(scale);
        shown.background->SetScale(scale);
    }
}

bool ObjectivePanel::FlyHome() {
    bool allHome = true;
    for (const Shown& shown : m_objectivesShown) {
        // Each objective moves before its test, and the loop does not stop at one still on its
        // way, so they all fly at once. With none shown the result is true straight away.
        shown.MoveTo(StepToward(shown.icon->GetPosition(), shown.home, kFlightPointsPerFrame));
        // An exact comparison, which counts on StepToward landing on the target itself.
        allHome = allHome && shown.icon->GetPosition() == shown.home;
    }
    return allHome;
}

std::vector<Rect> ObjectivePanel::Shown::BoxesAtHome() const {
    std::vector<Rect> boxes;
    for (const Node* node : std::initializer_list<const Node*>{icon, counter, background}) {
        if (node->IsVisible()) {
            // Moved from wherever the intro has it.
            Rect box = node->GetBoundingBox();
            // The icon's distance from home applies to all three parts, because MoveTo keeps them
            // at fixed offsets. With the icon at (200, 300) and home at (50, 600), each box shifts
            // by (-150, 300).
            box.origin += home - icon->GetPosition();
            boxes.push_back(box);
        }
    }
    return boxes;
}

void ObjectivePanel::Shown::MoveTo(Vec2 position) const {
    icon->SetPosition(position);
    counter->SetPosition(position + counterOffset);
    background->SetPosition(position + counterOffset);
}

}  // namespace crumb
