#pragma once
// Texts a user can type or paste into a field: numbers of every form the field-reading rule knows,
// and much that it does not. Every text comes from the generator, so a seed repeats a run.

#include <QString>
#include <array>
#include <cstdint>
#include <random>

class Randomness {
public:
    explicit Randomness(std::uint64_t seed) : engine_(seed) {}
    // The same sequence on every platform: no library distribution in between.
    int below(int bound) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(bound)); }
    bool percent(int chance) { return below(100) < chance; }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        return items[below(static_cast<int>(N))];
    }
    template <class T, std::size_t N>
    const T& pick(const std::array<T, N>& items) {
        return items[below(static_cast<int>(N))];
    }

private:
    std::mt19937_64 engine_;
};

enum class InputKind {
    Digits,
    FullWidth,
    Letters,
    Blanks,
    HexOctal,
    Exponent,
    HugeOrTiny,
    Long,
    InvalidUtf8,
    OtherUnicode,
    Count
};

struct BadInput {
    InputKind kind;
    QString text;
};

BadInput makeBadInput(Randomness& random);

// Short enough to type key by key: at most `limit` characters and no control characters.
BadInput makeTypableInput(Randomness& random, int limit = 24);

const char* inputKindName(InputKind kind);
