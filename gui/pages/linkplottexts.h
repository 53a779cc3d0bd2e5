#pragma once

#include "core/i18n/messages.h"

// The texts of the link sheets' plots that no caption of theirs gives.
namespace kvlinkplot {

inline constexpr kavlo::Message rs_stage{"kvlinkplot.rs_stage", "Stage"};
// The button that opens a sheet's plot.
inline constexpr kavlo::Message rs_show_plot{"kvlinkplot.rs_show_plot", "Plot..."};
inline constexpr kavlo::Message rs_cable_plot{"kvlinkplot.rs_cable_plot", "Cable loss against frequency"};
inline constexpr kavlo::Message rs_cascade_plot{"kvlinkplot.rs_cascade_plot", "C/N of the cascade stage by stage"};

// Every message, for catalogue checks.
inline constexpr kavlo::Message kAll[] = {rs_stage, rs_show_plot, rs_cable_plot, rs_cascade_plot};

} // namespace kvlinkplot
