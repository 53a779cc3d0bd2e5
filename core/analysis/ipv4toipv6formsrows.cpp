#include "core/analysis/ipv4toipv6formsrows.h"

#include "core/i18n/kvlang.h"
#include "core/net/ipv6notation.h"
#include "core/net/prefixtext.h"

#include <string>

namespace kavlo {

namespace {

// The converter's captions, so that one catalogue serves every front end.
struct TFormRow {
    Message caption;
    std::string_view key;
    std::optional<TIPv6Address> TIPv4ToIPv6Forms::*optionalForm;
    TIPv6Address TIPv4ToIPv6Forms::*form;
};

constexpr TFormRow kForms[] = {
    {{"tfkvipv4toipv6converter.lboipv6compatible.caption", "&Compatible"}, "ipv4_compatible", nullptr,
        &TIPv4ToIPv6Forms::compatible},
    {{"tfkvipv4toipv6converter.lboipv6mapped.caption", "&Mapped"}, "ipv4_mapped", nullptr, &TIPv4ToIPv6Forms::mapped},
    {{"tfkvipv4toipv6converter.lboipv6siit.caption", "S&IIT"}, "siit", nullptr, &TIPv4ToIPv6Forms::siit},
    {{"tfkvipv4toipv6converter.lboipv66to4.caption", "&6to4"}, "sixtofour", nullptr, &TIPv4ToIPv6Forms::sixToFour},
    {{"tfkvipv4toipv6converter.lboipv66over4.caption", "6&over4"}, "sixoverfour", nullptr,
        &TIPv4ToIPv6Forms::sixOverFour},
    {{"tfkvipv4toipv6converter.lboipv66over5.caption", "&Teredo"}, "teredo", &TIPv4ToIPv6Forms::teredo, nullptr},
};

constexpr Message kNat64{"tfkvipv4toipv6converter.lbonat64.caption", "NAT64"};

std::optional<TIPv6Address> FormOf(const TFormRow& row, const TIPv4ToIPv6Forms& forms)
{
    return row.form ? std::optional(forms.*row.form) : forms.*row.optionalForm;
}

} // namespace

TResultRows IPv4ToIPv6FormsRows(
    const std::optional<TIPv4ToIPv6Forms>& forms, const std::optional<TIPv6Address>& nat64, int notation)
{
    TResultRows rows;
    const auto add = [&](const Message& caption, std::string_view key, const std::optional<TIPv6Address>& address) {
        TResultRow row;
        row.caption = caption;
        row.key = key;
        if (address) {
            // The machine value is the RFC 5952 text; people read the notation chosen.
            row.value = std::string(IPv6ToRfc5952Text(*address).View());
            row.text = FormatIPv6(*address, notation);
        } else {
            row.text = Text(kvlang::rs_invalid_input);
        }
        rows.push_back(std::move(row));
    };
    for (const TFormRow& form : kForms)
        add(form.caption, form.key, forms ? FormOf(form, *forms) : std::nullopt);
    add(kNat64, "nat64", forms ? nat64 : std::nullopt);
    return rows;
}

} // namespace kavlo
