// What a level can show while it is played.

#include "economy/HelperKind.h"
#include "foundation/StoreKeys.h"
#include "front/MapZones.h"
#include "gallery/Tour.h"

namespace crumb {
namespace {

/// Keeps a level from being won by what is shown on it.
const Tags kFarGoal{{"[destroy_red]", 60}};

// The rows are drawn from the top down, with X for the walls. Column 4 stays open above the bottom
// row, because SpecialBlocks drops its pairs there.
const Rows kEveryBlock{
    "X>EXEEEEXvX",  //
    "XXEXEEEXXEX",  //
    "XXXXEEEXE<X",  //
    "XEbEEEEXXXX",  //
    "XFEEEEEUUbX",  //
    "X#MEEE0EE#X",  //
    "XIICEECsS$X",  //
    "XRGYPBN##MX",
};

// Column 5 is open at the top for the falling pair but filled in row 2, where Helpers aims.
const Rows kFullBoard{
    "XAAEEEEAAAX",  //
    "XAbAEEAAsAX",  //
    "XAAAAAAAAAX",  //
    "XASAAAA$AAX",  //
    "XAAAAAAAAAX",  //
    "XRGYPBNAAAX",
};

}  // namespace

void Tour::Zones() {
    Launch(Veteran(kLevelCount));
    for (int zone = kZoneCount; zone >= 1; --zone) {
        // Picks the third level from the end of the zone. All levels count as won, so each of them
        // can be started.
        Me().StartLevel(zone * kLevelsPerZone - 2, {.waitOutIntro = false});
        Stop(std::to_string(zone) + "-intro", 1.2f);
        Me().WaitOutIntro();
        WaitForPair();
        Stop(std::to_string(zone) + "-play", 1);
        Game().Stroke(Key::Back);
        Me().Press("GameExitButtonText");
        // Fills the lives up again, so that leaving one level after another cannot use them up
        // before the last zone.
        Store().SetInt(keys::kLives, 5);
    }
}

void Tour::SpecialBlocks() {
    Launch(Veteran(40));
    // The goal of 0 reds stands ahead of the usual 3 that Play adds.
    Play(41, kEveryBlock, {{"[destroy_red]", 0}, {"[monster]", 2}, {"[ice]", 2}, {"[chameleon]", 2}});
    Stop("at-rest");
    // Every landing takes the countdown one further, so this many drops bring the special blocks
    // to the point of acting.
    for (int landing = 1; landing <= kSpecialBlockCountdown; ++landing) {
        Me().Drop(ColorBlack, ColorBlack, 4);
    }
    Stop("acting");

    Launch(Veteran(40));
    // Reds lie in columns 2 and 3 of the bottom row with free places beside them. The red pair
    // dropped at column 4 joins them and clears a line next to the blocks that are meant to break.
    Play(41, {"XEFEEEEEEEX", "X#RREE#NIEX"}, {{"[destroy_red]", 0}, {"[crate]", 2}, {"[friendly]", 1}, {"[clear]", 1}});
    Me().Drop(ColorRed, ColorRed, 4);
    Stop("breaking", 0.2f);
    // Counts on from the stop before, so this is about 1.2 seconds after the drop.
    Stop("chicken-flying", 1);
}

void Tour::PowerUps() {
    const std::pair<const char*, QuadType> kinds[] = {
        {"pepper", QuadTypeLinePowerUp}, {"cupcake", QuadTypeExplosionPowerUp}, {"drink", QuadTypeColorPowerUp}};
    for (const auto& [name, kind] : kinds) {
        Launch(Veteran(3));
        Play(4, {"XRGYEEEEYRX", "XGYPBREEPGX", "XYPBGYPGBYX", "XRBGYPBRGRX"}, kFarGoal);
        // Row 3 counts from the bottom. The red block already there becomes a power-up, and a red
        // pair in columns 6 and 7 then makes three with it.
        Player::Model().GetQuad(3, 5)->SetBlock(ColorRed, kind);
        Stop(std::string(name) + "-glowing", 0.3f);
        Me().Drop(ColorRed, ColorRed, 6);
        // The power-up leaves this list when it goes off, which gives the moment from which the
        // short delay below is counted.
        Me().WaitUntil([] { return Player::Model().GetPowerupQuads().empty(); }, name);
        Stop(std::string(name) + "-going-off", 0.15f);
    }
}

void Tour::FoodStyles() {
    const std::pair<const char*, FoodStyle> styles[] = {{"original", FoodStyleDefault},
                                                        {"sticker", FoodStyleOutlined},
                                                        {"sketch", FoodStyleConcept},
                                                        {"neon", FoodStyleNeon}};
    for (const auto& [name, style] : styles) {
        Launch(Veteran(3));
        // Set after the launch, because Veteran's saved game selects the default style, and before
        // the level that shows it begins.
        Store().SetInt(keys::kFoodStyleSelected, style);
        Play(4, kFullBoard, {{"[score]", 12000}, {"[destroy_blue]", 25}});
        Stop(name);
    }
}

void Tour::Helpers() {
    Launch(Veteran(40));
    Play(41, kFullBoard, kFarGoal);
    for (const HelperInfo& helper : kHelpers) {
        const std::string name = std::to_string(HelperNumber(helper.kind));
        Game().TapPicture(helper.icon);
        StopAtLargestText(name + "-aiming");
        Game().Tap(*Player::Model().GetQuad(2, 5)->GetSprite());
        Stop(name + "-used", 0.2f);
        // The next helper is tapped in the same level, so play has to be back to normal first.
        WaitForPair();
    }
    Store().SetInt(keys::HelperStock(HelperNumber(DeathTouch)), 0);
    // With an empty stock the same icon opens the store instead of aiming. The index needs
    // kHelpers to be in the order of the enum.
    Game().TapPicture(kHelpers[DeathTouch].icon);
    Stop("store");
}

}  // namespace crumb
