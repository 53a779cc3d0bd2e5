#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Controls that keep their distance to the right or bottom edge of their
// page as the page grows beyond the size its design is drawn for.
class TAnchors {
public:
    enum TAnchoring : unsigned {
        StretchesRight = 1, // the right edge follows, the left stays
        FollowsRight = 2, // the whole control moves right
        FollowsBottom = 4, // the whole control moves down
    };

    // Call once the design is set up: the control's place and its page's
    // size now are those of the design.
    void Add(QWidget* control, unsigned anchoring);
    // Call from the page's resizeEvent.
    void Follow() const;

private:
    struct TAnchoredControl {
        QWidget* control;
        unsigned anchoring;
        QRect designGeometry;
        QSize designPageSize;
    };

    std::vector<TAnchoredControl> FControls;
};
