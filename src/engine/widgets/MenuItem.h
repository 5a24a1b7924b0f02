#pragma once

#include "engine/resources/Texture.h"
#include "engine/widgets/Label.h"

namespace crumb {

/// Something to press, anchored at its centre. The menu that holds it gives it its touches, colour and opacity.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    explicit MenuItem(Callback callback);

    /// A callback may replace itself.
    void SetCallback(Callback callback) { m_callback = std::move(callback); }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    /// Selected is held down under a finger.
    virtual void SetSelected(bool selected) { m_selected = selected; }
    bool IsSelected() const { return m_selected; }

    /// Runs the callback, when enabled.
    void Activate();

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

class PictureItem : public MenuItem {
public:
    PictureItem(const std::string& normal, const std::string& pressed, Callback callback);

    static Ref<PictureItem> create(const std::string& normal, const std::string& pressed, Callback callback) {
        return std::make_shared<PictureItem>(normal, pressed, std::move(callback));
    }

    /// The item takes the size of the normal picture.
    void SetPictures(const std::string& normal, const std::string& pressed);
    const std::string& GetPictureName() const { return m_normal->name; }

    void Draw(Graphics& graphics, const Transform& transform) override;

private:
    Ref<Texture> m_normal;
    Ref<Texture> m_pressed;
};

class TextItem : public MenuItem {
public:
    TextItem(const Ref<Label>& label, Callback callback);

    static Ref<TextItem> create(const Ref<Label>& label, Callback callback) {
        return std::make_shared<TextItem>(label, std::move(callback));
    }

    void SetSelected(bool selected) override;

private:
    Label* m_label;
};

/// A picture item that needs no menu: it takes and swallows its own touches, and acts when the finger lifts on it.
class Button : public PictureItem {
public:
    Button(const std::string& normal, const std::string& pressed, Callback callback);

    static Ref<Button> create(const std::string& normal, const std::string& pressed, Callback callback) {
        return std::make_shared<Button>(normal, pressed, std::move(callback));
    }
};

}  // namespace crumb
