#pragma once

#include "tests/gui/typing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <span>

// What typing into an analyzer's address field does: where the address, the
// prefix length and the focus end up.
struct TPrefixJumpCase {
    const char* typed;
    const char* address;
    const char* prefix;
    const char* focus;
};

// Types each case into edIP, selected whole, with the prefix field holding
// `startPrefix` first; the page's window has to be active.
inline void ExpectPrefixJumps(
    QWidget& page, const char* prefixField, const char* startPrefix, std::span<const TPrefixJumpCase> cases)
{
    auto* address = page.findChild<QLineEdit*>("edIP");
    auto* prefix = page.findChild<QLineEdit*>(prefixField);
    ASSERT_NE(address, nullptr);
    ASSERT_NE(prefix, nullptr) << prefixField;
    for (const TPrefixJumpCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Retype(prefix, startPrefix);
        ASSERT_EQ(prefix->text(), startPrefix);
        address->setFocus();
        address->selectAll();
        TypeIntoFocus(c.typed);
        EXPECT_EQ(address->text(), c.address);
        EXPECT_EQ(prefix->text(), c.prefix);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
    }
}
