#pragma once

// The address cores: IPv4 and IPv6 values, their texts, notations and blocks.
#include "core/kvstruct/ipv4address.h"
#include "core/kvstruct/ipv4blocks.h"
#include "core/kvstruct/ipv4notation.h"
#include "core/kvstruct/ipv6address.h"
#include "core/kvstruct/ipv6forms.h"
#include "core/kvstruct/ipv6notation.h"
