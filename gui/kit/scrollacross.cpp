/*
 * Keeps the mark as a dynamic property on the widget itself; a list never marked reads as false.
 */
#include "gui/kit/scrollacross.h"

#include <QTreeWidget>

namespace {
constexpr const char* kScrollsAcross = "kavloScrollsAcross";
} // namespace

void LetScrollAcross(QTreeWidget* list)
{
    list->setProperty(kScrollsAcross, true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool ScrollsAcross(const QTreeWidget* list)
{
    return list->property(kScrollsAcross).toBool();
}
