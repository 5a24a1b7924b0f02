#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crumb {

/// One value of an XML property list. Asking for what is not there gives an empty value, 0 or the empty text.
class PropertyList {
public:
    /// Nothing when the text is no property list with a dictionary at its root.
    static std::optional<PropertyList> Parse(std::string_view xml);

    /// A dictionary's entry.
    const PropertyList& operator[](std::string_view key) const;
    /// The items of an array, or the entries of a dictionary.
    const std::vector<PropertyList>& Items() const { return m_items; }
    /// The key of a dictionary's entry.
    const std::string& Name() const { return m_name; }

    const std::string& Text() const { return m_text; }
    /// Always finite, and no larger than a million either way.
    float Number() const;
    bool Bool() const { return m_text == "true"; }

private:
    friend class PropertyListReader;

    std::string m_name;
    std::string m_text;
    std::vector<PropertyList> m_items;
};

}  // namespace crumb
