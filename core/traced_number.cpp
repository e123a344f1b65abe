#include "core/traced_number.h"

#include <cmath>
#include <utility>

#include "core/decimal_form.h"
#include "core/numeric_text.h"

namespace core {
namespace {

using Rank = TracedNumber::Rank;
using Text = TracedNumber::Text;

std::string bracketed(const Text& operand, bool needed) {
    return needed ? "(" + operand.text + ")" : operand.text;
}

// Operators of one rank are applied from the left: a left operand needs brackets only when it
// holds less tightly than the operator, a right one also when it holds just as tightly.
Text joined(const Text& a, std::string_view sign, const Text& b, Rank rank) {
    return {bracketed(a, a.rank < rank) + std::string(sign) + bracketed(b, b.rank <= rank), rank};
}

Text raised(const Text& base, std::string_view power) {
    return {bracketed(base, base.rank < Rank::Atom) + std::string(power), Rank::Atom};
}

// A negative number is always bracketed: a bare sign after an operator reads badly, and under
// a power it would change the reading ("-7²").
Text numberText(double value) {
    std::string text = exactText(value);
    if (text.front() == '-')
        return {"(" + text + ")", Rank::Atom};
    return {text, text.find('E') != std::string::npos ? Rank::Factor : Rank::Atom};
}

}  // namespace

TracedNumber TracedNumber::constant(double value) {
    return constant(value, exactText(value));
}

TracedNumber TracedNumber::constant(double value, std::string_view text) {
    TracedNumber n;
    n.value_ = value;
    n.symbols_ = {std::string(text), Rank::Atom};
    n.numbers_ = n.symbols_;
    return n;
}

TracedNumber TracedNumber::field(std::string_view symbol, double value) {
    TracedNumber n;
    n.value_ = value;
    n.symbols_ = {std::string(symbol), Rank::Atom};
    n.numbers_ = numberText(value);
    return n;
}

TracedNumber TracedNumber::unreadField(std::string_view symbol) {
    TracedNumber n;
    n.value_ = std::nan("");
    n.symbols_ = {std::string(symbol), Rank::Atom};
    n.numbers_ = n.symbols_;
    return n;
}

// Only the first failure is marked: everything made from a failed part is no number, and an
// operation on an operand that is no number does not count as failing again.
void TracedNumber::failHere(std::string why) {
    fault_ = std::move(why);
    numbers_.text += kFaultMark;
}

TracedNumber combine(const TracedNumber& a, TracedNumber::Operation operation,
                     const TracedNumber& b) {
    using Operation = TracedNumber::Operation;
    TracedNumber n;
    std::string_view sign;
    Rank rank = Rank::Product;
    switch (operation) {
        case Operation::Add:
            n.value_ = a.value_ + b.value_;
            sign = " + ";
            rank = Rank::Sum;
            break;
        case Operation::Subtract:
            n.value_ = a.value_ - b.value_;
            sign = " − ";
            rank = Rank::Sum;
            break;
        case Operation::Multiply:
            n.value_ = a.value_ * b.value_;
            sign = " × ";
            break;
        case Operation::Divide:
            n.value_ = a.value_ / b.value_;
            sign = " ÷ ";
            break;
    }
    n.symbols_ = joined(a.symbols_, sign, b.symbols_, rank);
    n.numbers_ = joined(a.numbers_, sign, b.numbers_, rank);
    n.fault_ = !a.fault_.empty() ? a.fault_ : b.fault_;
    if (!std::isfinite(n.value_) && std::isfinite(a.value_) && std::isfinite(b.value_))
        n.failHere("超出数值范围");
    return n;
}

TracedNumber TracedNumber::power(const TracedNumber& x, double value, const char* exponent) {
    TracedNumber n;
    n.value_ = value;
    n.symbols_ = raised(x.symbols_, exponent);
    n.numbers_ = raised(x.numbers_, exponent);
    n.fault_ = x.fault_;
    if (!std::isfinite(n.value_) && std::isfinite(x.value_))
        n.failHere("超出数值范围");
    return n;
}

TracedNumber square(const TracedNumber& x) {
    return TracedNumber::power(x, x.value_ * x.value_, "²");
}

TracedNumber cube(const TracedNumber& x) {
    return TracedNumber::power(x, x.value_ * x.value_ * x.value_, "³");
}

TracedNumber root(const TracedNumber& x) {
    TracedNumber n;
    n.value_ = std::sqrt(x.value_);
    n.symbols_ = {"√(" + x.symbols_.text + ")", Rank::Atom};
    n.numbers_ = {"√(" + x.numbers_.text + ")", Rank::Atom};
    n.fault_ = x.fault_;
    if (std::isfinite(x.value_) && x.value_ < 0)
        n.failHere("根号下为 " + numberToText(x.value_) + "，不能开方");
    return n;
}

}  // namespace core
