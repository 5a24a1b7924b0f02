/*
 * Defines the vocabulary of custom events and the two ways to send one, with text or with a whole
 * number. A sender and a listener share nothing but the event's name and a text payload, so both
 * must agree on what the payload holds. When an event needs two values, the sender builds the
 * payload with JoinPair and the listener takes it apart with SplitPair; numbers come out of that
 * as decimal text and have to be parsed again.
 */
#pragma once

#include <string>
#include <string_view>

namespace crumb {

/// The custom events, by which news travels upward or sideways. Nothing in the game listens to the analytics events:
/// they are there for an outside observer.
namespace events {
using Name = std::string_view;

// A Name is a view of a literal, which lives for the whole run, so a copy of one of these can be
// kept freely. A Name made from a temporary std::string would be left pointing at freed text.
inline constexpr Name kUpdateScore = "Event_Custom_Update_Score";
inline constexpr Name kUpdatePercentageLevel = "Event_Custom_Update_Percentage_Level";
inline constexpr Name kGameWon = "Event_Custom_Game_Won";
inline constexpr Name kGameOver = "Event_Custom_Game_Over";
// A different text from kGameOver: a listener to one of the two doesn't hear the other by that.
inline constexpr Name kGameLost = "Event_Custom_Game_Lost";
inline constexpr Name kUpdateMovesLabel = "Event_Custom_Update_Moves_Label";
inline constexpr Name kUpdateObjectivesLabel = "Event_Custom_Update_Objectives_Label";
inline constexpr Name kMenuPromptNoButtonPressed = "Event_Custom_Menu_Prompt_No_Button_Pressed";
// The answer is in the name and not in a payload, so a screen that cares about both answers has to
// listen to this and to kMenuPromptNoButtonPressed.
inline constexpr Name kMenuPromptYesButtonPressed = "Event_Custom_Menu_Prompt_Yes_Button_Pressed";
inline constexpr Name kEndTutorial = "Event_Custom_End_Tutorial";
// The spelling "Aquired" is part of the text itself. Whoever listens by the literal text and not
// by this constant has to spell it the same way.
inline constexpr Name kFriendlyAquiredTutorial = "Event_Custom_Friendly_Aquired_Tutorial";
inline constexpr Name kScreenShake = "Event_Custom_Screen_Shake";
inline constexpr Name kLevelSelectionConfirmed = "Event_Custom_Level_Selection_Confirmed";
inline constexpr Name kTutorialVisibilityChanged = "Event_Custom_Tutorial_Visibility_Changed";
inline constexpr Name kUpdateHelperLabels = "Event_Custom_Update_Helper_Labels";
inline constexpr Name kUpdateAllHelperLabels = "Event_Custom_Update_All_Helper_Labels";
inline constexpr Name kClockLooped = "Event_Custom_Clock_Looped";
inline constexpr Name kClickPowerupEmpty = "Event_Custom_Click_Powerup_Empty";
inline constexpr Name kStoreManagerXPressed = "Event_Custom_Store_Manager_X_Pressed";
inline constexpr Name kInventoryCoinsUpdated = "Event_Custom_Inventory_Coins_Updated";
inline constexpr Name kItemPurchasedWithCoins = "Event_Custom_Item_Purchased_With_Coins";
inline constexpr Name kDestroyAllQuadsAboveMaxHeight = "Event_Custom_Destroy_All_Quads_Above_Max_Height";
inline constexpr Name kNextPairColorChange = "Event_Custom_Next_Pair_Color_Change";
inline constexpr Name kDestroyFlyingChickens = "Event_Custom_Destroy_Flying_Chickens";
inline constexpr Name kExitLevel = "Event_Custom_Exit_Level";
inline constexpr Name kShowAd = "Event_Custom_Show_Ad";
inline constexpr Name kAdEnd = "Event_Custom_Ad_End";
inline constexpr Name kInternalInteractionPromotion = "Event_Custom_Internal_Interaction_Promotion";
inline constexpr Name kTickClockOnce = "Event_Custom_Tick_Clock_Once";
inline constexpr Name kAdsDone = "Event_Custom_Ads_Done";
inline constexpr Name kHideGameViewSpinner = "Event_Custom_Hide_Game_View_Spinner";
inline constexpr Name kIapNeon = "Event_Custom_Iap_Neon";
inline constexpr Name kRevive = "Event_Custom_Revive";
inline constexpr Name kReceivedBannerAd = "Event_Custom_Received_Banner_Ad";
// GameApp::OnForeground sends this with an empty payload, after it has set the frame loop running
// again.
inline constexpr Name kAppForegrounded = "Event_Custom_App_Foregrounded";
inline constexpr Name kUserControlledQuadsAboutToRespawn = "Event_Custom_User_Controlled_Quads_About_To_Respawn";
// The number is part of the name and not a payload. There are names for 0 and 2, and none for 1.
inline constexpr Name kSetZOrderChicken0 = "Event_Custom_Set_Z_Order_Chicken_0";
inline constexpr Name kSetZOrderChicken2 = "Event_Custom_Set_Z_Order_Chicken_2";
inline constexpr Name kSelectNextLevel = "Event_Custom_Select_Next_Level";
inline constexpr Name kObjectiveUpdated = "Event_Custom_Objective_Updated";
inline constexpr Name kObjectiveMovesUsed = "Event_Custom_Objective_Moves_Used";
inline constexpr Name kLevelSelected = "Event_Custom_Level_Selected";
inline constexpr Name kTutorialStarted = "Event_Custom_Tutorial_Started";
inline constexpr Name kTutorialStateChanged = "Event_Custom_Tutorial_State_Changed";
inline constexpr Name kTutorialNextUserActivated = "Event_Custom_Tutorial_Next_User_Activated";
inline constexpr Name kAnalyticsLevelClick = "Event_Custom_Analytics_Level_Click";
// As an outside observer can't use the constant, changing the spelling "Purchusable" in this text
// would cut it off without any error at build time.
inline constexpr Name kAnalyticsShowPurchusableWithCoinsIap = "Event_Custom_Analytics_Show_Purchusable_With_Coins_Iap";
inline constexpr Name kAnalyticsIapClosed = "Event_Custom_Analytics_Iap_Closed";
inline constexpr Name kAnalyticsBoosterSelected = "Event_Custom_Analytics_Booster_Selected";
inline constexpr Name kAnalyticsBoosterUnselected = "Event_Custom_Analytics_Booster_Unselected";
inline constexpr Name kAnalyticsHelperSelected = "Event_Custom_Analytics_Helper_Selected";
inline constexpr Name kAnalyticsHelperUsed = "Event_Custom_Analytics_Helper_Used";
inline constexpr Name kAnalyticsPausePressed = "Event_Custom_Analytics_Pause_Pressed";
inline constexpr Name kAnalyticsSettingsPressed = "Event_Custom_Analytics_Settings_Pressed";
// Separate from kExitLevel, which is an event of the game itself: sending one doesn't send the
// other.
inline constexpr Name kAnalyticsExitButtonPressed = "Event_Custom_Analytics_Exit_Button_Pressed";
// The capitals count, because string views compare by exact characters.
// "Game_Prompt_Button_Pressed" at the end would be another event.
inline constexpr Name kAnalyticsGamePromptButtonPressed = "Event_Custom_Analytics_GAME_PROMPT_BUTTON_PRESSED";
inline constexpr Name kAnalyticsArcadePressed = "Event_Custom_Analytics_Arcade_Pressed";
inline constexpr Name kAnalyticsUnlocksPressed = "Event_Custom_Analytics_Unlocks_Pressed";
inline constexpr Name kAnalyticsGdprYes = "Event_Custom_Analytics_Gdpr_Yes";
inline constexpr Name kAnalyticsGdprNo = "Event_Custom_Analytics_Gdpr_No";
inline constexpr Name kWatchRewardRevive = "Event_Custom_Watch_Reward_Revive";
inline constexpr Name kWatchRewardCoins = "Event_Custom_Watch_Reward_Coins";
inline constexpr Name kHideBannerLag = "Event_Custom_Hide_Banner_Lag";

/// For a host with a launcher shortcut: starts the arcade as soon as the main menu shows.
inline constexpr Name kQuickActionLoadArcade = "Event_Custom_QUICK_ACTION_LOAD_ARCADE";
}  // namespace events

/// Returns when every listener has run. A number travels in decimal.
void SendEvent(events::Name name, const std::string& payload = {});
// An integer literal, 0 included, picks this overload, while a call without a payload picks the
// text one and sends an empty text. A bool arrives as "1" or "0", and a float is cut to a whole
// number on the way in: 2.7 is sent as "2".
void SendEvent(events::Name name, int payload);

/// Two values in one payload or one queued command, joined by a bar.
struct TextPair {
    std::string first;
    // Empty both when the text has no bar and when the bar is its last character, so the two cases
    // can't be told apart afterwards. It may itself contain bars.
    std::string second;
};
// The first value must not contain a bar if the pair is to come back unchanged: "a|b" joined with
// "c" gives "a|b|c", which splits into "a" and "b|c". A bar in the second value does no harm.
std::string JoinPair(const std::string& first, const std::string& second);
// Decimal numbers never contain a bar, so these pairs survive the round trip: -1 and 20 travel as
// "-1|20".
std::string JoinPair(int first, int second);
/// Splits at the first bar. Without one, all of the text is the first value.
TextPair SplitPair(const std::string& text);

}  // namespace crumb
