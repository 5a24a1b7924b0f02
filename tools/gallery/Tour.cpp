/*
 * Drives the game through named chapters and hands the running game to a visitor at each stop. A
 * table pairs a chapter's name with the member function that plays it; Walk looks the name up,
 * runs the function if the variant has the chapter, and closes the game. A chapter launches a game
 * from a saved state, steers it through Me() and Game(), and calls Stop. All of them share m_game,
 * which is empty until Launch fills it, so nothing may use Game() before that. Errors that the
 * game logged surface as an exception when it is closed.
 */
#include "gallery/Tour.h"

#include <algorithm>
#include <stdexcept>

#include "economy/AdPlacements.h"
#include "economy/StoreOffers.h"
#include "foundation/InputCommand.h"
#include "foundation/StoreKeys.h"
#include "foundation/Widgets.h"

namespace crumb {

const std::vector<Tour::Chapter>& Tour::Chapters() {
    static const std::vector<Chapter> kChapters{
        {.name = "launch", .walk = &Tour::FirstLaunch},
        {.name = "menu", .walk = &Tour::Menus},
        {.name = "settings", .walk = &Tour::Settings},
        {.name = "unlocks", .walk = &Tour::Unlocks},
        {.name = "records", .walk = &Tour::Records, .onComputer = false},
        {.name = "map", .walk = &Tour::Map},
        {.name = "prompt", .walk = &Tour::Prompts},
        {.name = "basics", .walk = &Tour::FirstLesson},
        {.name = "lesson", .walk = &Tour::LaterLessons},
        {.name = "buying", .walk = &Tour::BuyingLesson, .onComputer = false},
        {.name = "zone", .walk = &Tour::Zones},
        {.name = "blocks", .walk = &Tour::SpecialBlocks},
        {.name = "power-up", .walk = &Tour::PowerUps},
        {.name = "style", .walk = &Tour::FoodStyles},
        {.name = "helper", .walk = &Tour::Helpers, .onComputer = false},
        {.name = "interruption", .walk = &Tour::Interruptions},
        {.name = "win", .walk = &Tour::Wins},
        {.name = "loss", .walk = &Tour::Losses},
        {.name = "arcade", .walk = &Tour::Arcade},
        {.name = "two-players", .walk = &Tour::TwoPlayers, .onPhone = false},
    };
    return kChapters;
}

std::vector<std::string> Tour::ChapterNames() {
    std::vector<std::string> names;
    for (const Chapter& chapter : Chapters()) {
        names.emplace_back(chapter.name);
    }
    return names;
}

void Tour::Walk(const std::string& chapterName) {
    const auto chapter = std::ranges::find(Chapters(), chapterName, &Chapter::name);
    if (chapter == Chapters().end()) {
        throw std::invalid_argument("the tour has no chapter " + chapterName);
    }
    // Each variant has its own flag. With the computer option, "records" neither launches the game
    // nor makes a stop, and that is no error, unlike an unknown name.
    if (m_options.computer ? chapter->onComputer : chapter->onPhone) {
        m_chapter = chapterName;
        (this->*chapter->walk)();
        // Launch closes only the game before it, so the errors of a chapter's last game would stay
        // unreported without this.
        Close();
    }
}

void Tour::Launch(const std::optional<SavedGame>& saved) {
    Close();
    HarnessOptions options = m_options.computer ? OnComputer(saved) : OnPhone(saved);
    options.window = m_options.window;
    options.language = m_options.language;
    options.makeGraphics = m_options.makeGraphics;
    options.gameServices = !m_options.computer;
    m_game.emplace(std::move(options));
    Game().GetHost().ads.Withhold(placements::kInterstitial);
}

void Tour::Close() {
    // Copied first, because the list belongs to the game that the next line destroys. The throw
    // comes last, so that no game is left over even when closing fails.
    const auto errors = m_game ? Game().GetHost().device.errors : std::vector<std::string>();
    m_game.reset();
    if (!errors.empty()) {
        throw std::runtime_error(errors.front());
    }
}

void Tour::Stop(const std::string& name, float secondsLater) {
    // The time passes before the visitor looks. In the chapter "loss", the stop "panel" reaches
    // the visitor as "loss-panel".
    Game().Seconds(secondsLater);
    m_visitor(m_chapter + "-" + name, Game());
}

void Tour::WaitForText(const std::string& textKey) {
    Me().WaitUntil([&, text = TextOf(textKey)] { return Game().FindText(text) != nullptr; }, textKey);
}

void Tour::WaitForPair(int player) {
    const QuadsController& controller = Player::Controller(player);
    Me().WaitUntil([&] { return controller.IsPairInPlay() && controller.IsPairVisible(); }, "the pair");
}

void Tour::Play(int level, const Rows& rows, Tags tags, int players) {
    // The usual tags go behind the caller's. When Wins passes 150 for [scorePercentage], the list
    // holds 150 ahead of 200, and the earlier entry has to be the one that counts.
    tags.insert(tags.end(),
                {{"[moves]", 20}, {"[destroy_red]", 3}, {"[scorePercentage]", 200}, {"[possibleColors]", 5}});
    Me().StartLevel(level, {.players = players, .board = DrawLevel(rows, tags)});
    WaitForPair();
}

void Tour::DropStraight(int player, QuadColors first, QuadColors second) {
    WaitForPair(player);
    const QuadsController& controller = Player::Controller(player);
    // The pair is recoloured while it falls, so the outcome does not hang on the colours that were
    // dealt.
    controller.GetUserControlledQuads()[0]->SetQuadColor(first);
    controller.GetUserControlledQuads()[1]->SetQuadColor(second);
    Game().Pad(player, commands::kButtonPressed, commands::kDown);
    Me().WaitUntil([&] { return !controller.IsPairInPlay(); }, "the landing");
    // Released only after the landing; a button still held would push the next pair down as well.
    Game().Pad(player, commands::kButtonReleased, commands::kDown);
}

SavedGame Tour::Veteran(int levelsWon) {
    const auto stockUp = [](SettingsStore& store) {
        store.SetInt(keys::kFoodStyleSelected, FoodStyleDefault);
        // Reads the unlocked flags from the store that it fills, so those must be in place when
        // this runs. A helper still locked gets a stock of 0.
        for (int helper = 1; helper <= kHelperCount; ++helper) {
            store.SetInt(keys::HelperStock(helper), store.GetBool(keys::HelperUnlocked(helper)) ? 2 : 0);
        }
    };
    return {.levelsWon = levelsWon, .coins = 1250, .more = stockUp};
}

}  // namespace crumb
