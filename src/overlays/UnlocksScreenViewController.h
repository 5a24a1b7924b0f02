#pragma once

#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "foundation/InputCommand.h"
#include "foundation/Widgets.h"

namespace crumb {

struct FoodStyleChoice;

/// Two pages side by side: the helpers and starters that the player has earned, and the food styles to choose from.
class UnlocksScreenViewController : public Layer {
public:
    UnlocksScreenViewController();

    /// A new screen for every visit: the caller pushes it, and it pops itself.
    static Ref<Scene> createScene();
    static bool IsRunningScene();

    /// These name the way in which the pages move: left brings the second page in.
    void MoveLeft();
    void MoveRight();
    void BackPressed();

    /// Brings the style buttons and their status labels up to date with what the player owns.
    void EnableButtons(float dt = 0);

    void HandleInputEvent(const std::string& name, const std::string& value);
    void HandleInputEvent(const std::vector<std::string>& queued);

    void tick(float dt);

private:
    struct StyleRow {
        const FoodStyleChoice* choice;
        MenuItem* button;
        Label* status = nullptr;
    };

    // UnlocksScreenLayout.cpp
    /// These return the height at which what follows them begins.
    float AddTitleRow();
    float AddHelperRows(float captionY);
    void AddStarterRows(float captionY);
    void AddStyleRows(float captionY);
    void AddArrows();
    void PlaceArrows(float inset);
    void AddCoinBalance();
    void ShowStatus(StyleRow& row);
    void FocusStyle(int row);

    // UnlocksScreenViewController.cpp
    void ConnectKeys();
    void ConnectEvents();
    void SelectDefaultFoodStyle() { SelectFoodStyle(FoodStyleDefault); }
    void SelectOutlinedFoodStyle() { SelectFoodStyle(FoodStyleOutlined); }
    void SelectConceptFoodStyle() { SelectFoodStyle(FoodStyleConcept); }
    /// Until it has been bought, this opens the store.
    void SelectNeonFoodStyle();
    void SelectFoodStyle(FoodStyle style);
    void OfferNeonStyle();
    void OnOfferClosed();
    void OnCoinsChanged(int change);
    bool IsOfferOpen() const { return m_darkBackground->IsVisible(); }
    void Navigate(const InputCommand& command);
    void ConfirmFocusedStyle();
    void BobArrows();
    void ScrollPages();

    Node* m_pages = nullptr;
    bool m_scrollLeft = false;
    bool m_scrollRight = false;
    Node* m_moveLeftButton = nullptr;
    Node* m_moveRightButton = nullptr;
    int m_arrowBobFrame = 0;

    std::vector<StyleRow> m_styles;  ///< in the order of FoodStyle
    int m_focusedStyle = 0;
    Sprite* m_selectSquare = nullptr;
    Sprite* m_handCursor = nullptr;

    MenuItem* m_closeButton = nullptr;
    Sprite* m_darkBackground = nullptr;
    Sprite* m_coinPile = nullptr;
    Label* m_coinsLabel = nullptr;
};

}  // namespace crumb
