/*
 * Places controls by how much their parent has grown since they were added. Follow starts from the
 * recorded geometry each time, so repeated resizes do not add up.
 */
#include "gui/kit/anchors.h"

#include <QWidget>

void TAnchors::Add(QWidget* control, unsigned anchoring)
{
    FControls.push_back({control, anchoring, control->geometry(), control->parentWidget()->size()});
}

void TAnchors::Follow() const
{
    for (const TAnchoredControl& anchored : FControls) {
        // Negative while the page is smaller than its design; controls then shrink or move back.
        const QSize growth = anchored.control->parentWidget()->size() - anchored.designPageSize;
        QRect geometry = anchored.designGeometry;
        if (anchored.anchoring & StretchesRight)
            geometry.setWidth(geometry.width() + growth.width());
        if (anchored.anchoring & FollowsRight)
            geometry.translate(growth.width(), 0);
        if (anchored.anchoring & FollowsBottom)
            geometry.translate(0, growth.height());
        anchored.control->setGeometry(geometry);
    }
}
