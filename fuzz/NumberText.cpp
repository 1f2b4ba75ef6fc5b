// Number fields of the text forms and the local save, any text. Whatever parses must write and
// parse back to the same value, and the written text must be what the writers promise.

#include "FuzzTarget.h"

#include "state/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);

    if (const auto value = NumberText::ParseInt(text)) {
        const std::string written = NumberText::FormatInt(*value);
        if (NumberText::ParseInt(written) != value) fuzz::Fail("an int does not read back", written);
    }

    if (const auto value = NumberText::ParseFloat(text)) {
        if (!std::isfinite(*value)) fuzz::Fail("a float that is not finite was taken", text);
        const std::string written = NumberText::FormatFloat(*value);
        if (written.find_first_of("eE") != std::string::npos) fuzz::Fail("a float written with an exponent", written);
        const auto again = NumberText::ParseFloat(written);
        if (!again) fuzz::Fail("a written float does not parse", written);
        // Seven significant digits keep a float only to within their rounding (and a subnormal to
        // within its own step, 2^-149): what reads back must be that close.
        const float tolerance = std::max(std::fabs(*value) * 1e-6f, 2e-45f);
        if (!(std::fabs(*again - *value) <= tolerance)) fuzz::Fail("a written float reads back too far off", written);
    }
    return 0;
}
