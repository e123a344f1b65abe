#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "core/numeric_text.h"

namespace {

// Doubles of every magnitude: random bit patterns cover the exponents evenly, the others
// the values engineers type.
double randomDouble(std::mt19937_64& random, int kind) {
    switch (kind) {
        case 0:
            for (;;) {
                const double value = std::bit_cast<double>(random());
                if (std::isfinite(value))
                    return value;
            }
        case 1:
            return std::uniform_real_distribution<double>(-1e4, 1e4)(random);
        case 2:
            return std::ldexp(std::uniform_real_distribution<double>(0.5, 1)(random),
                              std::uniform_int_distribution<int>(-60, 60)(random));
        default:
            // Short decimals, as typed: most of their 15-digit forms end in zeros.
            return static_cast<double>(
                       std::uniform_int_distribution<std::int64_t>(-99999999, 99999999)(random)) /
                   std::pow(10, std::uniform_int_distribution<int>(0, 8)(random));
    }
}

// Every text numberToText() writes reads back by readField() as the double nearest to it (the C
// library's strtod is the independent judge), and that double is written as the same text.
TEST(RoundTrip, WrittenTextsReadBackAsTheSameValue) {
    std::mt19937_64 random(20261222);
    constexpr int kCount = 1'200'000;
    int failures = 0;
    for (int i = 0; i < kCount && failures < 10; ++i) {
        const double value = randomDouble(random, i % 4);
        const std::string text = core::numberToText(value);
        const std::optional<double> read = core::readField(text);
        const bool ok = read && *read == std::strtod(text.c_str(), nullptr) &&
                        core::numberToText(*read) == text && core::readField(" " + text) == read;
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "value " << std::hexfloat << value << " written <" << text << ">";
        }
    }
}

}  // namespace
