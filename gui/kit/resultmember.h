#pragma once

#include <optional>

// One member of a result that may be missing: missing with it, so an output
// shows the result's absence rather than a value of its own.
template <typename Result, typename Member>
std::optional<Member> MemberOf(const std::optional<Result>& result, Member Result::*member)
{
    return result ? std::optional<Member>((*result).*member) : std::nullopt;
}
