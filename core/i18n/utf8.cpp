#include "core/i18n/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace kavlo {
namespace {

// One row of the RFC 3629 grammar: a range of lead bytes, the range its
// second byte must fall in, and the length of the whole sequence. The
// narrowed second ranges rule out overlong forms, surrogates and values
// past U+10FFFF; every further byte is 80-BF.
struct TSequenceRule {
    std::uint8_t leadFirst, leadLast;
    std::uint8_t secondFirst, secondLast;
    std::uint8_t length;
};

constexpr std::array<TSequenceRule, 9> kSequenceRules{{
    {0x00, 0x7F, 0x00, 0x00, 1},
    {0xC2, 0xDF, 0x80, 0xBF, 2},
    {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4},
    {0xF4, 0xF4, 0x80, 0x8F, 4},
}};

constexpr const TSequenceRule* RuleForLead(std::uint8_t lead)
{
    for (const TSequenceRule& rule : kSequenceRules)
        if (lead >= rule.leadFirst && lead <= rule.leadLast)
            return &rule;
    return nullptr;
}

constexpr bool IsContinuation(std::uint8_t byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

} // namespace

bool IsUtf8Text(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Most texts are ASCII: eight bytes without a high bit pass at once.
        if (bytes.size() - i >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, bytes.data() + i, 8);
            if ((eight & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        const TSequenceRule* rule = RuleForLead(lead);
        if (!rule || bytes.size() - i < rule->length)
            return false;
        if (rule->length > 1) {
            const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
            if (second < rule->secondFirst || second > rule->secondLast)
                return false;
            for (std::size_t k = 2; k < rule->length; ++k)
                if (!IsContinuation(static_cast<std::uint8_t>(bytes[i + k])))
                    return false;
        }
        i += rule->length;
    }
    return true;
}

std::size_t Utf8CharacterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        count += !IsContinuation(static_cast<std::uint8_t>(c));
    return count;
}

} // namespace kavlo
