#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "engine/Engine.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

constexpr const char* kLatinFont = "fonts/weebairn.ttf";
constexpr const char* kHanFont = "fonts/GenShinGothic-Medium.ttf";

struct LanguageEntry {
    std::string_view code;
    Language language;
    const char* member;  ///< of the text table
    const char* font;
};

// The first is the one for every other device language. Of a language's codes, the first is the one offered to players;
// the others are what a device may report.
constexpr std::array<LanguageEntry, 13> kLanguages{{
    {"en", Language::English, "ENGLISH", kLatinFont},
    {"zh", Language::Chinese, "CHINESE", kHanFont},
    {"fr", Language::French, "FRENCH", kLatinFont},
    {"it", Language::Italian, "ITALIAN", kLatinFont},
    {"de", Language::German, "GERMAN", kLatinFont},
    {"es", Language::Spanish, "SPANISH", kLatinFont},
    {"ru", Language::Russian, "RUSSIAN", "fonts/Roboto-Regular.ttf"},
    {"ko", Language::Korean, "KOREAN", "fonts/SingleDay-Regular.ttf"},
    {"ja", Language::Japanese, "JAPANESE", kHanFont},
    {"pt", Language::Portuguese, "PORTUGUESE", kLatinFont},
    {"no", Language::Norwegian, "NORWEGIAN", kLatinFont},
    {"nb", Language::Norwegian, "NORWEGIAN", kLatinFont},
    {"nn", Language::Norwegian, "NORWEGIAN", kLatinFont},
}};

const LanguageEntry& DeviceLanguage() {
    const auto found = std::ranges::find(kLanguages, ThisDevice().GetLanguageCode(), &LanguageEntry::code);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

/// Null for a member that is absent.
const rapidjson::Value& MemberOf(const rapidjson::Value& object, const std::string& name) {
    static const rapidjson::Value absent;
    if (!object.IsObject()) {
        return absent;
    }
    const auto found = object.FindMember(name.c_str());
    return found == object.MemberEnd() ? absent : found->value;
}

/// Parsing takes far longer than reading, and a screen looks up dozens of texts, so the last table is kept.
class TableParser {
public:
    /// Null when the text is not JSON.
    const rapidjson::Value& Parse(const std::string& json) {
        if (!m_table || json != m_json) {
            m_json = json;
            m_table = std::make_unique<rapidjson::Document>();
            // Iteratively, so that no nesting can overflow the stack.
            m_table->Parse<rapidjson::kParseIterativeFlag>(json.c_str());
        }
        return *m_table;
    }

private:
    std::string m_json;
    std::unique_ptr<rapidjson::Document> m_table;
};

std::unique_ptr<TableParser> s_parser;

}  // namespace

std::vector<std::string> ZoUtils::GetLanguageCodes() {
    std::vector<std::string> codes;
    for (auto entry = kLanguages.begin(); entry != kLanguages.end(); ++entry) {
        if (std::ranges::find(kLanguages.begin(), entry, entry->language, &LanguageEntry::language) == entry) {
            codes.emplace_back(entry->code);
        }
    }
    std::ranges::sort(codes);
    return codes;
}

bool ZoUtils::SpeaksLanguage(std::string_view code) {
    return std::ranges::find(kLanguages, code, &LanguageEntry::code) != kLanguages.end();
}

std::optional<std::string> ZoUtils::SpokenLanguageOf(std::string_view locale) {
    // Past the language come the region, the encoding and the variant; LANGUAGE lists several, split by colons.
    std::string code(locale.substr(0, locale.find_first_of("_-.@:")));
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return SpeaksLanguage(code) ? std::optional(code) : std::nullopt;
}

Language ZoUtils::GetLanguage() {
    return DeviceLanguage().language;
}

std::string ZoUtils::GetFont() {
    return DeviceLanguage().font;
}

std::string ZoUtils::GetLocalizedString(const std::string& key, float& sizeMultiplier) {
    return FindInTextTable(Engine::Get().GetAssets().ReadText("InGameText.json"), key, sizeMultiplier);
}

std::string ZoUtils::FindInTextTable(const std::string& json, const std::string& key, float& sizeMultiplier) {
    const rapidjson::Value& table = InstanceForThisRun(s_parser, std::make_unique<TableParser>)->Parse(json);
    const rapidjson::Value& texts = MemberOf(table, DeviceLanguage().member);
    if (!texts.IsObject()) {
        return {};
    }
    const rapidjson::Value& multiplier = MemberOf(texts, key + "SizeMultiplier");
    sizeMultiplier = multiplier.IsNumber() ? multiplier.GetFloat() : 0;
    const rapidjson::Value& text = MemberOf(texts, key);
    return text.IsString() ? text.GetString() : "";
}

}  // namespace crumb
