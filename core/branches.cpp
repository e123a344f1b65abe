#include "core/branches.h"

#include "core/traced_number.h"

namespace core {

TracedNumber Evaluation::root(const TracedNumber& x) {
    return core::root(x);
}

namespace {

// Squares and cubes by multiplication: a power function's last bit may change with the
// optimisation level, and mode 1 subtracts two close squares, which shows that bit.
double square(double x) {
    return x * x;
}
double cube(double x) {
    return x * x * x;
}

// A constant standing first in a formula, where nothing makes it a traced number yet.
template <class Number>
Number constant(double value);
template <>
double constant(double value) {
    return value;
}
template <>
TracedNumber constant(double value) {
    return TracedNumber::constant(value);
}

// Cubic millimetres in a cubic metre, written as a power.
template <class Number>
Number tenToTheNinth();
template <>
double tenToTheNinth() {
    return 1000000000;
}
template <>
TracedNumber tenToTheNinth() {
    return TracedNumber::constant(1000000000, "10⁹");
}

// Each formula works strictly from left to right as it is written; the text of the traced
// numbers is what a checker reads.

template <class Number>
Number hollowCylinderWeight(const Number* in, Evaluation&) {
    const Number &D = in[0], &d = in[1], &L = in[2], &rho = in[3];
    return 3.14 * (square(D / 10) - square(d / 10)) / 4 * L / 10 * rho / 1000;
}

template <class Number>
Number cuboidWeight(const Number* in, Evaluation&) {
    const Number &a = in[0], &b = in[1], &h = in[2], &rho = in[3];
    return a * b * h * rho / 1000000;
}

template <class Number>
Number lugMountingSize(const Number* in, Evaluation& e) {
    const Number &Dn = in[0], &deltaN = in[1], &delta3 = in[2], &b2 = in[3], &delta2 = in[4],
                 &l2 = in[5], &S1 = in[6];
    const Number chord = e.root(square(Dn + 2 * deltaN + 2 * delta3) - square(b2 - 2 * delta2));
    return chord + 2 * (l2 - S1);
}

// The outer root is worked out first, so that its fault is the one reported.
template <class Number>
Number nozzleHeightEllipsoidal(const Number* in, Evaluation& e) {
    const Number &Dn = in[0], &deltaN = in[1], &dn = in[2], &x = in[3];
    const Number outer = e.root((4 * square(Dn / 4 + deltaN) - square(x)) / 4);
    const Number inner = e.root((4 * square(Dn / 4) - square(x + dn / 2)) / 4);
    return outer - inner;
}

template <class Number>
Number nozzleHeightCylindrical(const Number* in, Evaluation& e) {
    const Number &Dn = in[0], &deltaN = in[1], &dn = in[2], &x = in[3];
    const Number outer = e.root(square(Dn / 2 + deltaN) - square(x));
    const Number inner = e.root(square(Dn / 2) - square(x + dn / 2));
    return outer - inner;
}

template <class Number>
Number jacketArea(const Number* in, Evaluation&) {
    const Number &Dn = in[0], &delta = in[1], &L = in[2], &S = in[3];
    return 3.14 * (Dn + 2 * delta) * L / 1000000 + S;
}

template <class Number>
Number coilArea(const Number* in, Evaluation&) {
    const Number &di = in[0], &d = in[1], &N = in[2];
    return 3.14 * di * d * 3.14 * N / 1000000;
}

template <class Number>
Number tubeBundleArea(const Number* in, Evaluation&) {
    const Number &d = in[0], &L = in[1], &n = in[2];
    return 3.14 * d * L * n / 1000000;
}

template <class Number>
Number ellipsoidalVesselVolume(const Number* in, Evaluation&) {
    const Number &Dn = in[0], &H = in[1];
    return (constant<Number>(2) / 3 * 3.14 * cube(Dn / 2) / 2 + 3.14 * square(Dn / 2) * H) /
           tenToTheNinth<Number>();
}

template <class Number>
Number plainCylinderVolume(const Number* in, Evaluation&) {
    const Number &Dn = in[0], &H = in[1];
    return 3.1415 * square(Dn / 2) * H / tenToTheNinth<Number>();
}

// Both kinds of one formula: a branch cannot pair one formula's value with another's text.
#define BOTH_KINDS(formula) formula<double>, formula<TracedNumber>

using S = Snapshot;

}  // namespace

// clang-format off
const Branch kBranchTable[]{
    {1, Choice::Any,    4, {&S::text1, &S::text2, &S::text3, &S::text4}, {"D", "d", "L", "ρ"}, "W",
     BOTH_KINDS(hollowCylinderWeight),    "kg", true,  "重量", true},
    {2, Choice::Any,    4, {&S::text1, &S::text2, &S::text3, &S::text4}, {"a", "b", "h", "ρ"}, "W",
     BOTH_KINDS(cuboidWeight),            "kg", false, "重量", false},
    {3, Choice::Any,    7, {&S::text1, &S::text2, &S::text3, &S::text6, &S::text7, &S::text8, &S::text9},
                           {"Dn", "δn", "δ3", "b2", "δ2", "l2", "S1"},                   "M",
     BOTH_KINDS(lugMountingSize),         "mm", false, "",     false},
    {4, Choice::Check1, 4, {&S::text1, &S::text2, &S::text3, &S::text7}, {"Dn", "δn", "dn", "x"}, "H",
     BOTH_KINDS(nozzleHeightEllipsoidal), "mm", false, "",     false},
    {4, Choice::Check2, 4, {&S::text1, &S::text2, &S::text3, &S::text7}, {"Dn", "δn", "dn", "x"}, "H",
     BOTH_KINDS(nozzleHeightCylindrical), "mm", false, "",     false},
    {5, Choice::Any,    4, {&S::text1, &S::text2, &S::text3, &S::text6}, {"Dn", "δ", "L", "S"}, "A",
     BOTH_KINDS(jacketArea),              "M2", false, "面积", false},
    {6, Choice::Any,    3, {&S::text1, &S::text2, &S::text3},            {"di", "d", "N"},     "A",
     BOTH_KINDS(coilArea),                "M2", false, "面积", false},
    {7, Choice::Any,    3, {&S::text1, &S::text2, &S::text3},            {"d", "L", "n"},      "A",
     BOTH_KINDS(tubeBundleArea),          "M2", false, "面积", false},
    {8, Choice::Check1, 2, {&S::text1, &S::text2},                       {"Dn", "H"},          "V",
     BOTH_KINDS(ellipsoidalVesselVolume), "M3", false, "容积", false},
    {8, Choice::Check2, 2, {&S::text1, &S::text2},                       {"Dn", "H"},          "V",
     BOTH_KINDS(plainCylinderVolume),     "M3", false, "容积", false},
};
// clang-format on
const std::span<const Branch> kBranches{kBranchTable};

#undef BOTH_KINDS

}  // namespace core
