#pragma once

// A slow reader of the entries a .po text spells out, written from the
// format's description, to check the loader against: which texts stand under
// which msgctxt. It knows no errors; it lists every message with a context
// that it can spell out, so whatever the loader takes must be among them.
// No shared code with the core.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

struct PoMessage {
    std::string context;
    std::string original;
    std::string translation;
};

// The value of one quoted string from just after its opening quote; `at`
// ends after its closing quote. Nothing when it holds an escape the format
// has not got or ends without its quote.
inline std::optional<std::string> ReadPoString(std::string_view text, std::size_t& at)
{
    const std::string_view octal = "01234567";
    const std::string_view hex = "0123456789abcdefABCDEF";
    std::string value;
    while (at < text.size()) {
        const char c = text[at++];
        if (c == '"')
            return value;
        if (c == '\n')
            return std::nullopt;
        if (c != '\\') {
            value += c;
            continue;
        }
        if (at == text.size())
            return std::nullopt;
        const char e = text[at++];
        const std::string_view simple = "ntbrfva\\\"";
        const std::string_view meaning = "\n\t\b\r\f\v\a\\\"";
        if (simple.find(e) != std::string_view::npos) {
            value += meaning[simple.find(e)];
        } else if (octal.find(e) != std::string_view::npos) {
            unsigned number = static_cast<unsigned>(e - '0');
            for (int more = 0; more < 2 && at < text.size() && octal.find(text[at]) != std::string_view::npos; ++more)
                number = number * 8 + static_cast<unsigned>(text[at++] - '0');
            value += static_cast<char>(number & 0xFF);
        } else if (e == 'x' && at < text.size() && hex.find(text[at]) != std::string_view::npos) {
            unsigned number = 0;
            while (at < text.size() && hex.find(text[at]) != std::string_view::npos) {
                const auto digit = hex.find(text[at++]);
                number = (number * 16 + static_cast<unsigned>(digit < 16 ? digit : digit - 6)) & 0xFF;
            }
            value += static_cast<char>(number);
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A backslash at the end of a line joins it to the next, anywhere.
inline std::string JoinLines(std::string_view text)
{
    std::string joined(text);
    for (std::size_t at = 0; (at = joined.find("\\\n", at)) != std::string::npos;)
        joined.erase(at, 2);
    return joined;
}

inline std::vector<PoMessage> ReadPoMessages(std::string_view typed)
{
    const std::string joinedText = JoinLines(typed);
    const std::string_view text = joinedText;
    std::vector<PoMessage> messages;
    std::string keyword; // the field the strings that follow belong to
    std::optional<PoMessage> current;
    bool contextPending = false;
    std::string pendingContext;
    std::size_t at = 0;
    const auto finish = [&] {
        if (current)
            messages.push_back(*current);
        current.reset();
    };
    while (at < text.size()) {
        const char c = text[at];
        if (c == '#') {
            while (at < text.size() && text[at] != '\n')
                ++at;
        } else if (c == '"') {
            ++at;
            const std::optional<std::string> value = ReadPoString(text, at);
            if (!value) {
                keyword.clear();
                finish();
                continue;
            }
            if (keyword == "msgctxt")
                pendingContext += *value;
            else if (keyword == "msgid" && current)
                current->original += *value;
            else if (keyword == "msgstr" && current)
                current->translation += *value;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') {
            keyword.clear();
            while (at < text.size()
                   && ((text[at] >= 'a' && text[at] <= 'z') || (text[at] >= 'A' && text[at] <= 'Z') || text[at] == '_'))
                keyword += text[at++];
            if (keyword == "msgctxt") {
                finish();
                contextPending = true;
                pendingContext.clear();
            } else if (keyword == "msgid") {
                finish();
                if (contextPending)
                    current = PoMessage{pendingContext, "", ""};
                contextPending = false;
            } else if (keyword == "msgstr" && at < text.size() && text[at] == '[') {
                keyword.clear(); // a plural form
            }
            continue;
        } else {
            ++at;
        }
    }
    finish();
    return messages;
}

} // namespace reference
