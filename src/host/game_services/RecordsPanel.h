#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/InputCommand.h"

namespace crumb {

/// A list of scores or achievements in pages, to be shown as the stage's modal node. Its arrows and the direction keys
/// turn the pages; its cross, the confirm key and the back key close it.
class RecordsPanel : public Node {
public:
    struct Row {
        std::string name;
        std::string value{};
        bool isEarned = false;
        /// Highlighted, and on the page that shows first.
        bool isFeatured = false;
    };

    RecordsPanel(const std::string& title, std::vector<Row> rows);

private:
    void BuildBoard(const std::string& title);
    void AddButton(const std::string& normal, const std::string& pressed, Vec2 position, Vec2 stretch,
                   std::function<void()> action);
    void ListenToInput();

    int CountPages() const;
    /// Wraps around at both ends.
    void ShowPage(int page);
    void AddRow(const Row& row, float y);

    void PollControllers(float dt);
    void HandleInputEvent(const std::string& name, const std::string& value);

    std::vector<Row> m_rows;
    int m_page = 0;
    bool m_closeKeyIsDown = false;
    Node* m_board = nullptr;
    Node* m_pageContent = nullptr;
};

}  // namespace crumb
