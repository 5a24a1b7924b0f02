/*
 * Turns XML text into a tree of values that can be queried without error checks. Parse finds the
 * root dictionary and hands it to the reader, which recurses through nested containers and keeps
 * other elements as text. Lookups and number conversion work on that finished tree, with no XML
 * left behind.
 */
#include "engine/resources/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace crumb {

class PropertyListReader {
public:
    static PropertyList Read(pugi::xml_node element, int depth) {
        PropertyList value;
        const std::string_view kind = element.name();
        // These elements carry their value in their own name, which Bool compares with.
        if (kind == "true" || kind == "false") {
            value.m_text = kind;
        } else if (kind != "dict" && kind != "array") {
            value.m_text = element.text().get();
        } else if (depth < kMaxDepth) {
            // The root has depth 0, so a container at depth 16 stays empty and the recursion ends
            // there.
            ReadItems(element, depth, value);
        }
        return value;
    }

private:
    /// Far deeper than any of our files, and far short of the end of the stack.
    static constexpr int kMaxDepth = 16;

    static void ReadItems(pugi::xml_node element, int depth, PropertyList& value) {
        std::string name;
        for (const pugi::xml_node child : element.children()) {
            if (std::string_view(child.name()) == "key") {
                // Names the values that follow; an array has no keys, so its items keep an empty
                // name.
                name = child.text().get();
            } else if (child.type() == pugi::node_element) {
                value.m_items.push_back(Read(child, depth + 1));
                value.m_items.back().m_name = name;
            }
        }
    }
};

std::optional<PropertyList> PropertyList::Parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) {
        return std::nullopt;
    }
    return PropertyListReader::Read(root, 0);
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // Shared by all misses, so that lookups can be chained through absent keys.
    static const PropertyList nothing;
    const auto found = std::ranges::find(m_items, key, &PropertyList::m_name);
    return found == m_items.end() ? nothing : *found;
}

float PropertyList::Number() const {
    constexpr float kLimit = 1e6f;
    float number = 0;
    // Text that starts with no number, or one out of range, leaves the 0 in place. "12px" gives
    // 12, and "5e7" is clamped to 1000000. Leading spaces would also give 0, which is why Parse
    // trims.
    std::from_chars(m_text.data(), m_text.data() + m_text.size(), number);
    return std::isfinite(number) ? std::clamp(number, -kLimit, kLimit) : 0;
}

}  // namespace crumb
