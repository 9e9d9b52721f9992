// SPDX-License-Identifier: MIT
#include "explorer/spokenmath.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const char *const context = "SpokenMath";

// The words of the signs. The numbers keep their digits in every language, as the window
// shows them.
const char *const equalsWord = QT_TRANSLATE_NOOP("SpokenMath", "equals");
const char *const plusWord = QT_TRANSLATE_NOOP("SpokenMath", "plus");
const char *const minusWord = QT_TRANSLATE_NOOP("SpokenMath", "minus");
const char *const plusOrMinusWord = QT_TRANSLATE_NOOP("SpokenMath", "plus or minus");
const char *const squaredWord = QT_TRANSLATE_NOOP("SpokenMath", "squared");
const char *const overWord = QT_TRANSLATE_NOOP("SpokenMath", "over"); // a fraction: c/a
const char *const openBracketWord = QT_TRANSLATE_NOOP("SpokenMath", "open bracket");
const char *const closeBracketWord = QT_TRANSLATE_NOOP("SpokenMath", "close bracket");
// The exponent of "1E+20" after its significand: "1 times 10 to the power 20".
const char *const exponentText = QT_TRANSLATE_NOOP("SpokenMath", "times 10 to the power %1");
// The factored form's lead, as the heading above it says.
const char *const factorsText = QT_TRANSLATE_NOOP("SpokenMath", "factors %1");

constexpr QChar squared(0x00b2);
constexpr QChar plusOrMinus(0x00b1);
constexpr QChar middleDot(0x00b7);

