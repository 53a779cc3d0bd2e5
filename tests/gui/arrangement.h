#pragma once

#include <QLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

// Pages are laid out by layouts, not at pixel positions: what a test can
// hold them to is how their controls stand to each other.

// Left to right in this order, apart, and centred on one line.
inline void ExpectInOneRow(std::initializer_list<const QWidget*> row)
{
    const QWidget* previous = nullptr;
    for (const QWidget* control : row) {
        SCOPED_TRACE(control->objectName().toStdString());
        if (previous) {
            EXPECT_GT(control->x(), previous->geometry().right());
            EXPECT_LE(std::abs(control->geometry().center().y() - previous->geometry().center().y()), 1);
        }
        previous = control;
    }
}

// Top to bottom in this order, without overlapping, their left edges lined up.
inline void ExpectInOneColumn(std::initializer_list<const QWidget*> column)
{
    const QWidget* previous = nullptr;
    for (const QWidget* control : column) {
        SCOPED_TRACE(control->objectName().toStdString());
        if (previous) {
            EXPECT_GT(control->y(), previous->geometry().bottom());
            EXPECT_EQ(control->x(), previous->x());
        }
        previous = control;
    }
}
