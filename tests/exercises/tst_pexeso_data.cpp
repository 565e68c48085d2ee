// The card files of exercise 15 as the data pack writes them: each loads in
// the pair format, and for every pair of deal digits every card line is there
// and fits its label, the two cards of a line belong together by arithmetic,
// and no two lines give cards that read alike or are worth the same.
#include "TestSupport.h"
#include "controls/ScreenFont.h"
#include "controls/SuperSubLabel.h"
#include "exercises/framework/ProblemData.h"
#include "base/Rational.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "common/Shared.h"

#include <QHash>
#include <QRegularExpression>
#include <QtTest>
#include <optional>

using namespace numlab;
using namespace numlab::test;

namespace {

// The card labels: 50 pixels wide, centred, in the board's 15-pixel face.
constexpr int LabelWidth = 50;
constexpr int FacePixels = 15;

// Reads the arithmetic of a card line by line: numbers with a decimal comma,
// "a/b" fractions (binding tighter than anything else), "^" powers, unary
// minus, brackets, "·" and ":" before "+" and "-". Empty for anything else.
class CardArithmetic {
public:
    explicit CardArithmetic(const QString& text) : m_text(text) {}

    std::optional<Rational> value()
    {
        try {
            std::optional<Rational> v = sum();
            skipBlanks();
            if (!v || m_pos != m_text.size())
                return std::nullopt;
            return v;
        } catch (const ConversionError&) {
            return std::nullopt; // division by zero or out of range
        }
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(' '))
            ++m_pos;
    }
    bool take(QChar c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    std::optional<Rational> sum()
    {
        std::optional<Rational> v = product();
        while (v) {
            if (take(QLatin1Char('+'))) {
                const auto r = product();
                v = r ? std::optional(*v + *r) : std::nullopt;
            } else if (take(QLatin1Char('-'))) {
                const auto r = product();
                v = r ? std::optional(*v - *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<Rational> product()
    {
        std::optional<Rational> v = signedFactor();
        while (v) {
            if (take(QChar(0x00B7))) {
                const auto r = signedFactor();
                v = r ? std::optional(*v * *r) : std::nullopt;
            } else if (take(QLatin1Char(':'))) {
                const auto r = signedFactor();
                v = r ? std::optional(*v / *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<Rational> signedFactor()
    {
        if (take(QLatin1Char('-'))) {
            const auto v = signedFactor();
            return v ? std::optional(-*v) : std::nullopt;
        }
        return power();
    }
    std::optional<Rational> power()
    {
        std::optional<Rational> v = primary();
        if (v && take(QLatin1Char('^'))) {
            const std::optional<Rational> exponent = number();
            if (!exponent || !exponent->isWhole() || exponent->numerator() < 0 || exponent->numerator() > 9)
                return std::nullopt;
            Rational p = 1;
            for (qint64 i = 0; i < exponent->numerator(); ++i)
                p *= *v;
            v = p;
        }
        return v;
    }
    std::optional<Rational> primary()
    {
        if (take(QLatin1Char('('))) {
            const std::optional<Rational> v = sum();
            return v && take(QLatin1Char(')')) ? v : std::nullopt;
        }
        std::optional<Rational> v = number();
        if (v && take(QLatin1Char('/'))) {
            const std::optional<Rational> denominator = number();
            v = denominator && !denominator->isZero() ? std::optional(*v / *denominator) : std::nullopt;
        }
        return v;
    }
    std::optional<Rational> number()
    {
        skipBlanks();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == QLatin1Char(',')))
            ++m_pos;
        if (m_pos == start || m_text[start] == QLatin1Char(','))
            return std::nullopt;
        return Rational::fromText(m_text.mid(start, m_pos - start));
    }

    QString m_text;
    qsizetype m_pos = 0;
};

// What a card is worth: the result card shows "=" above its number, the
// problem card its two lines read as one.
std::optional<Rational> cardValue(const QString& top, const QString& bottom)
{
    if (top == QLatin1String("="))
        return CardArithmetic(bottom).value();
    return CardArithmetic(top + QLatin1Char(' ') + bottom).value();
}

QString expanded(QString field, int a, int b)
{
    field.replace(QLatin1Char('A'), QChar(u'0' + a));
    field.replace(QLatin1Char('B'), QChar(u'0' + b));
    return field;
}

QString valueText(const Rational& v)
{
    return QStringLiteral("%1/%2").arg(v.numerator()).arg(v.denominator());
}

} // namespace

class PexesoDataTest : public QObject {
    Q_OBJECT

private:
    Installation m_inst;

private Q_SLOTS:
    void initTestCase()
    {
        m_inst.writeStandardIni();
        m_inst.load();
        m_inst.writeFullPack();
    }

    void arithmeticReader_data();
    void arithmeticReader();
    void fileIsCleanText_data() { files(); }
    void fileIsCleanText();
    void everyDealGivesFairCards_data() { files(); }
    void everyDealGivesFairCards();

private:
    static void files();
    QString pathOf(const QString& name) const { return m_inst.dataDir() + QStringLiteral("/Data/") + name; }
};

void PexesoDataTest::files()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"P15pres.dat", "P15des.dat", "P15zap.dat", "P15zl.dat"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The reader the checks below rely on, on the shapes the files use.
void PexesoDataTest::arithmeticReader_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<QString>("value"); // numerator/denominator, or empty
    QTest::newRow("sum") << "300" << "+ 40" << "340/1";
    QTest::newRow("power first") << "7" << QStringLiteral("· 10^3") << "7000/1";
    QTest::newRow("negative power base") << "-7" << QStringLiteral("· 10^2") << "-700/1";
    QTest::newRow("quotient") << "3450" << ": 10" << "345/1";
    QTest::newRow("decimals") << "0,7" << "+ 0,05" << "3/4";
    QTest::newRow("minus a negative") << "-4" << "- (-4)" << "0/1";
    QTest::newRow("fractions") << "5/8" << ": 5" << "1/8";
    QTest::newRow("fraction bar first") << "6/8" << "+ 7/8" << "13/8";
    QTest::newRow("result card") << "=" << "13/40" << "13/40";
    QTest::newRow("result card negative") << "=" << "-0,25" << "-1/4";
    QTest::newRow("two operators") << "3" << "+ · 4" << "";
    QTest::newRow("letter left") << "A" << "+ 1" << "";
    QTest::newRow("open bracket") << "3" << "- (-4" << "";
    QTest::newRow("zero denominator") << "3/0" << "+ 1" << "";
    QTest::newRow("result with a sum") << "=" << "3 + 4" << "7/1";
}

void PexesoDataTest::arithmeticReader()
{
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(QString, value);
    const std::optional<Rational> v = cardValue(top, bottom);
    QCOMPARE(v ? valueText(*v) : QString(), value);
}

void PexesoDataTest::fileIsCleanText()
{
    QFETCH(QString, name);
    const QByteArray bytes = readBytes(pathOf(name));
    QVERIFY2(!bytes.isEmpty(), qPrintable(name));
    // Code page 1250 throughout (the decoded text goes back to the same bytes
    // and holds no replacement character), lines ending in CR LF.
    const QString text = fromCp1250(bytes);
    QCOMPARE(toCp1250(text), bytes);
    QVERIFY(!text.contains(QChar(QChar::ReplacementCharacter)));
    QVERIFY(bytes.endsWith("\r\n"));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last CR LF
    QVERIFY2(lines.size() >= 30 && lines.size() <= 40, qPrintable(QString::number(lines.size())));
    static const QRegularExpression allowed(QStringLiteral("^[0-9AB ,+\\-\u00B7:/()^=#]+$"));
    for (const QString& line : lines) {
        QVERIFY2(!line.isEmpty(), "empty line");
        QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), qPrintable(line));
        // Digits, the two deal letters, the signs and the separators: "A" and
        // "B" can only ever stand for a digit.
        QVERIFY2(allowed.match(line).hasMatch(), qPrintable(line));
    }

    TemplateTable table(pairLayout());
    table.NactiSoubor(DataDir + QStringLiteral("\\Data\\") + name);
    QCOMPARE(table.TemplateCount(), int(lines.size()));
    for (int i = 1; i <= table.TemplateCount(); ++i) {
        // The four fields are the line as written: problem card top and
        // bottom, result card "=" and its number.
        const QString rebuilt = table.templateAt(i, 1) + QLatin1Char(':') + table.templateAt(i, 2) + QLatin1Char('#')
                              + table.templateAt(i, 3) + QLatin1Char(':') + table.templateAt(i, 4);
        QCOMPARE(rebuilt, lines.at(i - 1));
        QVERIFY2(table.templateAt(i, 1) != QLatin1String("="), qPrintable(rebuilt));
        QCOMPARE(table.templateAt(i, 3), QStringLiteral("="));
        QVERIFY(!table.templateAt(i, 4).contains(QLatin1Char('=')));
    }
}

void PexesoDataTest::everyDealGivesFairCards()
{
    QFETCH(QString, name);
    TemplateTable table(pairLayout());
    table.NactiSoubor(DataDir + QStringLiteral("\\Data\\") + name);
    QVERIFY(table.TemplateCount() >= 30);
    const QFont face = screenFont(FacePixels);
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            QHash<QString, int> faces;  // card text -> line
            QHash<QString, int> values; // value -> line
            for (int line = 1; line <= table.TemplateCount(); ++line) {
                QStringList f;
                for (int field = 1; field <= 4; ++field)
                    f << expanded(table.templateAt(line, field), a, b);
                const QString where = QStringLiteral("%1 line %2, a=%3 b=%4: %5").arg(name).arg(line).arg(a).arg(b).arg(f.join(QLatin1Char('|')));
                for (const QString& text : f) {
                    QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where));
                    const TSuperSubLabel::Extent e = TSuperSubLabel::drawnExtent(text, face, LabelWidth, Qt::AlignHCenter);
                    QVERIFY2(e.left >= 0 && e.right <= LabelWidth,
                             qPrintable(QStringLiteral("%1: \"%2\" drawn %3..%4").arg(where, text).arg(e.left).arg(e.right)));
                }
                const std::optional<Rational> problem = cardValue(f[0], f[1]);
                const std::optional<Rational> result = cardValue(f[2], f[3]);
                QVERIFY2(problem && result, qPrintable(where));
                QVERIFY2(*problem == *result, qPrintable(where));
                for (const QString& card : {f[0] + QLatin1Char('\n') + f[1], f[2] + QLatin1Char('\n') + f[3]}) {
                    const int other = faces.value(card, 0);
                    QVERIFY2(other == 0, qPrintable(QStringLiteral("%1 reads like line %2").arg(where).arg(other)));
                    faces.insert(card, line);
                }
                const int same = values.value(valueText(*result), 0);
                QVERIFY2(same == 0, qPrintable(QStringLiteral("%1 is worth what line %2 is").arg(where).arg(same)));
                values.insert(valueText(*result), line);
            }
        }
    }
}

QTEST_MAIN(PexesoDataTest)
#include "tst_pexeso_data.moc"
