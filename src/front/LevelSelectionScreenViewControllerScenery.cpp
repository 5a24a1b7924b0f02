/*
 * Places the decorations beside the path and at its tiles, and then keeps them moving. The placing
 * methods sort what they create into lists of wind sprites, bobbing nodes, sleeping labels and
 * chickens, and AnimateScenery goes through these lists on each call. The snores, the gusts and
 * the blinking count calls, while the bobbing and the shaders follow the time passed.
 */
#include <algorithm>
#include <cstdlib>

#include "foundation/ZoUtils.h"
#include "front/LevelSelectionScreenViewController.h"

namespace crumb {
namespace {

constexpr float kShaderTimeRate = 0.08f;
constexpr float kWindStep = 0.5f;
constexpr float kWeakestWind = 2;
constexpr float kStrongestWind = 6;

// The ambient cycle counts frames.
constexpr int kCycleStart = -1;
constexpr int kCycleFrames = 100;
constexpr int kFramesPerSnore = 25;
// One text for each 25 of the 100 frames, so a change to either number needs a table of matching
// length.
constexpr const char* kSnores[] = {"", "Z", "Z\n Z", "Z\n Z\n  Z"};

constexpr float kBlinkStep = 0.1f;
constexpr float kBlinkLength = 2.5f;

int RandomFrom(int lowest, int highest) {
    return lowest + std::rand() % (highest - lowest + 1);
}

Vec2 PictureSize(const std::string& image) {
    return Engine::Get().GetAssets().GetTexture(image)->size;
}

/// In whole points, and such that a picture of this height stays out of the water below and above.
Vec2 RandomPlaceIn(const Rect& ground, float height) {
    const int x = RandomFrom(static_cast<int>(ground.Left()), static_cast<int>(ground.Right()));
    // A height of 30 on ground from 0 to 100 gives 20 to 55. The ground has to be more than about
    // 2.2 times as tall as the picture, or the range turns over.
    const int y =
        RandomFrom(static_cast<int>(ground.Bottom() + height / 1.5f), static_cast<int>(ground.Top() - 1.5f * height));
    return {x, y};
}

// The name of the picture at tile 5 also decides whether the zone's picture at tile 15 floats.
bool Floats(const MapZone& zone) {
    return ZoUtils::ContainsString(zone.decoAt5.c_str(), "Bubbles") ||
           ZoUtils::ContainsString(zone.decoAt5.c_str(), "Toast");
}

}  // namespace

void LevelSelectionScreenViewController::ScatterSideDecorations(const MapZone& zone, const Rect& left,
                                                                const Rect& right) {
    std::vector<Vec2> places;
    for (int i = 0; i < zone.sideDecoCount; ++i) {
        for (const Rect& ground : {right, left}) {
            places.push_back(RandomPlaceIn(ground, PictureSize(zone.sideDeco).y));
        }
    }
    // What stands lower is nearer, and is drawn later.
    std::ranges::stable_sort(places, [](Vec2 a, Vec2 b) { return a.y > b.y; });
    for (const Vec2 place : places) {
        CreateSideDecoration(zone.sideDeco, zone.sideDecoRandom, place, zone.sideDecoWind, zone.zoneTint.AsColor());
    }
}

void LevelSelectionScreenViewController::CreateSideDecoration(std::string image, bool randomize, Vec2 position,
                                                              bool wind, Color tint) {
    if (image == "rock1.png") {
        image = "rock" + ZoUtils::to_string(RandomFrom(1, 2)) + ".png";
    }
    Sprite* sprite = AddSprite(*this, image, position);
    if (wind) {
        sprite->SetShader("TreeWind", m_windVertexSource, m_windFragmentSource);
        // Only listed sprites get the wind's values from AnimateShaders.
        m_windSprites.push_back(sprite);
    }

    if (randomize) {
        const auto paleChannel = [] { return static_cast<std::uint8_t>(RandomFrom(200, 255)); };
        // Held at its foot, so a random scale of 0.5 to 1.25 leaves it standing on its place.
        sprite->SetAnchor({0.5f, 0});
        sprite->SetScale(static_cast<float>(RandomFrom(50, 125)) / 100);
        sprite->SetFlippedX(RandomFrom(0, 1) == 1);
        sprite->SetColor({paleChannel(), 255, paleChannel()});
    } else {
        sprite->SetScale(0.9f);
    }
    // White stands for no tint; any other tint replaces the random colour.
    if (tint != colors::kWhite) {
        sprite->SetColor(tint);
    }
}

Sprite* LevelSelectionScreenViewController::CreateDecoration(const MapZone& zone, const std::string& image, Vec2 tile) {
    Sprite* decoration = AddSprite(*this, image, tile, kDecorationZ);
    // Moves it left by two thirds of its width, 60 for a picture 90 wide. The callers place
    // labels, chickens and trees from this shifted position.
    decoration->MoveBy({-decoration->Width() / 1.5f, 0});
    if (Floats(zone)) {
        m_bobbingNodes.push_back(decoration);
    }
    return decoration;
}

void LevelSelectionScreenViewController::DecorateTile5(const MapZone& zone, Vec2 tile) {
    Sprite* decoration = CreateDecoration(zone, zone.decoAt5, tile);
    const Vec2 position = decoration->GetPosition();
    const Color tint = zone.zoneTint.AsColor();

    if (zone.decoAt5 == "FoodStand.png") {
        m_foodStandBlink = AddSprite(*this, "FoodStandBlink.png", position, kDecorationZ);
        m_foodStandBlink->SetVisible(false);
    } else if (zone.decoAt5 == "DecorationCrums2.png") {
        CreatePeckingChickens(position);
    } else if (zone.decoAt5.starts_with("DecorationMonstersBubbles")) {
        CreateSleepingLabel(position + decoration->GetContentSize() * Vec2(-1, 1) / 3.0f);
    }
    // The picture at tile 15 decides about this tree, though it stands at tile 5.
    if (zone.decoAt15 == "TreeDeco2.png") {
        CreateSideDecoration("tree.png", /*randomize=*/false, position, /*wind=*/true, tint);
    }
    if (zone.shaderName.empty()) {
        decoration->SetColor(tint);
    }
}

void LevelSelectionScreenViewController::DecorateTile15(const MapZone& zone, Vec2 tile) {
    const Sprite* decoration = CreateDecoration(zone, zone.decoAt15, tile);
    const Vec2 position = decoration->GetPosition();

    if (zone.decoAt15 == "TreeDeco1.png") {
        CreateSideDecoration("tree.png", /*randomize=*/false, position, /*wind=*/true, zone.zoneTint.AsColor());
    } else if (zone.decoAt15 == "DecorationCrums.png") {
        const Vec2 chicken = PictureSize("chickenPeck0.png");
        // The two birds stand 1.6 picture widths apart, so they do not cover each other.
        CreatePeckingChickens(position + chicken * Vec2(0.5f, 0));
        CreatePeckingChickens(position + chicken * Vec2(-1.1f, 0.5f));
    } else if (zone.decoAt15 == "DecorationMonstersToast.png") {
        CreateSleepingLabel(position + decoration->GetContentSize() / 3.0f);
    }
}

void LevelSelectionScreenViewController::CreateSleepingLabel(Vec2 position) {
    Label* label = AddChild(MakeLabel("zzz", ZoUtils::GetDesignFontSize()), kDecorationZ);
    label->SetTextColor(colors::kBlack);
    label->SetAlignment(Label::Alignment::Left);
    // Held by its left edge, so the text grows to the right as the snore gets longer.
    label->SetAnchor({0, 0.5f});
    label->SetPosition(position);
    m_bobbingNodes.push_back(label);
    m_sleepingLabels.push_back(label);
}

void LevelSelectionScreenViewController::CreatePeckingChickens(Vec2 position) {
    m_peckingChickens.push_back({.headUp = AddSprite(*this, "chickenPeck0.png", position, kDecorationZ),
                                 .pecking = AddSprite(*this, "chickenPeck1.png", position, kDecorationZ)});
    m_peckingChickens.back().pecking->SetVisible(false);
}

void LevelSelectionScreenViewController::AnimateScenery(float dt) {
    StepAmbientCycle();
    StepBlinkAndPeck();
    for (Node* node : m_bobbingNodes) {
        node->MoveBy({0, m_bobSpeed * dt});
    }
    AnimateShaders(dt);
}

// The counter runs from 1 to 100 and then returns to -1, where the next call changes the wind, so
// a round takes 100 calls. The text changes at 25, 50 and 75, and at 100 the remainder of 0 picks
// the empty one.
void LevelSelectionScreenViewController::StepAmbientCycle() {
    if (m_sleepCounter == kCycleStart) {
        const float change = RandomFrom(0, 1) == 0 ? kWindStep : -kWindStep;
        m_windStrength = std::clamp(m_windStrength + change, kWeakestWind, kStrongestWind);
        m_sleepCounter = 1;
        return;
    }
    if (++m_sleepCounter % kFramesPerSnore != 0) {
        return;
    }

    for (Label* label : m_sleepingLabels) {
        label->SetText(kSnores[m_sleepCounter % kCycleFrames / kFramesPerSnore]);
    }
    // Reached once a round, so after a shorter first stretch things drift for 100 calls one way
    // and 100 back.
    if (m_sleepCounter == kFramesPerSnore) {
        m_bobSpeed = -m_bobSpeed;
    } else if (m_sleepCounter == kCycleFrames) {
        m_sleepCounter = kCycleStart;
    }
}

void LevelSelectionScreenViewController::StepBlinkAndPeck() {
    // The step is the same however long the frame took. A timer set to 5 waits about 25 calls to
    // fall below 2.5, and the blink then shows for about 25 more.
    m_blinkTimer -= kBlinkStep;
    if (m_blinkTimer >= kBlinkLength) {
        return;
    }
    // Drawn once for each blink and kept until it is over, so the bird that lowers its head is
    // also the one that raises it. The list must hold a bird by now, as its size is the divisor.
    if (!m_peckIndex) {
        m_peckIndex = std::rand() % m_peckingChickens.size();
    }

    const bool over = m_blinkTimer <= 0;
    const PeckingChicken& chicken = m_peckingChickens[*m_peckIndex];
    SetAllVisible({m_foodStandBlink, chicken.pecking}, !over);
    chicken.headUp->SetVisible(over);
    if (over) {
        m_blinkTimer = static_cast<float>(RandomFrom(5, 19));
        m_peckIndex.reset();
    }
}

void LevelSelectionScreenViewController::AnimateShaders(float dt) {
    // One second adds 0.08 here, and 0.8 to the time the wind sprites get.
    m_windTime += dt * kShaderTimeRate;
    for (Sprite* sprite : m_windSprites) {
        sprite->SetUniform("u_windValues", {m_windTime * 10, m_windStrength, m_windValueZ});
    }
    m_gooBackground->SetUniform("u_timePassed", {m_windTime, m_windTime});
    // The same time with its sign turned, so this value falls while the goo's rises.
    m_repeatBackground->SetUniform("u_timePassed", {-m_windTime, -m_windTime});
}

}  // namespace crumb
