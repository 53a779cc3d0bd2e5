#pragma once

#include "core/catv/channelrates.h"
#include "gui/kit/regionalnumbers.h"

#include <optional>

// One rate of a channel as the bandwidth page writes it, or the invalid-input
// message when there is no channel. The checks that compare the page with
// the core's analysis write it the same way.
QString ChannelRateText(const TRegionalNumbers& numbers, const std::optional<kavlo::TChannelRates>& channel,
    double kavlo::TChannelRates::*rate);
