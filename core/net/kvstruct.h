#pragma once

// The address cores: IPv4 and IPv6 values, their texts, notations and blocks.
#include "core/net/ipv4address.h"
#include "core/net/ipv4blocks.h"
#include "core/net/ipv4notation.h"
#include "core/net/ipv6address.h"
#include "core/net/ipv6blocks.h"
#include "core/net/ipv6forms.h"
#include "core/net/ipv6notation.h"
