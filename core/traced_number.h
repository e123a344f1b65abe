#pragma once
// A number that writes down how it was made: each operation works out its value exactly as on
// plain doubles, one rounding a step, and writes itself both in the formula's symbols and in the
// numbers the symbols stood for. The formulas are written once, for both kinds of number.

#include <string>
#include <string_view>

namespace core {

class TracedNumber {
public:
    // How tightly a text holds together; an operand that holds less tightly than its place
    // needs is bracketed. A number in exponent form is a factor: "1E+20²" would misread.
    enum class Rank : unsigned char { Sum, Product, Factor, Atom };
    struct Text {
        std::string text;
        Rank rank = Rank::Atom;
    };
    // Follows, in the numbers' text, the part where the work first failed.
    static constexpr char kFaultMark = '\x1f';

    TracedNumber() = default;
    // A constant as the formula writes it, by the number-to-text rule unless given.
    static TracedNumber constant(double value);
    static TracedNumber constant(double value, std::string_view text);
    // A field as read, under the symbol the formula gives it.
    static TracedNumber field(std::string_view symbol, double value);
    // A field beyond the range of double: the symbol stands in the numbers too, and the value
    // is no number.
    static TracedNumber unreadField(std::string_view symbol);

    double value() const { return value_; }
    const Text& symbols() const { return symbols_; }
    const Text& numbers() const { return numbers_; }
    // Why the work failed where kFaultMark stands, the first such place in reading order;
    // empty when it did not.
    const std::string& fault() const { return fault_; }

    enum class Operation : unsigned char { Add, Subtract, Multiply, Divide };
    friend TracedNumber combine(const TracedNumber& a, Operation operation, const TracedNumber& b);
    friend TracedNumber square(const TracedNumber& x);
    friend TracedNumber cube(const TracedNumber& x);
    friend TracedNumber root(const TracedNumber& x);

private:
    // x raised to a power whose value the caller works out as Compute does.
    static TracedNumber power(const TracedNumber& x, double value, const char* exponent);
    void failHere(std::string why);

    double value_ = 0;
    Text symbols_;
    Text numbers_;
    std::string fault_;
};

TracedNumber combine(const TracedNumber& a, TracedNumber::Operation operation,
                     const TracedNumber& b);
TracedNumber square(const TracedNumber& x);
TracedNumber cube(const TracedNumber& x);
TracedNumber root(const TracedNumber& x);

inline TracedNumber operator+(const TracedNumber& a, const TracedNumber& b) {
    return combine(a, TracedNumber::Operation::Add, b);
}
inline TracedNumber operator-(const TracedNumber& a, const TracedNumber& b) {
    return combine(a, TracedNumber::Operation::Subtract, b);
}
inline TracedNumber operator*(const TracedNumber& a, const TracedNumber& b) {
    return combine(a, TracedNumber::Operation::Multiply, b);
}
inline TracedNumber operator/(const TracedNumber& a, const TracedNumber& b) {
    return combine(a, TracedNumber::Operation::Divide, b);
}
inline TracedNumber operator+(const TracedNumber& a, double b) {
    return a + TracedNumber::constant(b);
}
inline TracedNumber operator-(const TracedNumber& a, double b) {
    return a - TracedNumber::constant(b);
}
inline TracedNumber operator*(const TracedNumber& a, double b) {
    return a * TracedNumber::constant(b);
}
inline TracedNumber operator/(const TracedNumber& a, double b) {
    return a / TracedNumber::constant(b);
}
inline TracedNumber operator+(double a, const TracedNumber& b) {
    return TracedNumber::constant(a) + b;
}
inline TracedNumber operator-(double a, const TracedNumber& b) {
    return TracedNumber::constant(a) - b;
}
inline TracedNumber operator*(double a, const TracedNumber& b) {
    return TracedNumber::constant(a) * b;
}
inline TracedNumber operator/(double a, const TracedNumber& b) {
    return TracedNumber::constant(a) / b;
}

}  // namespace core
