/*
 * Plays the game with random moves and has a watch check it after every frame and every move. The
 * seed decides the variant, window, language and saved game, and then each move. Play makes moves
 * in bursts until enough frames have gone by; these are counted in AfterFrame, which the harness
 * calls back, so the run advances only as moves let frames pass. OnLaunch ties the watch and the
 * level listener to the current game and has to follow a launch. The trail of recent moves is kept
 * for Describe, to explain a finding.
 */
#include "monkey/Monkey.h"

#include "board/ModelAccessor.h"
#include "economy/StoreOffers.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "front/LevelLaunch.h"
#include "game_screen/GameViewController.h"
#include "monkey/Sights.h"

namespace crumb::monkey {
namespace {

constexpr std::size_t kTrailLength = 40;
constexpr int kFramesPerDrawing = 32;

}  // namespace

// The two numbers are weights, one for wild play and one for playing a board, and count relative
// to the sum of their column. A move with weight 0 is never drawn from that column.
const Monkey::Move Monkey::kMoves[] = {
    {"tap button", &Monkey::TapButton, 300, 40},
    {"tap", &Monkey::TapAnywhere, 80, 100},
    {"drag", &Monkey::Drag, 50, 80},
    {"finger", &Monkey::MoveAFinger, 120, 20},
    {"two buttons", &Monkey::PressTwoButtons, 50, 10},
    {"key", &Monkey::StrokeKey, 150, 30},
    {"toggle key", &Monkey::ToggleKey, 40, 10},
    {"pad", &Monkey::UsePad, 150, 40},
    {"drop", &Monkey::DropPair, 10, 250},
    {"hesitate", &Monkey::Hesitate, 100, 50},
    {"wait", &Monkey::Wait, 8, 2},
    {"look on", &Monkey::WaitForSignOfLife, 40, 60},
    {"use helper", &Monkey::UseHelper, 10, 40},
    {"minimise", &Monkey::Minimise, 10, 3},
    {"jump clock", &Monkey::JumpClock, 10, 3},
    {"toggle ads", &Monkey::ToggleAds, 4, 0},
    {"restart", &Monkey::Restart, 1, 0},
};

Monkey::Monkey(unsigned seed, const std::string& storePath, Tally& tally)
    : m_chance(seed), m_tally(tally), m_watch(tally) {
    // One launch in eight starts without a saved game, as on a new device.
    const auto saved = m_chance.OneIn(8) ? std::nullopt : std::optional(ChooseSavedGame());
    // Taken from the seed itself, not drawn: of consecutive seeds, every third one plays the
    // computer variant.
    HarnessOptions options = seed % 3 == 0 ? OnComputer(saved) : OnPhone(saved);
    // Among them those that load the medium pictures, whose board is drawn scaled.
    if (options.build.computer) {
        options.window = m_chance.Among<Vec2>({{1280, 720}, {1280, 720}, {2560, 1440}});
    } else {
        options.window =
            m_chance.Among<Vec2>({{540, 960}, {768, 1024}, {1080, 2340}, {320, 480}, {1080, 1920}, {1200, 1920}});
    }
    options.language = m_chance.Among({"en", "en", "en", "de", "ru", "ja"});
    options.clock += seed;
    options.storePath = storePath;
    options.gameServices = true;
    options.record = false;
    // The callback holds a pointer to this monkey, which therefore must not move while the game
    // lives.
    options.afterFrame = [this] { AfterFrame(); };
    m_game.emplace(std::move(options));
    OnLaunch();
}

SavedGame Monkey::ChooseSavedGame() {
    const int stock = m_chance.Among({0, 1, 5});
    // The first level not yet won: half the time among the first 15, otherwise from 16 to 106. A
    // draw of 1 means that no level has been won.
    const int neverWon = m_chance.OneIn(2) ? m_chance.Between(1, 15) : m_chance.Between(16, 106);
    return {.levelsWon = neverWon - 1,
            .percentage = m_chance.Among({1, 60, 100}),
            .lives = m_chance.Among({0, 1, 5, 5}),
            .coins = m_chance.Among({0, 99, 250, 20'000, 20'000}),
            .lessonsDone = m_chance.OneIn(3),
            .more = [stock](SettingsStore& store) {
                for (int number = 1; number <= kHelperCount; ++number) {
                    store.SetInt(keys::HelperStock(number), stock);
                }
                for (int number = 1; number <= kStarterCount; ++number) {
                    store.SetInt(keys::PowerUpStock(number), stock);
                }
            }};
}

void Monkey::OnLaunch() {
    // Fingers still held down belonged to the previous game and mean nothing to the new one.
    m_fingers.clear();
    m_watch.Attach(*m_game);
    m_onLevelSelected = Engine::Get().GetEvents().Listen(events::kLevelSelected, [this](const std::string& payload) {
        // One selected level in four is left as it is, so that full-length levels get played too.
        if (!m_chance.OneIn(4)) {
            ShortenLevel(ZoUtils::to_int(payload));
        }
    });
}

/// Blind play seldom gets to the end of a level. This keeps the board, but makes a win or a loss a few moves' work.
void Monkey::ShortenLevel(int level) {
    LevelTextFile lines = ZoUtils::LoadLevelTextFile(level);
    // Cuts off everything behind the rows of the board, so that the file's own tags cannot compete
    // with those added next.
    lines.resize(kRowCount);
    lines.insert(lines.end(), {"[moves]", std::to_string(m_chance.Between(2, 8)), "[possibleColors]", "3", "[score]",
                               m_chance.Among({"10", "300", "90000"}), "[scorePercentage]", "1000"});
    // With two players each has a model, and all get the same lines.
    for (GameModel* model : ModelsInPlay()) {
        model->SetCurrentLevelTextFile(lines);
    }
}

void Monkey::AfterFrame() {
    ++m_tally["frames"];
    // The clock may be set back during play, so the latest time is kept as a maximum and never
    // falls.
    m_latestTime = std::max(m_latestTime, ThisDevice().Now());
    m_watch.CheckFrame();
    // Drawing happens on one frame in 32 only, while the checks above run on all of them.
    if (++m_frames % kFramesPerDrawing == 0) {
        Engine::Get().Draw();
    }
}

void Monkey::Play(long frames) {
    // The limit is looked at between bursts, not within them, so a run usually goes somewhat
    // beyond it.
    while (m_frames < frames) {
        // Holds for the whole burst of 5 to 60 moves, which gives the game longer stretches of
        // sensible and of wild input.
        const bool wild = m_chance.OneIn(3);
        for (int moves = m_chance.Between(5, 60); moves > 0; --moves) {
            MakeMove(wild);
        }
        if (m_chance.OneIn(10)) {
            m_trail.emplace_back("the way back");
            FindWayBack();
        }
    }
    // Each run that gets this far ends with finding the way back, wherever the last burst has left
    // the game.
    m_trail.emplace_back("the way back");
    FindWayBack();
}

Monkey::Move Monkey::ChooseMove(const std::string& screen, bool wild) {
    // Chance alone would linger where little can go wrong, and hardly ever sit through a video.
    if ((screen == "settings" || screen == "pause" || screen == "records") && m_chance.OneIn(5)) {
        return {"back", &Monkey::GoBack};
    }
    if (screen == "menu" && m_chance.OneIn(25)) {
        return {"the way back", &Monkey::FindWayBack};
    }
    if (screen.ends_with("panel") && m_chance.OneIn(6)) {
        return {"green button", &Monkey::TapGreenButton};
    }
    if (screen == "video" && m_chance.OneIn(3)) {
        return {"wait", &Monkey::Wait};
    }

    const bool hasBoard = screen == "level" || screen == "arcade" || screen == "level, instruction";
    // A board is played with its own weights in two bursts of three; all other screens use the
    // wild ones.
    const auto weight = hasBoard && !wild ? &Move::whenPlaying : &Move::whenWild;
    int total = 0;
    for (const Move& move : kMoves) {
        total += move.*weight;
    }
    const Move* move = kMoves;
    // Walks along the table and takes each weight off until the rest fits. In the first column, a
    // draw of 350 passes "tap button" with its 300, and the remaining 50 fall within the 80 of
    // "tap".
    for (int left = m_chance.Between(1, total); left > move->*weight; ++move) {
        left -= move->*weight;
    }
    return *move;
}

void Monkey::MakeMove(bool wild) {
    const std::string screen = NameScreen();
    const Move move = ChooseMove(screen, wild);
    // Noted before the move is made, so that a move that throws is the last line of the trail.
    m_trail.push_back(std::to_string(m_frames) + " on " + screen + ": " + move.name);
    if (m_trail.size() > kTrailLength) {
        m_trail.pop_front();
    }
    (this->*move.make)();
    // Some moves make the game ask to quit. A restart lets the run go on with the frames it has
    // left.
    if (Engine::Get().IsQuitRequested()) {
        Restart();
    }
    m_watch.CheckClosely();
}

std::string Monkey::Describe() const {
    std::string text;
    for (const std::string& line : m_trail) {
        text += line + "\n";
    }
    // There is a model to read only while the game scene runs; on other screens the level and
    // board are left out.
    const GameModel* model = GameViewController::IsRunningScene() ? &Player::Model() : nullptr;
    if (model) {
        text += "level " + std::to_string(model->GetCurrentLevelid()) + ", lesson state " +
                std::to_string(Player::Controller().GetTutorialManager()->GetTutorialState()) + ", " +
                std::to_string(CountPlayers()) + " playing\n";
        for (const std::string& row : BoardText(*model)) {
            text += row + "\n";
        }
    }
    return text + std::to_string(m_frames) + " on " + NameScreen() + ":" + ListTexts(*m_game) + "\n";
}

}  // namespace crumb::monkey
