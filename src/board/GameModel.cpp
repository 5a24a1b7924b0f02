/*
 * Builds the board's cells, takes them down, and changes their pictures and drawing order. The
 * same cells are listed twice, flat in m_cells and by row and column in m_grid, as plain pointers
 * to children of the layer. RemoveQuads has to run before the grid is built again, because
 * InitQuads does not empty the creator, bubble, monster and falling lists.
 */
#include "board/GameModel.h"

#include "board/FlyingChicken.h"
#include "foundation/Events.h"
#include "foundation/Widgets.h"

namespace crumb {
namespace {

constexpr int kHighestFreshBlockRow = 5;

/// Loads every picture that a cell can show, so that none is loaded in the middle of play.
void PreloadPictures(Node& layer) {
    for (const std::string sheet : {"monstersAnimations", "blankFrame", "chickenAnimation", "explosionAnimation"}) {
        Engine::Get().GetAssets().AddSpriteSheet(sheet + ".plist");
        layer.AddChild(SpriteBatch::create(sheet + ".png"));
    }

    // Each picture is loaded by putting a sprite that uses it on the layer, at the parking place.
    const auto warm = [&layer](const std::string& picture) { AddSprite(layer, picture, kParkingPlace); };
    for (int color = 0; color < kMostColors; ++color) {
        const std::string word = ColorWord(static_cast<QuadColors>(color));
        for (const char* block : {"square_", "square_p1_", "square_p2_", "square_p3_"}) {
            // Counts on the styles being consecutive numbers. Red plain food gives
            // square_redNew.png, square_redOutlined.png, square_red.png and square_redNeon.png,
            // since the third style has no ending of its own.
            for (int style = FoodStyleDefault; style <= FoodStyleNeon; ++style) {
                warm(block + word + FoodStyleExtension(style));
            }
        }
        warm("square_bubble_" + word + ".png");
        warm("square_bubbleNeon_" + word + ".png");
    }
    for (const char* picture : {"square_black.png", "square_X.png", "square_XR.png", "CrateSprite.png", "friendly.png",
                                "FoodCreatorSprite.png", "quad_background.png", "square_gate.png", "square_none.png",
                                "square_ice.png", "ColorChanger.png"}) {
        warm(picture);
    }
}

void SetCellLocalZ(Quad& cell, int spriteZ, int labelZ, int overlayZ) {
    cell.SetLocalZorder(spriteZ, labelZ);
    if (Sprite* overlay = cell.GetExtraSprite()) {
        overlay->SetLocalZ(overlayZ);
    }
}

}  // namespace

GameModel::GameModel(int player)
    : m_player(player),
      m_events(&Engine::Get().GetEvents()),
      m_arcade(std::make_unique<ArcadeModeManager>(player, *this)) {}

const QuadGrid& GameModel::InitQuads(Node& layer, b2World& world, bool preload) {
    if (preload) {
        PreloadPictures(layer);
    }
    m_grid.assign(kRowCount, {});
    m_cells.clear();
    for (int row = 0; row < kRowCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            const bool isWall = row == 0 || row == kRowCount - 1 || column == 0 || column == kColumnCount - 1;
            // Inside the walls, columns 1 to 9, rows 1 to 5 are created as not empty and rows 6 to
            // 12 as empty.
            const bool isEmpty = !isWall && row > kHighestFreshBlockRow;
            const Ref<Quad> cell = Quad::create(row, column, isWall, isEmpty, PairSideNone, m_player, world);
            cell->AddSpriteTo(layer);
            cell->AddLabelTo(layer);
            // The local reference ends with this pass of the loop, so the stored pointer relies on
            // the layer keeping the cell.
            m_cells.push_back(layer.AddChild(cell));
            m_grid[row].push_back(cell.get());
        }
    }
    return m_grid;
}

// The special lists point at the same cells as m_cells, so all of them are emptied together; an
// entry left behind would outlive its cell.
void GameModel::RemoveQuads() {
    for (Quad* cell : m_cells) {
        cell->Cleanup();
    }
    for (FlyingChicken* chicken : m_flyingChickens) {
        chicken->RemoveFromParent();
    }
    m_flyingChickens.clear();
    m_grid.clear();
    for (QuadList* list : {&m_cells, &m_creators, &m_bubbles, &m_monsters, &m_fallingQuads}) {
        list->clear();
    }
}

void GameModel::ChangeQuadsSpriteId(int id) {
    // Stepping goes 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 is 1. Any other id is taken as it is.
    m_spriteId = id == kNextFoodStyle ? m_spriteId % FoodStyleNeon + 1 : id;
    const std::string extension = GetQuadsSpriteNameExtension();
    for (Quad* cell : m_cells) {
        // The ending comes first, so that setting the same colour and type again can pick the
        // picture by it.
        cell->SetSpriteNameExtension(extension);
        cell->SetBlock(cell->GetQuadColor(), cell->GetQuadType());
    }
}

void GameModel::PositionQuadsLabels() {
    for (const QuadList* list : {&m_bubbles, &m_monsters}) {
        for (const Quad* quad : *list) {
            // Moves the label left and down from the sprite's position: a content size of 70 by 70
            // gives 20 each way.
            quad->GetLabel()->SetPosition(quad->GetSprite()->GetPosition() - quad->GetOriginalContentSize() / 3.5f);
        }
    }
    // Classic monsters never eat, so they have nothing to count down to.
    for (const Quad* monster : m_monsters) {
        monster->GetLabel()->SetVisible(!IsClassicArcadeMode());
    }
}

void GameModel::SetGlobalZOrderOfAllQuads(int z) {
    for (const Quad* cell : m_cells) {
        // The label is taken to share the sprite's value and is skipped with it, so neither should
        // be changed alone. The overlay is set regardless, as this test says nothing about it.
        if (cell->GetSprite()->GetGlobalZ() != z) {
            cell->GetSprite()->SetGlobalZ(z);
            cell->GetLabel()->SetGlobalZ(z);
        }
        if (Sprite* overlay = cell->GetExtraSprite()) {
            overlay->SetGlobalZ(z);
        }
    }
}

// Puts the whole board on one level until ResetLocalZOrderOfAllQuads is called. Chickens drop to 0
// whatever `z` is, and any `labelZ` but 0 sends the second event.
void GameModel::SetLocalZOrderOfAllQuads(int z, int labelZ) {
    for (FlyingChicken* chicken : m_flyingChickens) {
        chicken->SetLocalZ(0);
    }
    m_events->Dispatch(labelZ == 0 ? events::kSetZOrderChicken0 : events::kSetZOrderChicken2);
    for (Quad* cell : m_cells) {
        SetCellLocalZ(*cell, z, labelZ, /*overlayZ=*/z);
    }
}

// Works from fixed values and the cells' present types, not from saved ones, so it can be
// repeated, and blocks that changed in the meantime get the order of their new type.
void GameModel::ResetLocalZOrderOfAllQuads() {
    for (FlyingChicken* chicken : m_flyingChickens) {
        chicken->SetLocalZ(FlyingChicken::kLocalZ);
    }
    for (Quad* cell : m_cells) {
        SetCellLocalZ(*cell, cell->IsTypeWithHighLocalZOrder() ? 1 : 0, Quad::kTimerLabelZ, /*overlayZ=*/0);
    }
}

}  // namespace crumb
