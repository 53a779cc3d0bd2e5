// Answers signal-quality questions line by line from standard input, for the
// comparison with an independent high-precision computation:
//
//   rates INDEX MER       SER BER (uncoded, at MER dB, constellation item INDEX)
//   required INDEX BER    the MER in dB that BER needs, or "any"
//
// Numbers are written with 17 significant digits; a question the core
// refuses answers "error".
#include "core/catv/errorrates.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        int index = -1;
        std::string number;
        words >> command >> index >> number;
        const double value = std::strtod(number.c_str(), nullptr);
        char answer[80] = "error";
        if (command == "rates") {
            if (const auto rates = kavlo::ErrorRates(index, value))
                std::snprintf(answer, sizeof answer, "%.17g %.17g", rates->symbolErrorRate, rates->bitErrorRate);
        } else if (command == "required") {
            const auto mer = kavlo::RequiredMer(index, value);
            if (mer)
                std::snprintf(answer, sizeof answer, "%.17g", *mer);
            else
                std::snprintf(answer, sizeof answer, "any");
        }
        std::cout << answer << '\n';
    }
    return 0;
}
