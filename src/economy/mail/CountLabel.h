#pragma once

#include <string>

#include "economy/mail/MailTexts.h"
#include "state/NumberText.h"

// How a mail row and a reward tile show a count: "x3".
inline std::string CountLabel(long long count) {
    std::string label(MailTexts::kCountPrefix);
    NumberText::AppendInt(label, count);
    return label;
}
