#include "core/compute.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "core/decimal_form.h"
#include "core/field_value.h"

namespace core {
namespace {

// Squares and cubes by multiplication: a power function's last bit may change with the
// optimisation level, and mode 1 subtracts two close squares, which shows that bit.
double square(double x) {
    return x * x;
}
double cube(double x) {
    return x * x * x;
}

// Remembers the first fault met while a formula is worked out.
class Evaluation {
public:
    double root(double x) {
        if (!fault_ && !std::isfinite(x))
            fault_ = Failure::OutOfRange;
        if (!fault_ && x < 0)
            fault_ = Failure::NegativeRoot;
        return std::sqrt(x);
    }
    std::optional<Failure> fault() const { return fault_; }

private:
    std::optional<Failure> fault_;
};

// The formulas take their symbols in the order their branch lists the fields, and work
// strictly from left to right as the formulas are written.
using Formula = double (*)(const double* in, Evaluation& e);

double hollowCylinderWeight(const double* in, Evaluation&) {
    const double D = in[0], d = in[1], L = in[2], rho = in[3];
    return 3.14 * (square(D / 10) - square(d / 10)) / 4 * L / 10 * rho / 1000;
}

double cuboidWeight(const double* in, Evaluation&) {
    const double a = in[0], b = in[1], h = in[2], rho = in[3];
    return a * b * h * rho / 1000000;
}

double lugMountingSize(const double* in, Evaluation& e) {
    const double Dn = in[0], deltaN = in[1], delta3 = in[2], b2 = in[3], delta2 = in[4], l2 = in[5],
                 S1 = in[6];
    return e.root(square(Dn + 2 * deltaN + 2 * delta3) - square(b2 - 2 * delta2)) + 2 * (l2 - S1);
}

double nozzleHeightEllipsoidal(const double* in, Evaluation& e) {
    const double Dn = in[0], deltaN = in[1], dn = in[2], x = in[3];
    const double outer = e.root((4 * square(Dn / 4 + deltaN) - square(x)) / 4);
    const double inner = e.root((4 * square(Dn / 4) - square(x + dn / 2)) / 4);
    return outer - inner;
}

double nozzleHeightCylindrical(const double* in, Evaluation& e) {
    const double Dn = in[0], deltaN = in[1], dn = in[2], x = in[3];
    const double outer = e.root(square(Dn / 2 + deltaN) - square(x));
    const double inner = e.root(square(Dn / 2) - square(x + dn / 2));
    return outer - inner;
}

double jacketArea(const double* in, Evaluation&) {
    const double Dn = in[0], delta = in[1], L = in[2], S = in[3];
    return 3.14 * (Dn + 2 * delta) * L / 1000000 + S;
}

double coilArea(const double* in, Evaluation&) {
    const double di = in[0], d = in[1], N = in[2];
    return 3.14 * di * d * 3.14 * N / 1000000;
}

double tubeBundleArea(const double* in, Evaluation&) {
    const double d = in[0], L = in[1], n = in[2];
    return 3.14 * d * L * n / 1000000;
}

double ellipsoidalVesselVolume(const double* in, Evaluation&) {
    const double Dn = in[0], H = in[1];
    return (2.0 / 3 * 3.14 * cube(Dn / 2) / 2 + 3.14 * square(Dn / 2) * H) / 1000000000;
}

double plainCylinderVolume(const double* in, Evaluation&) {
    const double Dn = in[0], H = in[1];
    return 3.1415 * square(Dn / 2) * H / 1000000000;
}

enum class Choice { Any, Check1, Check2 };  // which box of the choice pair must be ticked

using Field = std::string Snapshot::*;
constexpr std::size_t kMaxFields = 7;

struct Branch {
    double mode;
    Choice choice;
    std::size_t fieldCount;
    std::array<Field, kMaxFields> fields;  // only these are read
    Formula formula;
    std::string_view unit;
    bool printsLine;
};

using S = Snapshot;
// Tried in this order; the first that matches is computed.
// clang-format off
const std::array<Branch, 10> kBranches{{
    {1, Choice::Any,    4, {&S::text1, &S::text2, &S::text3, &S::text4}, hollowCylinderWeight,    "kg", true},
    {2, Choice::Any,    4, {&S::text1, &S::text2, &S::text3, &S::text4}, cuboidWeight,            "kg", false},
    {3, Choice::Any,    7, {&S::text1, &S::text2, &S::text3, &S::text6, &S::text7, &S::text8, &S::text9},
                                                                         lugMountingSize,         "mm", false},
    {4, Choice::Check1, 4, {&S::text1, &S::text2, &S::text3, &S::text7}, nozzleHeightEllipsoidal, "mm", false},
    {4, Choice::Check2, 4, {&S::text1, &S::text2, &S::text3, &S::text7}, nozzleHeightCylindrical, "mm", false},
    {5, Choice::Any,    4, {&S::text1, &S::text2, &S::text3, &S::text6}, jacketArea,              "M2", false},
    {6, Choice::Any,    3, {&S::text1, &S::text2, &S::text3},            coilArea,                "M2", false},
    {7, Choice::Any,    3, {&S::text1, &S::text2, &S::text3},            tubeBundleArea,          "M2", false},
    {8, Choice::Check1, 2, {&S::text1, &S::text2},                       ellipsoidalVesselVolume, "M3", false},
    {8, Choice::Check2, 2, {&S::text1, &S::text2},                       plainCylinderVolume,     "M3", false},
}};
// clang-format on

bool matches(const Branch& branch, double mode, const Snapshot& snapshot) {
    if (branch.mode != mode)
        return false;
    switch (branch.choice) {
        case Choice::Check1:
            return snapshot.check1;
        case Choice::Check2:
            return snapshot.check2;
        case Choice::Any:
            break;
    }
    return true;
}

Outcome computeBranch(const Branch& branch, const Snapshot& snapshot) {
    std::array<double, kMaxFields> in{};
    for (std::size_t i = 0; i < branch.fieldCount; ++i) {
        if (!readFieldInto(snapshot.*branch.fields[i], in[i]))
            return Failure::OutOfRange;
    }
    Evaluation evaluation;
    const double value = branch.formula(in.data(), evaluation);
    if (const auto fault = evaluation.fault())
        return *fault;
    // Infinities and NaNs never vanish again in these formulas, so a non-finite
    // intermediate always shows in the value.
    if (!std::isfinite(value))
        return Failure::OutOfRange;
    const DecimalForm form = decimalForm(value);
    // Filled in place: moving a Result into the outcome would copy its short texts again.
    Outcome outcome{std::in_place_type<Result>};
    Result& result = std::get<Result>(outcome);
    result.value = value;
    result.text = displayText(form);
    result.unit = branch.unit;
    if (branch.printsLine)
        result.printedLine = patternText(form);
    return outcome;
}

}  // namespace

Outcome compute(const Snapshot& snapshot) {
    double mode = 0;
    if (!readModeNumberInto(snapshot.tag, mode))
        return Failure::NotANumber;
    for (const Branch& branch : kBranches) {
        if (matches(branch, mode, snapshot))
            return computeBranch(branch, snapshot);
    }
    return NoResult{};
}

}  // namespace core
