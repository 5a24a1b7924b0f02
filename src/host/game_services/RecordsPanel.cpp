/*
 * Builds a board of records over a dimmed screen and shows its rows six at a time. The constructor
 * sets up the fixed parts once, picks the first page and then starts listening. Each turn of a
 * page empties a separate content node and fills it again from m_rows, which stays as it was
 * given. Keys, and controllers on a computer, reach the same handler, so they share the rules for
 * turning pages and closing.
 */
#include "host/game_services/RecordsPanel.h"

#include <algorithm>

#include "engine/widgets/Shapes.h"
#include "foundation/Widgets.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

// The board is laid out from its centre in a space of its own, which is scaled to the screen.
constexpr float kBoardWidth = 310;
// Limits the growth on wide screens. A visible width of 320 gives 320 * 0.92 / 310 = 0.95; from
// about 472 on, the scale stays at 1.4.
constexpr float kLargestBoardScale = 1.4f;
constexpr float kShareOfScreenWidth = 0.92f;
constexpr Vec2 kTitlePosition{0, 144};
constexpr Vec2 kClosePosition{136, 172};
constexpr Vec2 kHandOffset{4, -34};
constexpr float kButtonWidth = 38;
constexpr float kPagerY = -144;
constexpr float kArrowX = 72;

constexpr int kRowsPerPage = 6;
constexpr Vec2 kRowSize{256, 30};
constexpr float kRowPitch = 33;
// Rows go down from here in steps of 33, with 3 between them. The sixth is centred at 64 - 5 * 33
// = -101 and ends at -116, clear of the pager at -144. Another row per page would run into it.
constexpr float kFirstRowY = 64;
constexpr float kIconWidth = 26;
constexpr float kRowPadding = 6;
constexpr float kWidestValue = 110;

constexpr Color kDimmer{0, 0, 0, 160};
constexpr Color kRowColor{10, 70, 80, 150};
constexpr Color kFeaturedRowColor{235, 130, 30, 235};
constexpr Color kOutlineColor{60, 32, 16};
constexpr Color kScoreColor{255, 224, 90};
constexpr Color kUnearnedColor{205, 232, 230};
constexpr int kUnearnedOpacity = 90;

struct TextPlace {
    Vec2 position;
    float anchorX = 0.5f;
    float size = 16;
    float widest = kRowSize.x;
};

/// Returns the width that the text takes.
float AddText(Node& parent, const std::string& text, Color color, const TextPlace& place) {
    Label* label = parent.AddChild(MakeLabel(text, place.size));
    label->SetTextColor(color);
    label->SetOutline(kOutlineColor, 2);
    label->SetAnchor({place.anchorX, 0.5f});
    label->SetPosition(place.position);
    // Shrinks text that is too wide and never enlarges it: a width of 200 with 110 allowed gives
    // 0.55, a width of 80 gives 1. The larger of the two as divisor also keeps an empty text from
    // dividing by zero.
    label->SetScale(place.widest / std::max(label->Width(), place.widest));
    return label->GetBoundingBox().size.x;
}

Sprite* AddPicture(Node& parent, const std::string& picture, Vec2 position, float width) {
    Sprite* sprite = AddSprite(parent, picture, position);
    sprite->SetScale(width / sprite->Width());
    return sprite;
}

}  // namespace

// BuildBoard has to come before ShowPage, which fills the content node made there. The rows must
// not be empty, since ShowPage divides by the number of pages.
RecordsPanel::RecordsPanel(const std::string& title, std::vector<Row> rows) : m_rows(std::move(rows)) {
    AddChild(Block::create(VisibleArea(), kDimmer));
    BuildBoard(title);
    const auto featured = std::ranges::find_if(m_rows, &Row::isFeatured);
    // The index divided by the page size gives the page: a featured row at index 8 opens page 1,
    // the second.
    ShowPage(featured == m_rows.end() ? 0 : static_cast<int>(featured - m_rows.begin()) / kRowsPerPage);
    ListenToInput();
}

void RecordsPanel::BuildBoard(const std::string& title) {
    m_board = AddChild(Node::create());
    m_board->SetPosition(VisibleArea().Center());
    m_board->SetScale(std::min(VisibleArea().size.x * kShareOfScreenWidth / kBoardWidth, kLargestBoardScale));
    AddPicture(*m_board, "Prompt.png", {0, 0}, kBoardWidth);
    AddText(*m_board, title, colors::kWhite, {.position = kTitlePosition, .size = 26, .widest = 230});
    // The rows have a node of their own, so that turning a page can remove them all and leave the
    // title and buttons alone.
    m_pageContent = m_board->AddChild(Node::create());

    // One picture serves both arrows: the negative horizontal stretch mirrors it for the left one.
    AddButton("arrow.png", "arrow.png", {-kArrowX, kPagerY}, {-0.8f, 0.8f}, [this] { ShowPage(m_page - 1); });
    AddButton("arrow.png", "arrow.png", {kArrowX, kPagerY}, {0.8f, 0.8f}, [this] { ShowPage(m_page + 1); });
    AddButton("XButtonNormal.png", "XButtonPressed.png", kClosePosition, {1, 1}, [] { Stage().CloseModal(); });
    if (ZoUtils::IsComputer()) {
        AddPicture(*m_board, "HandPointing.png", kClosePosition + kHandOffset, kButtonWidth);
    }
}

