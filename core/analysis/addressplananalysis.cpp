#include "core/analysis/addressplananalysis.h"

#include "core/net/blanks.h"

#include <algorithm>

namespace kavlo {
namespace {

struct TNeedLength {
    std::uint8_t length = 0;
    TPlanNeedError error = TPlanNeedError::None;
};

// Digits only: no sign, blank or point inside.
bool IsWholeNumberText(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

TNeedLength NeedLength(std::string_view size, bool ipv6, bool pointToPoint)
{
    const unsigned width = ipv6 ? 128 : 32;
    const bool asLength = !size.empty() && size.front() == '/';
    if (asLength)
        size.remove_prefix(1);
    if (!IsWholeNumberText(size))
        return {0, TPlanNeedError::NotASize};
    TUInt128 count = 0;
    // Nineteen digits fit 64 bits: the common case needs no wide arithmetic.
    if (size.size() <= 19) {
        std::uint64_t narrow = 0;
        for (const char digit : size)
            narrow = narrow * 10 + static_cast<unsigned>(digit - '0');
        count = narrow;
    } else {
        for (const char digit : size) {
            if (count > (~TUInt128{0} - 9) / 10)
                return {0, asLength ? TPlanNeedError::NotASize : TPlanNeedError::TooLarge};
            count = count * 10 + static_cast<unsigned>(digit - '0');
        }
    }
    if (asLength) {
        if (count > width)
            return {0, TPlanNeedError::NotASize};
        return {static_cast<std::uint8_t>(count)};
    }
    if (count == 0)
        return {0, TPlanNeedError::NotASize};
    const auto length = ipv6                        ? IPv6NeedLengthFor64s(count)
                        : count > ~std::uint64_t{0} ? std::nullopt
                                                    : IPv4NeedLength(static_cast<std::uint64_t>(count), pointToPoint);
    if (!length)
        return {0, TPlanNeedError::TooLarge};
    return {*length};
}

} // namespace

TAddressPlanRead AnalyzeAddressPlan(
    std::string_view parentText, const std::vector<TPlanNeedText>& needs, const TPlanOptions& options)
{
    TAddressPlanRead read;
    const TPrefixRead<TIPPrefix> parent = ReadIPPrefix(parentText);
    if (!parent) {
        read.parentError = parent.error;
        return read;
    }
    TAddressPlanAnalysis analysis;
    analysis.ipv6 = std::holds_alternative<TIPv6Prefix>(parent.value);
    TPlanBlock parentBlock;
    if (analysis.ipv6) {
        const TIPv6Prefix network = Network(std::get<TIPv6Prefix>(parent.value));
        analysis.parent = network;
        parentBlock = {IPv6ToUInt128(network.address), network.length};
    } else {
        const TIPv4Prefix network = Network(std::get<TIPv4Prefix>(parent.value));
        analysis.parent = network;
        parentBlock = {network.address.value, network.length};
    }
    std::vector<std::uint8_t> lengths;
    lengths.reserve(needs.size());
    analysis.needs.reserve(needs.size());
    for (std::size_t i = 0; i < needs.size(); ++i) {
        const std::string_view name = TrimBlanksAndControls(needs[i].name);
        const std::string_view size = TrimBlanksAndControls(needs[i].size);
        const TNeedLength length = NeedLength(size, analysis.ipv6, options.pointToPoint);
        const TPlanNeedError error = name.empty() ? TPlanNeedError::NoName : length.error;
        if (error != TPlanNeedError::None) {
            read.needError = error;
            read.need = i;
            return read;
        }
        analysis.needs.push_back({std::string(name), std::string(size), length.length});
        lengths.push_back(length.length);
    }
    analysis.plan =
        PlanAddresses(analysis.ipv6 ? 128 : 32, parentBlock, lengths, options.keepOrder ? poKeepOrder : poLargestFirst);
    read.analysis = std::move(analysis);
    return read;
}

std::optional<TPlanNeedText> ReadPlanNeedWord(std::string_view word)
{
    const std::size_t equals = word.rfind('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return TPlanNeedText{std::string(word.substr(0, equals)), std::string(word.substr(equals + 1))};
}

TPlanNeedLines ReadPlanNeedLines(std::string_view text)
{
    TPlanNeedLines read;
    read.needs.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        line = TrimBlanksAndControls(line);
        if (line.empty() || line.front() == '#')
            continue;
        // The last comma or tab divides, so a name may hold commas of its own.
        const std::size_t divide = line.find_last_of(",\t");
        if (divide == std::string_view::npos) {
            read.badLine = number;
            return read;
        }
        read.needs.push_back({std::string(line.substr(0, divide)), std::string(line.substr(divide + 1))});
    }
    return read;
}

} // namespace kavlo
