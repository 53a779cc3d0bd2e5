#pragma once

#include "core/i18n/messages.h"

// The texts of the plots every sheet shares.
namespace kvplot {

inline constexpr kavlo::Message rs_copy_picture{"kvplot.rs_copy_picture", "Copy picture"};
inline constexpr kavlo::Message rs_save_picture{"kvplot.rs_save_picture", "Save picture…"};
inline constexpr kavlo::Message rs_picture_types{"kvplot.rs_picture_types", "PNG picture (*.png);;SVG picture (*.svg)"};
inline constexpr kavlo::Message rs_picture_not_written{
    "kvplot.rs_picture_not_written", "The picture could not be written to %1."};
// The locale whose number format the tick labels take: the shown language's,
// whatever the desktop's regional settings are.
inline constexpr kavlo::Message rs_number_locale{"kvplot.rs_number_locale", "en_US"};

// Every message in declaration order, for catalogue checks.
inline constexpr kavlo::Message kAll[] = {
    rs_copy_picture,
    rs_save_picture,
    rs_picture_types,
    rs_picture_not_written,
    rs_number_locale,
};

} // namespace kvplot
