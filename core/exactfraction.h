// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef EXACTFRACTION_H
#define EXACTFRACTION_H

#include <QString>
#include <QtGlobal>

// A non-negative rational number kept exactly, so that a ceiling or a rounded figure does not
// depend on the last bit of a double: 36000 GB on 18000 GB disks needs 2 of them, not 3. Every
// value also carries its double; a value too large for the exact parts goes on with that alone.
class ExactFraction
{
public:
    explicit ExactFraction(qint64 whole = 0);
    // The exact value of a finite, non-negative double; anything else is kept inexactly.
    static ExactFraction of(double value);

    ExactFraction times(const ExactFraction& other) const;
    ExactFraction dividedBy(const ExactFraction& other) const; // by zero gives zero
    ExactFraction plus(const ExactFraction& other) const;
    ExactFraction minus(const ExactFraction& other) const; // below zero gives zero
    ExactFraction times(qint64 whole) const { return times(ExactFraction(whole)); }
    ExactFraction dividedBy(qint64 whole) const { return dividedBy(ExactFraction(whole)); }

    bool isExact() const { return m_exact; }
    bool isZero() const { return m_approximate == 0; }
    bool isAbove(const ExactFraction& other) const;
    double toDouble() const { return m_approximate; }
    // The least whole number not below the value, and the greatest not above it; both held to
    // the range of qint64.
    qint64 ceil() const;
    qint64 floor() const;
    // With that many decimals, a half rounded up.
    QString text(int decimals) const;

private:
    __extension__ typedef __int128 Wide;

    // a/b plus or minus c/d as this value; inexact when the parts overflow.
    ExactFraction sum(const ExactFraction& other, int sign) const;

    Wide m_numerator = 0;
    Wide m_denominator = 1;
    double m_approximate = 0;
    bool m_exact = true;
};

#endif
