// kavlo-cli bandwidth: a channel's width and rates from any one of them.
#include "catv/levels/channelanalysis.h"
#include "catv/levels/constellations.h"
#include "catv/levels/numbertext.h"
#include "cli/captions.h"
#include "cli/commands.h"
#include "cli/inputs.h"
#include "cli/jsonanswer.h"
#include "cli/textblock.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <optional>
#include <string>

namespace kavlo::cli {
namespace {

enum TGiven { gWidth, gSymbolRate, gDataRate, gInfoRate };

// The page works from the width or the information rate; a symbol or data
// rate fixes the other rates directly, by the page's two constants.
std::optional<TChannelRates> Rates(TGiven given, TLevelNumber value, int constellation)
{
    switch (given) {
    case gWidth:
        return AnalyzeChannel(rdFromChannelWidth, value, constellation);
    case gInfoRate:
        return AnalyzeChannel(rdFromInfoRate, value, constellation);
    case gSymbolRate:
    case gDataRate:
        break;
    }
    const int bits = BitsPerSymbol(constellation);
    if (!value.IsFinite() || bits <= 0)
        return std::nullopt;
    TChannelRates rates{};
    if (given == gSymbolRate) {
        rates.symbolRate = value.value;
        rates.dataRate = static_cast<double>(bits * static_cast<long double>(rates.symbolRate));
    } else {
        rates.dataRate = value.value;
        rates.symbolRate = static_cast<double>(rates.dataRate / static_cast<long double>(bits));
    }
    rates.channelWidth = static_cast<double>(rates.symbolRate * kChannelWidthFactor);
    rates.infoRate = static_cast<double>(rates.dataRate * kCodeRate);
    if (std::isinf(rates.channelWidth) || std::isinf(rates.dataRate) || std::isinf(rates.infoRate))
        return std::nullopt;
    return rates;
}

const TNumberSeparators kSeparators{".", ","};

struct TBandwidthOptions {
    std::string constellation;
    std::string width;
    std::string symbolRate;
    std::string dataRate;
    std::string infoRate;
};

std::optional<int> ConstellationIndex(const std::string& name)
{
    for (std::size_t i = 0; i < kConstellations.size(); ++i) {
        const std::string_view known = kConstellations[i].name;
        if (known.size() == name.size() && std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::string WithUnit(double value, std::string_view unit)
{
    return FormatValue(value, kSeparators) + " " + std::string(unit);
}

} // namespace

void AddBandwidthCommand(CLI::App& app, TRunContext& context)
{
    auto options = std::make_shared<TBandwidthOptions>();
    CLI::App* command = app.add_subcommand("bandwidth", "A channel's width, symbol, data and information rate");
    if (!IsNamedCommand(context, *command))
        return;
    std::string names;
    for (const TConstellation& constellation : kConstellations)
        names.append(names.empty() ? "" : ", ").append(constellation.name);
    command->add_option("--constellation", options->constellation, "Modulation: " + names)->required();
    CLI::Option* width = command->add_option("--width", options->width, "Channel width in MHz");
    CLI::Option* symbol = command->add_option("--symbol-rate", options->symbolRate, "Symbol rate in Mbaud");
    CLI::Option* data = command->add_option("--data-rate", options->dataRate, "Data rate in Mbit/s");
    CLI::Option* info = command->add_option("--info-rate", options->infoRate, "Information rate in Mbit/s");
    width->excludes(symbol)->excludes(data)->excludes(info);
    symbol->excludes(data)->excludes(info);
    data->excludes(info);
    command->callback([&context, options, width, symbol, data, info] {
        const auto index = ConstellationIndex(options->constellation);
        if (!index)
            throw CLI::ValidationError("--constellation", "'" + options->constellation + "' is not one of " + "the "
                                                              + std::to_string(kConstellations.size())
                                                              + " modulations (see --help)");
        TGiven given;
        std::string text;
        if (width->count()) {
            given = gWidth;
            text = options->width;
        } else if (symbol->count()) {
            given = gSymbolRate;
            text = options->symbolRate;
        } else if (data->count()) {
            given = gDataRate;
            text = options->dataRate;
        } else if (info->count()) {
            given = gInfoRate;
            text = options->infoRate;
        } else {
            throw CLI::RequiredError("one of --width, --symbol-rate, --data-rate or --info-rate");
        }
        const TInput input{text};
        const int bits = BitsPerSymbol(*index);
        const auto rates = Rates(given, ReadLevelNumber(text, kSeparators), *index);
        if (!rates) {
            ReportInvalid(context, input);
            return;
        }
        const std::string_view constellation = kConstellations[static_cast<std::size_t>(*index)].name;
        if (context.json) {
            nlohmann::ordered_json answer;
            answer["input"] = text;
            answer["constellation"] = constellation;
            answer["bits_per_symbol"] = bits;
            answer["channel_width"] = rates->channelWidth;
            answer["symbol_rate"] = rates->symbolRate;
            answer["data_rate"] = rates->dataRate;
            answer["info_rate"] = rates->infoRate;
            WriteJsonAnswer(context, answer);
            return;
        }
        TextBlock block;
        block.Add(captions::kConstellation, constellation);
        block.Add(captions::kChannelWidth, WithUnit(rates->channelWidth, "MHz"));
        block.Add(captions::kSymbolRate, WithUnit(rates->symbolRate, "Mbaud"));
        block.Add(captions::kDataRate, WithUnit(rates->dataRate, "Mbit/s"));
        block.Add(captions::kInfoRate, WithUnit(rates->infoRate, "Mbit/s"));
        WriteAnswer(context, input, block);
    });
}

} // namespace kavlo::cli
