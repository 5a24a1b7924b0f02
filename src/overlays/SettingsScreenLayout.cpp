#include "engine/widgets/Shapes.h"
#include "foundation/AudioManager.h"
#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "overlays/OverlayScreen.h"
#include "overlays/SettingsScreenViewController.h"

namespace crumb {
namespace {

constexpr int kOutline = 2;
constexpr int kNoticeZ = 100;
constexpr Color kNoticeBand{46, 28, 18};

Vec2 Below(const Node& node, float distance) {
    return {node.X(), node.Y() - distance};
}

/// From the middle of a slider to its percentage; its caption is as far to the left.
Vec2 ToSideOf(const Slider& slider) {
    return {slider.Width() / 1.4f, 0};
}

Slider* AddSlider(Node& page, const std::string& captionKey, const std::string& thumb, const Node& above) {
    Slider* slider = page.AddChild(Slider::create("Slider_Back.png", "Slider_PressBar.png", thumb));
    slider->SetPosition(Below(above, slider->Width() / 2));
    AddTextLabel(page, captionKey, slider->GetPosition() - ToSideOf(*slider));
    return slider;
}

/// Where a node shows on the screen with everything that it holds, such as a slider's thumb or a button's text.
Rect Reach(const Node& node) {
    Rect reach = node.GetScreenBox();
    for (const Ref<Node>& child : node.GetChildren()) {
        reach = reach.Enclosing(Reach(*child));
    }
    return reach;
}

Label* AddPercentLabel(Node& page, const Slider& slider) {
    Label* label = page.AddChild(MakeLabel("", ZoUtils::GetDesignFontSize(), kOutline));
    label->SetPosition(slider.GetPosition() + ToSideOf(slider));
    return label;
}

}  // namespace

void SettingsScreenViewController::BuildSettingsPage() {
    const Rect& screen = VisibleArea();
    m_labelTitle =
        AddTextLabel(*m_settingsPage, "SettingsText", {screen.Center().x, screen.Bottom() + screen.size.y / 1.1f});

    const AudioManager& audio = *AudioManager::GetInstance();
    m_musicSlider = AddSlider(*m_settingsPage, "SettingsMusicText", "BurgerSprite.png", *m_labelTitle);
    m_soundSlider = AddSlider(*m_settingsPage, "SettingsSoundText", "HotdogSprite.png", *m_musicSlider);
    m_musicSlider->SetValue(audio.GetMusicVolume());
    m_soundSlider->SetValue(audio.GetSoundVolume());
    m_musicPercentLabel = AddPercentLabel(*m_settingsPage, *m_musicSlider);
    m_soundPercentLabel = AddPercentLabel(*m_settingsPage, *m_soundSlider);
    ShowPercentages();
    AddConsentAndCreditsButtons();

    m_handCursor = AddHandCursor(*m_settingsPage);
    SetFocus(Focus::Music);
}

void SettingsScreenViewController::ShowPercentages() {
    m_musicPercentLabel->SetText(ZoUtils::to_string(m_musicSlider->GetValue()) + "%");
    m_soundPercentLabel->SetText(ZoUtils::to_string(m_soundSlider->GetValue()) + "%");
}

void SettingsScreenViewController::AddConsentAndCreditsButtons() {
    const auto [menu, consent] = AddImageButton(*m_settingsPage, "GreenButton.png", "GreenButtonPressed.png",
                                                [this](MenuItem*) { GdprPressed(); });
    consent->SetPosition(Below(*m_soundSlider, m_soundSlider->Width() / 2));
    consent->SetScale(1.5f);
    m_consentButton = menu;
    m_consentLabel = AddTextLabel(*m_settingsPage, "SettingsText", consent->GetPosition());
    ShowConsent();

    const Ref<TextItem> credits = TextItem::create(MakeTextLabel("SettingsCreditsButtonText", 1.5f, kOutline),
                                                   [this](MenuItem*) { ShowCredits(); });
    m_creditsButton = credits.get();
    m_creditsMenu = m_settingsPage->AddChild(Menu::create(credits));
    m_creditsMenu->SetPosition(Below(*consent, 1.25f * consent->Height()));
}

void SettingsScreenViewController::BuildCreditsPage() {
    Node& page = *m_creditsPage;
    page.SetVisible(false);

    Sprite* gameLogo = AddSprite(page, "CQLogo.png", {VisibleArea().Center().x, VisibleArea().Top()}, /*z=*/2);
    gameLogo->SetPosition(Below(*gameLogo, gameLogo->Height() / (HasNotch() ? 1.5f : 2)));
    gameLogo->SetScale(0.75f);
    const Label* title = AddTextLabel(page, "SettingsCreditsButtonText", Below(*gameLogo, gameLogo->Height() / 2));

    Sprite* studioLogo = AddSprite(page, "ZoLogoBlack.png", {});
    studioLogo->SetPosition(Below(*title, 1.5f * studioLogo->Height()));
    Label* studio = page.AddChild(MakeLabel(" Zorvane Works Corp.", 1.5f * ZoUtils::GetDesignFontSize(), kOutline));
    studio->SetPosition(Below(*studioLogo, studioLogo->Height()));

    const Label* line = AddTextLabel(page, "CreditsDeveloperText", Below(*studio, 2 * studio->Height()));
    for (const char* key : {"CreditsArtistText", "CreditsMusician1Text", "CreditsMusician2Text", "CreditsEngineText"}) {
        line = AddTextLabel(page, key, Below(*line, 1.25f * line->Height()));
    }

    Label* notificationId =
        page.AddChild(MakeLabel(Store().GetString(keys::kNotificationId), ZoUtils::GetDesignFontSize() / 1.5f));
    notificationId->SetPosition(Below(*line, (line->Height() + m_creditsButton->Height()) / 2));
}

void SettingsScreenViewController::ShowRestartNotice() {
    AddDimmer(*this, kNoticeZ);
    Label* notice = AddChild(MakeTextLabel("GdprSettingChangedText"), kNoticeZ + 1);

    // The buttons' own texts would show through the dimmer, in between the notice's lines, so a band hides them. It
    // hides both buttons whole, as half of one would still look like something to press, with a line's room around
    // them, and stops short of the sound slider above them, by half a line even at its knob. The notice reads
    // in the middle of the band, which grows downwards when the buttons leave it too little room for the lines.
    const Rect buttons = Reach(*m_consentButton->GetChildren().front()).Enclosing(Reach(*m_creditsButton));
    const float room = notice->GetFontSize();
    const float top = std::min(buttons.Top() + room, Reach(*m_soundSlider).Bottom() - room / 2);
    const float bottom = std::min(buttons.Bottom() - room, top - notice->GetScreenBox().size.y - 2 * room);
    const Rect band{{VisibleArea().Left(), bottom}, {VisibleArea().size.x, top - bottom}};
    AddChild(Block::create(band, kNoticeBand), kNoticeZ);
    notice->SetPosition(band.Center());
}

void SettingsScreenViewController::SetFocus(Focus focus) {
    m_focus = focus;
    const Vec2 hand = m_handCursor->GetContentSize();
    if (focus == Focus::Credits) {
        m_handCursor->SetPosition(m_creditsMenu->GetPosition() + Vec2{1.25f * hand.x, -hand.y / 2});
    } else {
        const Label* percent = focus == Focus::Music ? m_musicPercentLabel : m_soundPercentLabel;
        m_handCursor->SetPosition(percent->GetPosition() + Vec2{hand.y / 2, -hand.y / 2});
    }
}

}  // namespace crumb