QString text(const char *source)
{
    return QCoreApplication::translate(context, source);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isMinus(QChar c)
{
    return c == u'-' || c == QChar(0x2212); // the hyphen-minus and the minus sign
}

// The words being written. A word is set apart from the word before it by a blank; other
// characters (quotes, a slash) join what stands beside them, a punctuation mark joins the
// word before it, and runs of blanks become one.
class Speech {
public:
    void word(const QString &word)
    {
        if (m_afterWord)
            m_text += u' ';
        m_text += word;
        m_afterWord = true;
    }
    void blank()
    {
        m_text += u' ';
        m_afterWord = false;
    }
    void character(QChar c)
    {
        m_text += c;
        m_afterWord = false;
    }
    void mark(QChar c)
    {
        while (m_text.endsWith(u' '))
            m_text.chop(1);
        m_text += c;
        m_afterWord = true;
    }
    QString result() const { return m_text.simplified(); }

private:
    QString m_text;
    bool m_afterWord = false;
};

class Reader {
public:
    explicit Reader(QStringView shown)
        : m_shown(shown)
    {
    }

    QString read()
    {
        while (m_at < m_shown.size()) {
            const QChar c = m_shown[m_at];
            if (isDigit(c) || (c == u'.' && isDigit(at(m_at + 1))))
                number();
            else if (c.isLetter())
                name();
            else
                sign(c);
        }
        return m_speech.result();
    }

private:
    QChar at(qsizetype i) const { return i < m_shown.size() ? m_shown[i] : QChar(); }

    // Digits with their point, an exponent, and letters written onto them.
    void number()
    {
        const qsizetype start = m_at;
        while (isDigit(at(m_at)) || (at(m_at) == u'.' && isDigit(at(m_at + 1))))
            ++m_at;
        m_speech.word(m_shown.sliced(start, m_at - start).toString());

        const QChar e = at(m_at);
        const bool signedExponent
            = (at(m_at + 1) == u'+' || isMinus(at(m_at + 1))) && isDigit(at(m_at + 2));
        if ((e == u'E' || e == u'e') && (signedExponent || isDigit(at(m_at + 1)))) {
            ++m_at;
            QString power;
            if (signedExponent) {
                if (isMinus(at(m_at)))
                    power = text(minusWord) + u' ';
                ++m_at;
            }
            const qsizetype digits = m_at;
            while (isDigit(at(m_at)))
                ++m_at;
            power += m_shown.sliced(digits, m_at - digits).toString();
            m_speech.word(text(exponentText).arg(power));
            return;
        }
        while (at(m_at).isLetter()) {
            m_speech.word(QString(at(m_at)));
            ++m_at;
        }
    }

    // A word or a name such as x1, as it stands. Two or three small letters written together
    // between signs, or squared, are a product of letters ("bx" in "+ bx +", "ax²") and are
    // said one by one. A point that follows and stands before another letter multiplies (a.x).
    void name()
    {
        const qsizetype start = m_at;
        while (at(m_at).isLetterOrNumber() && at(m_at) != squared)
            ++m_at;
        const QStringView run = m_shown.sliced(start, m_at - start);
        if (isProductOfLetters(run, start)) {
            for (const QChar letter : run)
                m_speech.word(QString(letter));
        } else {
            m_speech.word(run.toString());
        }
        if (at(m_at) == u'.' && at(m_at + 1).isLetter()) {
            m_speech.blank();
            ++m_at;
        }
    }

    bool isProductOfLetters(QStringView run, qsizetype start) const
    {
        if (run.size() < 2 || run.size() > 3)
            return false;
        for (const QChar c : run) {
            if (!c.isLower())
                return false;
        }
        const qsizetype end = start + run.size();
        if (at(end) == squared)
            return true;
        const QChar next = at(nextNonBlank(end));
        return isSign(at(previousNonBlank(start))) && (next.isNull() || isSign(next));
    }

    static bool isSign(QChar c)
    {
        return c == u'=' || c == u'+' || isMinus(c) || c == plusOrMinus || c == u'(' || c == u')'
            || c == squared || c == middleDot || c == u'/';
    }

    // The index of the first character before i (or from i on) that is not a blank; -1 or the
    // text's size when there is none.
    qsizetype previousNonBlank(qsizetype i) const
    {
        do
            --i;
        while (i >= 0 && m_shown[i].isSpace());
        return i;
    }
    qsizetype nextNonBlank(qsizetype i) const
    {
        while (i < m_shown.size() && m_shown[i].isSpace())
            ++i;
        return i;
    }

    // A slash is a fraction when a number, a bracket or a letter standing alone is beside it
    // ("c/a", "-b/(2a)"), not between two words ("Unit/Division").
    bool isFraction(qsizetype slash) const
    {
        for (const qsizetype i : { previousNonBlank(slash), nextNonBlank(slash + 1) }) {
            const QChar c = i >= 0 ? at(i) : QChar();
            if (isDigit(c) || c == u'(' || c == u')')
                return true;
            if (c.isLetter() && !(i > 0 && at(i - 1).isLetter()) && !at(i + 1).isLetter())
                return true;
        }
        return false;
    }

    void sign(QChar c)
    {
        const QChar before = m_at > 0 ? m_shown[m_at - 1] : QChar();
        const bool fraction = c == u'/' && isFraction(m_at);
        ++m_at;
        if (c.isSpace())
            m_speech.blank();
        else if (c == u'=')
            m_speech.word(text(equalsWord));
        else if (c == u'+')
            m_speech.word(text(plusWord));
        else if (isMinus(c) && before.isLetter() && at(m_at).isLetter())
            m_speech.blank(); // a hyphen
        else if (isMinus(c))
            m_speech.word(text(minusWord));
        else if (c == plusOrMinus)
            m_speech.word(text(plusOrMinusWord));
        else if (c == middleDot)
            m_speech.blank(); // a product, a·x
        else if (c == squared)
            m_speech.word(text(squaredWord));
        else if (fraction)
            m_speech.word(text(overWord));
        else if (c == u'(')
            m_speech.word(text(openBracketWord));
        else if (c == u')')
            m_speech.word(text(closeBracketWord));
        else if (c == u':' || c == u';')
            m_speech.mark(u',');
        else if (c == u',' || c == u'.' || c == u'!' || c == u'?')
            m_speech.mark(c);
        else
            m_speech.character(c);
    }

    QStringView m_shown;
    qsizetype m_at = 0;
    Speech m_speech;
};

} // namespace

namespace SpokenMath {

QString words(QStringView shown)
{
    return Reader(shown).read();
}

QString results(const QString &equation, const QString &firstRoot, const QString &secondRoot,
    const QString &factors)
{
    QStringList parts;
    for (const QString &shown : { equation, firstRoot, secondRoot }) {
        if (!shown.trimmed().isEmpty())
            parts << words(shown);
    }
    if (!factors.trimmed().isEmpty())
        parts << text(factorsText).arg(words(factors));
    return parts.join(QStringLiteral(". ")) + (parts.isEmpty() ? QString() : QStringLiteral("."));
}

} // namespace SpokenMath
