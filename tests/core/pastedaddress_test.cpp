/*
 * Checks how pasted text is taken apart: an IPv4 address with its mask, an IPv6 address with its
 * prefix length, or an IPv4 range. Each function returns the parts as texts if the whole paste has
 * one of its forms, and otherwise nothing, never a half-filled result. Blanks and line ends around
 * the paste are ignored, but the forms themselves are strict, so a lone address is refused by all
 * three.
 */
#include "core/net/pastedaddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using kavlo::TMaskForm;

TEST(PastedAddress, TrimsWhatACopyDragsAlong)
{
    EXPECT_EQ(kavlo::TrimPastedText(" \t10.0.0.1\r\n"), "10.0.0.1");
    EXPECT_EQ(kavlo::TrimPastedText("10.0.0.1"), "10.0.0.1");
    // Inner blanks stay, because one may separate an address from its mask.
    EXPECT_EQ(kavlo::TrimPastedText(" a b "), "a b");
    EXPECT_EQ(kavlo::TrimPastedText(" \n "), "");
    EXPECT_EQ(kavlo::TrimPastedText(""), "");
}

// Without an address the paste must be refused, and the mask and form of that case are not looked
// at.
struct IPv4WithMaskCase {
    const char* pasted;
    std::optional<std::string> address; // none: not one of the forms
    std::string mask;
    TMaskForm form;
};

TEST(PastedAddress, IPv4WithMask)
{
    const IPv4WithMaskCase cases[] = {
        {"192.168.1.10/24", "192.168.1.10", "24", TMaskForm::PrefixLength},
        {" 192.168.1.10/24 \n", "192.168.1.10", "24", TMaskForm::PrefixLength},
        {"10.0.0.1/0", "10.0.0.1", "0", TMaskForm::PrefixLength},
        {"10.0.0.1/32", "10.0.0.1", "32", TMaskForm::PrefixLength},
        {"10.0.0.1/255.255.255.0", "10.0.0.1", "255.255.255.0", TMaskForm::Dotted},
        {"10.0.0.1 255.255.0.0", "10.0.0.1", "255.255.0.0", TMaskForm::Dotted},
        {"10.0.0.1\t255.255.0.0", "10.0.0.1", "255.255.0.0", TMaskForm::Dotted},
        {"10.0.0.1   255.0.0.0", "10.0.0.1", "255.0.0.0", TMaskForm::Dotted},
        // Wildcards, as routers' access lists print them, give their masks.
        {"10.0.0.1 0.0.255.255", "10.0.0.1", "255.255.0.0", TMaskForm::Dotted},
        {"10.0.0.1/0.0.0.255", "10.0.0.1", "255.255.255.0", TMaskForm::Dotted},
        {"10.0.0.1/0.0.0.0", "10.0.0.1", "0.0.0.0", TMaskForm::Dotted},
        {"10.0.0.1 0.255.0.255", std::nullopt, "", {}},
        {"10.0.0.1/33", std::nullopt, "", {}},
        {"10.0.0.1/-1", std::nullopt, "", {}},
        {"10.0.0.1/$18", std::nullopt, "", {}},
        {"10.0.0.1/ 24x", std::nullopt, "", {}},
        {"10.0.0.1/", std::nullopt, "", {}},
        {"10.0.0.1 24", std::nullopt, "", {}},
        {"10.0.0.1 255.0.255.0", std::nullopt, "", {}},
        {"10.0.0.1/255.0.255.0", std::nullopt, "", {}},
        {"10.0.0/24", std::nullopt, "", {}},
        {"10.0.0.256/24", std::nullopt, "", {}},
        {"$A.0.0.1/24", std::nullopt, "", {}},
        {"10.0.0.1", std::nullopt, "", {}},
        {"", std::nullopt, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        const auto split = kavlo::SplitIPv4WithMask(c.pasted);
        // Must hold before anything is compared: past this line both sides have an address or
        // neither has, so *c.address below is valid whenever split is.
        ASSERT_EQ(split.has_value(), c.address.has_value());
        if (!split)
            continue;
        EXPECT_EQ(split->address, *c.address);
        EXPECT_EQ(split->mask, c.mask);
        EXPECT_EQ(split->form, c.form);
    }
}

struct IPv6WithPrefixCase {
    const char* pasted;
    std::optional<std::string> address;
    std::string prefixLength;
};

TEST(PastedAddress, IPv6WithPrefix)
{
    // The address comes back as it was typed, with an IPv4 tail left in dotted form. The length
    // must be plain decimal from 0 to 128, which rules out 129 and 0x40, and a zone such as %eth0
    // makes the whole paste invalid.
    const IPv6WithPrefixCase cases[] = {
        {"2001:db8::1/48", "2001:db8::1", "48"},
        {"  2001:db8::1/48\n", "2001:db8::1", "48"},
        {"::/0", "::", "0"},
        {"fe80::1/128", "fe80::1", "128"},
        {"::ffff:192.0.2.1/96", "::ffff:192.0.2.1", "96"},
        {"2001:db8::1/129", std::nullopt, ""},
        {"2001:db8::1/", std::nullopt, ""},
        {"2001:db8::1/0x40", std::nullopt, ""},
        {"fe80::1%eth0/64", std::nullopt, ""},
        {"2001:db8:::1/64", std::nullopt, ""},
        {"2001:db8::1", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        const auto split = kavlo::SplitIPv6WithPrefix(c.pasted);
        ASSERT_EQ(split.has_value(), c.address.has_value());
        if (!split)
            continue;
        EXPECT_EQ(split->address, *c.address);
        EXPECT_EQ(split->prefixLength, c.prefixLength);
    }
}

// A missing first address means the paste must be refused, and last is then not compared.
struct RangeCase {
    const char* pasted;
    std::optional<std::string> first;
    std::string last;
};

TEST(PastedAddress, IPv4Range)
{
    const RangeCase cases[] = {
        {"192.168.0.0 - 192.168.0.255", "192.168.0.0", "192.168.0.255"},
        {"192.168.0.0-192.168.0.255", "192.168.0.0", "192.168.0.255"},
        {" 10.0.0.9 -10.0.0.1 \n", "10.0.0.9", "10.0.0.1"}, // the page judges the order
        // A block gives its network and broadcast address, wherever in it the address lies.
        {"10.0.0.5/23", "10.0.0.0", "10.0.1.255"},
        {"192.168.1.0/24", "192.168.1.0", "192.168.1.255"},
        {"0.0.0.0/0", "0.0.0.0", "255.255.255.255"},
        {"10.1.2.3/32", "10.1.2.3", "10.1.2.3"},
        {"10.0.0.0/33", std::nullopt, ""},
        {"10.0.0.0 - ", std::nullopt, ""},
        {"10.0.0.0 - 10.0.0", std::nullopt, ""},
        {"10.0.0.0 - 10.0.0.1 - 10.0.0.2", std::nullopt, ""},
        {"10.0.0.0/255.255.255.0", std::nullopt, ""},
        {"10.0.0.0", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        // Addresses are compared as texts, so the ends of a block must be written in plain dotted
        // form.
        const auto split = kavlo::SplitIPv4Range(c.pasted);
        ASSERT_EQ(split.has_value(), c.first.has_value());
        if (!split)
            continue;
        EXPECT_EQ(split->first, *c.first);
        EXPECT_EQ(split->last, c.last);
    }
}

} // namespace
