/*
 * Builds the map zone by zone from the bottom up: background, water line, path tiles, and level
 * buttons on the last tiles of each zone. Each CreateLevelSet call continues from
 * m_lastTilePosition, m_lastBackgroundPosition and m_levelCount, so zones must be created in
 * order. The first call needs isFirstSet, since it sets the tile size and the first background
 * that later steps measure by. Zones with the "repeatBG" shader share a single sprite, which
 * RepositionBgWithShader moves between a low and a high place as the camera moves.
 */
#include "foundation/AudioManager.h"
#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "front/Entrance.h"
#include "front/LevelSelectionScreenViewController.h"
#include "game_screen/LevelRecords.h"
#include "overlays/MenuPrompt.h"

namespace crumb {
namespace {

struct PathTile {
    const char* image;
    Vec2 step;  ///< from the tile before, in tiles
};
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

/// One bend to the right and one to the left. A zone's path has two of these.
constexpr PathTile kMeander[] = {
    {"LevelVertical.png", kUp},      {"levelBottomRight.png", kUp},  {"LevelHorizontal.png", kRight},
    {"LevelHorizontal.png", kRight}, {"levelTopLeft.png", kRight},   {"LevelVertical.png", kUp},
    {"levelBottomLeft.png", kUp},    {"LevelHorizontal.png", kLeft}, {"LevelHorizontal.png", kLeft},
    {"levelTopRight.png", kLeft},
};
// Two rounds of kMeander. One round goes three tiles right and three back while rising four, so a
// zone rises eight tiles and ends in the column where it began. A count that is not a multiple of
// ten would break the path where the next zone starts again at entry 0.
constexpr int kTilesPerZone = 20;
// The buttons take the last tiles of a zone. With 15 levels to a zone they would begin at tile 5
// and leave tiles 0 to 4 bare.
constexpr int kFirstLevelTile = kTilesPerZone - kLevelsPerZone;

/// A billboard's tag is this less its index.
constexpr int kBillboardTagBase = 2000;

// Indices into the zones.
constexpr int kLowTiledZone = 1;
// Both indices must name zones that use "repeatBG": RepositionBgWithShader takes the tint from
// them, but the place from what CreateShaderBackground recorded.
constexpr int kHighTiledZone = 5;

}  // namespace

void LevelSelectionScreenViewController::CreateLevelSet(const MapZone& zone, bool isFirstSet) {
    const Sprite* background = CreateZoneBackground(zone, isFirstSet);
    if (!zone.shaderName.empty()) {
        CreateShaderBackground(zone, background->GetPosition());
    }

    // Each background overlaps the one below by a point, and the water makes up for it to stay under its bridge.
    const int zoneNumber = m_levelCount / kLevelsPerZone + 1;
    // The zone number counts from 1 and is right only before CreatePath adds this zone's levels to
    // m_levelCount. With 15 levels to a zone, the third call finds 30 and gets 3, so the water is
    // raised by three points.
    const Vec2 shore = background->GetPosition() + Vec2(0, background->Height() / 2 + static_cast<float>(zoneNumber));
    Sprite* water = AddSprite(*this, "waterLine.png", shore, kPathZ);
    water->SetScaleX(ZoUtils::IsComputer() ? 2.5f : 1);
    water->SetScaleY(0.5f);

    // Has to run before the camera's limit is worked out, because it moves m_lastTilePosition up
    // to this zone's last tile.
    CreatePath(zone, isFirstSet);

    const float roomForBar = ZoUtils::IsComputer() ? -m_topBar->Height() / 4 : m_topBar->Height() - 1;
    // Each zone overwrites the limit, so the last one created decides it. With the top tile at
    // 5000, a visible height of 800, a tile height of 100, no notch and 99 for the bar, the limit
    // is 5000 - 400 + 50 + 99 = 4749.
    m_cameraMaxY =
        m_lastTilePosition.y - VisibleArea().size.y / 2 + m_tileSize.y / (HasNotch() ? 1.25f : 2) + roomForBar;
}

Sprite* LevelSelectionScreenViewController::CreateZoneBackground(const MapZone& zone, bool isFirstSet) {
    const auto add = [&](Vec2 position) {
        Sprite* ground = AddSprite(*this, zone.tileImage, position);
        ground->SetColor(zone.zoneTint.AsColor());
        // A zone with a shader still gets its plain sprite, only unseen, because its position and
        // height place the shader's sprite, the water and the next zone.
        ground->SetVisible(zone.shaderName.empty());
        return ground;
    };

    Sprite* background = add(VisibleArea().Center());
    if (isFirstSet) {
        m_firstBackground = background;
    } else {
        // Positions are centres, so one full height less a point leaves the overlap between
        // backgrounds of equal height: 1000 high above a centre at 500 gives 1499.
        background->SetY(m_lastBackgroundPosition.y + background->Height() - 1);
    }
    m_lastBackgroundPosition = background->GetPosition();

    if (ZoUtils::IsComputer()) {
        const Vec2 width{background->Width(), 0};
        const Sprite* right = add(m_lastBackgroundPosition + width);
        const Sprite* left = add(m_lastBackgroundPosition - width);
        ScatterSideDecorations(zone, left->GetBoundingBox(), right->GetBoundingBox());
    }
    return background;
}

void LevelSelectionScreenViewController::CreateShaderBackground(const MapZone& zone, Vec2 position) {
    const bool tiled = zone.shaderName == "repeatBG";
    // The first tiled zone makes the sprite and sets the low place. A later one only records the
    // high place, and leaves the sprite where it is.
    if (tiled && m_repeatBackground) {
        m_repeatBackgroundHighPosition = position;
        return;
    }

    // On a computer the sprite is three backgrounds wide, to cover the two flanking ones as well.
    // The size comes from the first background, so the first set must have been made.
    const Vec2 size = m_firstBackground->GetContentSize() * Vec2(ZoUtils::IsComputer() ? 3 : 1, 1);
    Sprite* background = ZoUtils::CreateSpriteWithShader(zone.bgTexture + ".png", zone.shaderName,
                                                         zone.zoneTint.AsColor(), position, size, this, 0);
    if (tiled) {
        m_repeatBackground = background;
        m_repeatBackgroundLowPosition = position;
    } else {
        m_gooBackground = background;
    }
}

// Needs the shared sprite and the buttons of the zone above the low one, so it may run only after
// those zones have been created.
void LevelSelectionScreenViewController::RepositionBgWithShader() {
    // The change is made in the zone above the lower of the two, while neither shows.
    const float zoneAboveY = m_levelMenus[std::size_t{kLowTiledZone + 1} * kLevelsPerZone]->Y();
    // The index used for zoneAboveY is that of the first button in the zone above: with 15 levels
    // to a zone it is 30, which is level 31.
    const bool high = GetCameraY() > zoneAboveY + VisibleArea().Bottom() + VisibleArea().size.y / 3.5f;
    const ZoneTint& shift = m_zones[high ? kHighTiledZone : kLowTiledZone].zoneTint;

    m_repeatBackground->SetPosition(high ? m_repeatBackgroundHighPosition : m_repeatBackgroundLowPosition);
    // The tint has to change along with the place, since the same sprite serves zones of different
    // colours.
    m_repeatBackground->SetUniform("u_colorMod", {shift.red, shift.green, shift.blue});
    m_repeatBackground->SetUniform("u_BrightnessMod", {-0.1f});
}

void LevelSelectionScreenViewController::CreatePath(const MapZone& zone, bool isFirstSet) {
    for (int i = 0; i < kTilesPerZone; ++i) {
        const PathTile& kind = kMeander[i % std::size(kMeander)];
        const Ref<Sprite> tile = Sprite::create(kind.image);
        if (isFirstSet && i == 0) {
            m_tileSize = tile->GetContentSize();
            // FirstTilePosition reads m_tileSize, so the size must be set first.
            m_lastTilePosition = FirstTilePosition();
        } else {
            // Tile 0 of a later zone takes its step from the last tile of the zone below, which
            // joins the two paths.
            m_lastTilePosition += kind.step * tile->GetContentSize();
        }
        tile->SetPosition(m_lastTilePosition);
        AddChild(tile, kPathZ);

        // Tiles 5 and 15 stand in the right-hand column of the path and tile 10 in the left-hand
        // one, which leaves the billboard room on its right.
        if (i == 5) {
            DecorateTile5(zone, m_lastTilePosition);
        } else if (i == 10) {
            CreateBillboard(zone, m_lastTilePosition);
        } else if (i == 15) {
            DecorateTile15(zone, m_lastTilePosition);
        }
        if (i >= kFirstLevelTile) {
            CreateLevelButton(m_lastTilePosition);
        }
    }
}

Vec2 LevelSelectionScreenViewController::FirstTilePosition() const {
    // The path's two outer columns are three tiles apart, so starting one and a half tiles left of
    // the centre puts it in the middle.
    return {VisibleArea().Center().x - 1.5f * m_tileSize.x,
            VisibleArea().Bottom() + m_firstBackground->GetBoundingBox().Bottom()};
}

void LevelSelectionScreenViewController::CreateLevelButton(Vec2 position) {
    const int level = ++m_levelCount;
    const float fontSize = ZoUtils::GetDesignFontSize();

    const auto button =
        PictureItem::create("Level.png", "Level.png", [this](MenuItem* sender) { SelectLevel(sender); });
    button->SetTag(MenuPrompt::kLevelTagBase + level);
    PopIn(*button);
    m_levelMenus.push_back(AddChild(MenusLevelSelectionScreen::create(button), kPathZ));
    m_levelMenus.back()->SetPosition(position);

    Label* result = AddChild(MakeLabel("", fontSize, kOutline), kDecorationZ);
    result->SetPosition(position + Vec2(fontSize / 4, -1.5f * fontSize));
    result->SetRotation(-15);
    result->SetBold();
    PopIn(*result);
    // Labels and menus are added in level order, which lookups such as label level - 1 depend on.
    m_percentageLabels.push_back(result);
    ShowPercentage(level, StoredPercentage(level));

    Label* number = AddChild(MakeLabel(ZoUtils::to_string(level), 1.5f * fontSize, kOutline), kDecorationZ);
    number->SetPosition(position);
    PopIn(*number);

    // A result above zero opens both its own level and the next: 40 percent on level 3 opens 3 and
    // 4. The test for level 1 comes first, so no result is asked for level 0.
    SetLevelOpen(level, level == 1 || GetPercentage(level) > 0 || GetPercentage(level - 1) > 0 || ZoUtils::IsDebug());
    // ConfirmLevelSelect stores the chosen level under this key, and levels start at 1, so a phone
    // shows the hand only while the key reads 0.
    if (level == 1 && (ZoUtils::IsComputer() || Store().GetInt(keys::kLastLevelSelected) == 0)) {
        CreateHand(position - Vec2(button->Width() / 1.25f, button->Height() / 8));
    }
}

void LevelSelectionScreenViewController::CreateHand(Vec2 position) {
    m_hand = AddSprite(*this, "HandPointing.png", position, kPromptZ);
    m_hand->SetRotation(80);
    PopIn(*m_hand, 0.75f);
    if (!ZoUtils::IsComputer()) {
        Beckon(*m_hand, -m_hand->GetContentSize() / 4.0f, 1);
    }
}

void LevelSelectionScreenViewController::CreateBillboard(const MapZone& zone, Vec2 tile) {
    const auto billboard = PictureItem::create(zone.billboardImage, zone.billboardImage,
                                               [this](MenuItem* sender) { BillBoardsPressed(sender); });
    billboard->SetTag(kBillboardTagBase - zone.billboardIndex);
    billboard->SetPosition(tile + Vec2(billboard->Width() / 1.5f, 0));
    billboard->SetScale(0.9f);
    // Even where it is not shown the billboard is made, because the side decorations take their
    // place from it.
    billboard->SetVisible(zone.shaderName.empty() && !ZoUtils::IsComputer());
    m_billboardMenus.push_back(AddChild(MenusLevelSelectionScreen::create(billboard), kDecorationZ));

    if (ZoUtils::IsComputer() && !zone.sideDeco.empty()) {
        const Vec2 offset{billboard->Height() / 2, 0};
        for (const Vec2 position : {billboard->GetPosition() + offset, billboard->GetPosition() - offset}) {
            CreateSideDecoration(zone.sideDeco, /*randomize=*/false, position, zone.sideDecoWind,
                                 zone.zoneTint.AsColor());
        }
    }
}

void LevelSelectionScreenViewController::BillBoardsPressed(MenuItem* sender) const {
    if (!m_touchAccepted) {
        return;
    }
    // The zone's billboardIndex picks the link and must lie from 0 to 3. Index 2 gives the tag
    // 1998, and 2000 - 1998 finds the third entry again.
    const std::string_view links[] = {config::kStudioLink, config::kOtherGameLinks[2], config::kOtherGameLinks[1],
                                      config::kOtherGameLinks[0]};
    ThisDevice().OpenLink(std::string(links[kBillboardTagBase - sender->GetTag()]));
    AudioManager::FeedbackAction("light");
}

}  // namespace crumb
