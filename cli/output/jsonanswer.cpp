#include "cli/output/jsonanswer.h"

namespace kavlo::cli {

void WriteJsonAnswer(TRunContext& context, const nlohmann::ordered_json& answer)
{
    context.out.Write(answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    context.out.Write('\n');
}

nlohmann::ordered_json JsonInput(const TInput& input)
{
    if (input.problem == lpTooLong)
        return nullptr;
    return std::string(input.text);
}

} // namespace kavlo::cli
