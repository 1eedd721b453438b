// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/exactfraction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// 128 bits leave room for the product of two parts that each fit a qint64, and for the shifted
// significands that of builds.
__extension__ typedef __int128 Wide;

const Wide kMaxWhole = std::numeric_limits<qint64>::max();
// A double has 53 significant bits; shifted by more than this its parts could overflow.
const int kMaxShift = 64;
// Below 2^53 every whole number is a double, and a whole number over a power of ten up to this
// reads back exactly as the division of the two.
const double kExactDoubleWholes = 9007199254740992.0;
const int kMaxDecimals = 17;

// Euclid's algorithm; a zero on either side gives the other, so in product a zero numerator
// reduces the denominator beside it to 1.
Wide greatestCommonDivisor(Wide a, Wide b)
{
    while (b != 0) {
        const Wide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// a/b times c/d, reduced first so that only a result too large for the parts overflows.
bool product(Wide a, Wide b, Wide c, Wide d, Wide& numerator, Wide& denominator)
{
    // Cross-reduced: 3/4 times 8/9 divides 3 and 9 by 3, and 8 and 4 by 4, leaving 1/1 times 2/3,
    // so the result is 2/3 with no larger product in between.
    const Wide first = greatestCommonDivisor(a, d);
    const Wide second = greatestCommonDivisor(c, b);
    if (first > 1) {
        a /= first;
        d /= first;
    }
    if (second > 1) {
        c /= second;
        b /= second;
    }
    return !__builtin_mul_overflow(a, c, &numerator) && !__builtin_mul_overflow(b, d, &denominator);
}

qint64 clampedWhole(double value)
{
    return value >= double(kMaxWhole) ? qint64(kMaxWhole) : qint64(value);
}

qint64 clampedWhole(Wide value)
{
    return qint64(value > kMaxWhole ? kMaxWhole : value);
}
} // namespace

// Only non-negative wholes are exact, as with the doubles that of takes; a negative one keeps just
// its approximate value.
ExactFraction::ExactFraction(qint64 whole)
    : m_numerator(whole), m_approximate(double(whole)), m_exact(whole >= 0)
{
}

ExactFraction ExactFraction::of(double value)
{
    ExactFraction fraction;
    fraction.m_approximate = value;
    // NaN, the infinities and negative values keep only the approximate value.
    if (!std::isfinite(value) || value < 0) {
        fraction.m_exact = false;
        return fraction;
    }
    // The shortest decimal that reads back as the value, as a file or a field gave it: 0.1 kbps
    // is a tenth, not the double just above it.
    Wide power = 1;
    // For 0.1, no decimals gives 0, which does not read back as 0.1; one decimal gives 1 over 10,
    // which does, so the fraction is 1/10. Zero always stops here as 0/1, so the bit loop below
    // never sees it.
    for (int decimals = 0; decimals <= kMaxDecimals; ++decimals, power *= 10) {
        const double scaled = value * double(power);
        // Past 2^53 a scaled value no longer pins down its whole number, so the read-back test
        // proves nothing.
        if (scaled >= kExactDoubleWholes)
            break;
        const qint64 whole = std::llround(scaled);
        if (double(whole) / double(power) == value) {
            fraction.m_numerator = whole;
            fraction.m_denominator = power;
            return fraction;
        }
    }
    // Otherwise the double's own value: its significant bits times a power of two.
    int exponent = 0;
    // frexp gives a significand in [0.5, 1); times 2^53 it becomes a 53-bit whole number, and its
    // trailing zero bits are then moved into the exponent.
    qint64 bits = qint64(std::ldexp(std::frexp(value, &exponent), 53));
    exponent -= 53;
    while ((bits & 1) == 0) {
        bits >>= 1;
        ++exponent;
    }
    // With at most 53 bits shifted by at most 64 places, the numerator stays below 2^117.
    if (exponent > kMaxShift || exponent < -kMaxShift) {
        fraction.m_exact = false;
        return fraction;
    }
    fraction.m_numerator = Wide(bits) << (exponent > 0 ? exponent : 0);
    fraction.m_denominator = Wide(1) << (exponent < 0 ? -exponent : 0);
    return fraction;
}

ExactFraction ExactFraction::times(const ExactFraction& other) const
{
    ExactFraction result;
    result.m_approximate = m_approximate * other.m_approximate;
    // The approximate product is kept either way, so an overflow only loses exactness.
    result.m_exact = m_exact && other.m_exact &&
                     product(m_numerator, m_denominator, other.m_numerator, other.m_denominator,
                             result.m_numerator, result.m_denominator);
    return result;
}

ExactFraction ExactFraction::dividedBy(const ExactFraction& other) const
{
    if (other.isZero())
        return ExactFraction();
    ExactFraction result;
    result.m_approximate = m_approximate / other.m_approximate;
    result.m_exact = m_exact && other.m_exact &&
                     product(m_numerator, m_denominator, other.m_denominator, other.m_numerator,
                             result.m_numerator, result.m_denominator);
    return result;
}

ExactFraction ExactFraction::plus(const ExactFraction& other) const
{
    return sum(other, 1);
}

ExactFraction ExactFraction::minus(const ExactFraction& other) const
{
    // A result that would be negative gives a default fraction instead.
    if (!other.isAbove(*this))
        return sum(other, -1);
    return ExactFraction();
}

ExactFraction ExactFraction::sum(const ExactFraction& other, int sign) const
{
    ExactFraction result;
    result.m_approximate = std::max(0.0, m_approximate + sign * other.m_approximate);
    // The denominators meet at their least common multiple: 1/6 and 1/4 share 2, so 1·2 + 1·3 over
    // 6·2 gives 5/12.
    const Wide common = greatestCommonDivisor(m_denominator, other.m_denominator);
    Wide left = 0;
    Wide right = 0;
    result.m_exact = m_exact && other.m_exact &&
                     !__builtin_mul_overflow(m_numerator, other.m_denominator / common, &left) &&
                     !__builtin_mul_overflow(other.m_numerator, m_denominator / common, &right) &&
                     !__builtin_mul_overflow(m_denominator, other.m_denominator / common,
                                             &result.m_denominator) &&
                     !__builtin_add_overflow(left, sign * right, &result.m_numerator);
    if (!result.m_exact)
        return result;
    // Reduced, so that long sums keep their parts small.
    const Wide divisor = greatestCommonDivisor(result.m_numerator, result.m_denominator);
    if (divisor > 1) {
        result.m_numerator /= divisor;
        result.m_denominator /= divisor;
    }
    return result;
}

bool ExactFraction::isAbove(const ExactFraction& other) const
{
    Wide left = 0;
    Wide right = 0;
    // With positive denominators, a/b > c/d exactly when a·d > c·b; if either side is inexact or a
    // product overflows, the approximate values decide.
    if (m_exact && other.m_exact &&
        !__builtin_mul_overflow(m_numerator, other.m_denominator, &left) &&
        !__builtin_mul_overflow(other.m_numerator, m_denominator, &right))
        return left > right;
    return m_approximate > other.m_approximate;
}

qint64 ExactFraction::ceil() const
{
    if (!m_exact)
        return clampedWhole(std::ceil(m_approximate));
    // Whole division plus one for any remainder: 7/2 gives 3 + 1 = 4, where floor below gives 3.
    return clampedWhole(m_numerator / m_denominator + (m_numerator % m_denominator != 0 ? 1 : 0));
}

qint64 ExactFraction::floor() const
{
    if (!m_exact)
        return clampedWhole(std::floor(m_approximate));
    return clampedWhole(m_numerator / m_denominator);
}

QString ExactFraction::text(int decimals) const
{
    Wide scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    Wide scaled = 0;
    // Falls back to the approximate value when the fraction is inexact, when scaling overflows, or
    // when the whole part would not fit a qint64.
    if (!m_exact || __builtin_mul_overflow(m_numerator, scale, &scaled) ||
        scaled / m_denominator / scale >= kMaxWhole)
        return QString::number(m_approximate, 'f', decimals);
    const Wide rest = scaled % m_denominator;
    // Halves round up: 1/8 to two decimals scales to 100/8, which is 12 remainder 4, and 4 ≥ 8 − 4
    // makes it 13, so the text is "0.13".
    const Wide rounded = scaled / m_denominator + (rest >= m_denominator - rest ? 1 : 0);
    QString text = QString::number(qint64(rounded / scale));
    if (decimals > 0)
        text += QLatin1Char('.') +
                QStringLiteral("%1").arg(qint64(rounded % scale), decimals, 10, QLatin1Char('0'));
    return text;
}
