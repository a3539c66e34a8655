#pragma once

#include <cstddef>
#include <cstdint>

// The least work any reader of a PLT text does: one pass over its bytes that adds up the
// numbers in it (so that the compiler cannot leave the pass out).
inline std::int64_t sumOfNumbers(const char *bytes, std::size_t size)
{
    std::int64_t sum = 0;
    std::int64_t value = 0;
    bool inNumber = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            inNumber = true;
        } else if (inNumber) {
            sum += value;
            value = 0;
            inNumber = false;
        }
    }
    return sum + (inNumber ? value : 0);
}
