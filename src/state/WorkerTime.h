#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two times a craft order keeps in its worker entry: the local time of day it was placed
// ("9:5:7", no leading zeros, no date) and its length in seconds with one decimal ("125.0").
struct OrderTimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class WorkerTime {
public:
    // The longest order a saved entry may hold: seven days.
    static constexpr float kMaxTimerAdd = 7 * 24 * 3600;

    // Three whole numbers split by ":": hour 0 to 23, minute and second 0 to 59; nothing otherwise.
    static std::optional<OrderTimeOfDay> ReadTimerStart(std::string_view text);
    // A finite number of seconds from 0 to seven days; nothing otherwise.
    static std::optional<float> ReadTimerAdd(std::string_view text);

    static std::string WriteTimerStart(int hour, int minute, int second);
    // Rounded to one decimal: 41.666... is written "41.7".
    static std::string WriteTimerAdd(float seconds);
};