void RecordsPanel::AddButton(const std::string& normal, const std::string& pressed, Vec2 position, Vec2 stretch,
                             std::function<void()> action) {
    Button* button =
        m_board->AddChild(Button::create(normal, pressed, [action = std::move(action)](MenuItem*) { action(); }));
    // Both scales come from the picture's width, which keeps its proportions. For a picture 76
    // wide, a stretch of {-0.8, 0.8} gives {-0.4, 0.4}.
    const Vec2 scale = stretch * kButtonWidth / button->Width();
    button->SetPosition(position);
    button->SetScaleX(scale.x);
    button->SetScaleY(scale.y);
}

// The directions act on the press alone, one page a stroke. Enter and Back need the release as
// well, because HandleInputEvent closes the panel on it.
void RecordsPanel::ListenToInput() {
    BindKeys(*this,
             {{KeyRole::Up, commands::kKeyboardUp, KeyBinding::OnPress},
              {KeyRole::Down, commands::kKeyboardDown, KeyBinding::OnPress},
              {KeyRole::Left, commands::kKeyboardLeft, KeyBinding::OnPress},
              {KeyRole::Right, commands::kKeyboardRight, KeyBinding::OnPress},
              {KeyRole::Enter, commands::kKeyboardEnter, KeyBinding::OnBoth},
              {KeyRole::Back, commands::kKeyboardBack, KeyBinding::OnBoth}},
             std::bind_front(&RecordsPanel::HandleInputEvent, this));
    if (ZoUtils::IsComputer()) {
        Schedule(&RecordsPanel::PollControllers);
    }
}

int RecordsPanel::CountPages() const {
    // Rounds up, so a last page that is partly filled counts: 12 rows make 2 pages, 13 make 3.
    return (static_cast<int>(m_rows.size()) + kRowsPerPage - 1) / kRowsPerPage;
}

void RecordsPanel::ShowPage(int page) {
    // The count is added first because the remainder of a negative number is negative in C++. With
    // 3 pages, -1 becomes 2 and 3 becomes 0. This is enough for callers that step by one.
    m_page = (page + CountPages()) % CountPages();
    m_pageContent->RemoveAllChildren();
    const int first = m_page * kRowsPerPage;
    for (int line = 0; line < kRowsPerPage && first + line < std::ssize(m_rows); ++line) {
        AddRow(m_rows[first + line], kFirstRowY - kRowPitch * static_cast<float>(line));
    }
    // The page number is part of the content node too, so it is replaced together with the rows.
    AddText(*m_pageContent, std::to_string(m_page + 1) + " / " + std::to_string(CountPages()), colors::kWhite,
            {.position = {0, kPagerY}, .size = 18});
}

void RecordsPanel::AddRow(const Row& row, float y) {
    const Rect box{Vec2(0, y) - kRowSize / 2.0f, kRowSize};
    m_pageContent->AddChild(Block::create(box, row.isFeatured ? kFeaturedRowColor : kRowColor));
    Sprite* trophy =
        AddPicture(*m_pageContent, "AchivementsButton.png", {box.Left() + kRowPadding + kIconWidth / 2, y}, kIconWidth);
    if (!row.isEarned) {
        trophy->SetColor(colors::kGrey);
        trophy->SetOpacity(kUnearnedOpacity);
    }

    // The name starts at -128 + 26 + 12 = -90 and may reach 122. A value at its widest, 110, moves
    // that end to 122 - 110 - 6 = 6, which leaves the name 96.
    const float left = box.Left() + kIconWidth + 2 * kRowPadding;
    float right = box.Right() - kRowPadding;
    if (!row.value.empty()) {
        const TextPlace place{
            .position = {right, y}, .anchorX = 1, .size = row.isEarned ? 18.0f : 13.0f, .widest = kWidestValue};
        // The value is placed first, since the width it really takes decides how much room the
        // name gets.
        right -= AddText(*m_pageContent, row.value, row.isEarned ? kScoreColor : kUnearnedColor, place) + kRowPadding;
    }
    AddText(*m_pageContent, row.name, row.isEarned ? colors::kWhite : kUnearnedColor,
            {.position = {left, y}, .anchorX = 0, .widest = right - left});
}

void RecordsPanel::PollControllers(float /*dt*/) {
    ForEachCommand(ZoUtils::CheckInputs(1), std::bind_front(&RecordsPanel::HandleInputEvent, this));
}

void RecordsPanel::HandleInputEvent(const std::string& name, const std::string& value) {
    const InputCommand command{name, value};
    if (command.IsLeft() || command.IsUp()) {
        ShowPage(m_page - 1);
    } else if (command.IsRight() || command.IsDown()) {
        ShowPage(m_page + 1);
    } else if (command.IsConfirm() || command.IsBack()) {
        // Only a whole stroke closes the panel: not the end of the one that opened it.
        if (command.IsPress()) {
            // One flag serves Confirm and Back, from the keyboard and from controllers alike.
            m_closeKeyIsDown = true;
        } else if (m_closeKeyIsDown) {
            Stage().GetInput().SwallowKeyStroke();
            // This comes last, and no member is touched after it: the stage was given the pointer
            // that owns this panel.
            Stage().CloseModal();
        }
    }
}

}  // namespace crumb
