/*
 * Selects one rate by member pointer and has the regional number writer format it.
 */
#include "gui/pages/channelratetext.h"

#include "gui/kit/resultmember.h"

QString ChannelRateText(const TRegionalNumbers& numbers, const std::optional<kavlo::TChannelRates>& channel,
    double kavlo::TChannelRates::*rate)
{
    return numbers.Write(MemberOf(channel, rate));
}
