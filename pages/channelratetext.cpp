#include "pages/channelratetext.h"

QString ChannelRateText(const TRegionalNumbers& numbers, const std::optional<kavlo::TChannelRates>& channel,
    double kavlo::TChannelRates::*rate)
{
    return numbers.Write(channel ? std::optional<double>((*channel).*rate) : std::nullopt);
}
