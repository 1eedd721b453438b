// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/csvreader.h"

#include <QStringDecoder>

#include <algorithm>

namespace
{
const QChar kQuote = QLatin1Char('"');

// The separator the header uses outside quotes: a semicolon only where it outnumbers commas.
QChar separatorOf(const QString& text)
{
    // Counting stops at the first line break outside quotes, so separators inside a quoted header
    // cell do not sway the choice; a tie, as in "a;b,c", keeps the comma.
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == kQuote)
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
    }
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

class Scanner
{
public:
    // Keeps only a reference to the text, which must outlive the scanner; parse holds it in a
    // local for as long as the scanner lives.
    Scanner(const QString& text, QChar separator) : m_text(text), m_separator(separator) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    int line() const { return m_line; }

    // One record, the line end after it taken too.
    bool record(QStringList& fields, QString& error)
    {
        fields.clear();
        for (;;) {
            QString field;
            if (!this->field(field, error))
                return false;
            fields << field;
            // A field that ends the text ends the record too, with no line end to take, so a final
            // "a," yields the fields "a" and an empty one.
            if (atEnd())
                return true;
            const QChar next = m_text.at(m_at++);
            if (next == m_separator)
                continue;
            lineEnd(next);
            return true;
        }
    }

private:
    bool field(QString& out, QString& error)
    {
        // An unquoted field runs to the next separator or line break, and any quotes inside it are
        // kept as they are.
        if (atEnd() || m_text.at(m_at) != kQuote) {
            const qsizetype start = m_at;
            while (!atEnd() && !isBreak(m_text.at(m_at)))
                ++m_at;
            out = m_text.mid(start, m_at - start);
            return true;
        }
        // An unclosed quote is reported at the line it opened on, not where the text ran out.
        const int startLine = m_line;
        ++m_at;
        for (;;) {
            if (atEnd()) {
                error = CsvReader::tr("line %1: a quoted field is not closed").arg(startLine);
                return false;
            }
            const QChar c = m_text.at(m_at++);
            if (c != kQuote) {
                // Inside quotes a CR LF pair counts as one line, because the CR is skipped and
                // only the LF counts; a lone CR counts on its own.
                if (c == QLatin1Char('\n') ||
                    (c == QLatin1Char('\r') && (atEnd() || m_text.at(m_at) != QLatin1Char('\n'))))
                    ++m_line;
                out += c;
            } else if (!atEnd() && m_text.at(m_at) == kQuote) {
                out += kQuote;
                ++m_at;
            } else {
                break;
            }
        }
        if (!atEnd() && !isBreak(m_text.at(m_at))) {
            error = CsvReader::tr("line %1: text follows a closing quote").arg(m_line);
            return false;
        }
        return true;
    }

    bool isBreak(QChar c) const
    {
        return c == m_separator || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    }

    void lineEnd(QChar taken)
    {
        if (taken == QLatin1Char('\r') && !atEnd() && m_text.at(m_at) == QLatin1Char('\n'))
            ++m_at;
        ++m_line;
    }

    const QString& m_text;
    const QChar m_separator;
    qsizetype m_at = 0;
    int m_line = 1;
};

bool isBlank(const QStringList& fields)
{
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](const QString& field) { return field.trimmed().isEmpty(); });
}
} // namespace

bool CsvReader::parse(const QByteArray& bytes, qsizetype maxRows, QList<Record>& records,
                      QChar& separator, QString& error)
{
    records.clear();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        error = tr("is not UTF-8 text");
        return false;
    }
    separator = separatorOf(text);
    Scanner scanner(text, separator);
    QList<Record> read;
    while (!scanner.atEnd()) {
        Record record;
        // The line a record starts on, so an error or a record can point back into the file even
        // after quoted line breaks.
        record.line = scanner.line();
        if (!scanner.record(record.fields, error))
            return false;
        // Records of only separators or spaces are neither kept nor counted toward the limit.
        if (isBlank(record.fields))
            continue;
        // read already holds the header, so the header plus maxRows pass: with maxRows 2, the
        // fourth non-blank record is refused.
        if (read.size() > maxRows) {
            error = tr("more than %1 rows below the header").arg(maxRows);
            return false;
        }
        read << record;
    }
    // Records are handed over only on success, so a refused text leaves them cleared.
    records = read;
    return true;
}
