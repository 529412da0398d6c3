// Reading numbers from skin file text, and rounding to the nearest integer with halves to even.
#include <QTest>

#include <cmath>
#include <limits>

#include "uikit/Numbers.h"

using namespace tarvel::uikit;

class NumbersTest : public QObject {
  Q_OBJECT

 private slots:
  void leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "255" << 255.0;
    QTest::newRow("number then word") << "255 red" << 255.0;
    // Blanks and tabs between and around the digits are passed over, so "2 55" reads as 255 and
    // "\t 1 2\t3 " as 123.
    QTest::newRow("blank inside the digits") << "2 55" << 255.0;
    QTest::newRow("tab and blanks around") << "\t 1 2\t3 " << 123.0;
    QTest::newRow("negative") << "-42" << -42.0;
    QTest::newRow("explicit plus") << "+7" << 7.0;
    QTest::newRow("sign separated by a blank") << "- 5" << -5.0;
    QTest::newRow("fraction") << "90.5" << 90.5;
    QTest::newRow("leading point") << ".25" << 0.25;
    QTest::newRow("trailing point") << "3." << 3.0;
    QTest::newRow("exponent") << "1.5e3" << 1500.0;
    QTest::newRow("exponent with sign") << "25E-1" << 2.5;
    // An e starts an exponent only when digits follow it, after an optional sign; otherwise the
    // number ends before the e.
    QTest::newRow("e without digits is not an exponent") << "12e" << 12.0;
    QTest::newRow("e with sign only") << "12e+x" << 12.0;
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
    // Text with no number at its start reads as 0 rather than failing.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("word") << "white" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    // Only the leading 0 is read, because the x ends the number.
    QTest::newRow("hexadecimal is not read") << "0x10" << 0.0;
    QTest::newRow("non-ASCII digit ends it") << QString::fromUtf8("12３") << 12.0;
  }
  void leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(LeadingNumber(text), expected);
  }

  void hugeNumbersAreInfinite() {
    // A value past the double range reads as an infinity of the right sign, and one too small to
    // represent reads as 0.
    QVERIFY(std::isinf(LeadingNumber(u"1e999")));
    QVERIFY(LeadingNumber(u"-1e999") < 0);
    QCOMPARE(LeadingNumber(u"1e-999"), 0.0);
  }

  void roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // Ties go to the even neighbour in both directions: 90.5 goes down to 90, 91.5 up to 92, and
    // -2.5 to -2. Values off the half round normally.
    QTest::newRow("90.5") << 90.5 << 90.0;
    QTest::newRow("91.5") << 91.5 << 92.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("2.4999") << 2.4999 << 2.0;
    QTest::newRow("2.5001") << 2.5001 << 3.0;
  }
  void roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(tarvel::RoundHalfEven(value), expected);
  }

  void fitInt16() {
    // Rounding comes before the range check, so 32767.4 fits and 32767.5 does not. Infinity and
    // NaN never fit.
    QCOMPARE(FitInt16(32767.4).value(), std::int16_t(32767));
    QCOMPARE(FitInt16(-32768.5).value(), std::int16_t(-32768));  // the half goes to the even -32768
    QVERIFY(!FitInt16(32767.5).has_value());                     // rounds to 32768
    QVERIFY(!FitInt16(-32769).has_value());
    QVERIFY(!FitInt16(std::numeric_limits<double>::infinity()).has_value());
    QVERIFY(!FitInt16(std::nan("")).has_value());
  }

  void fitInt32() {
    QCOMPARE(FitInt32(2147483647.0).value(), 2147483647);
    QCOMPARE(FitInt32(-2147483648.0).value(), std::numeric_limits<std::int32_t>::min());
    // 2147483648 is one past the int32 maximum, and -2147483649 is one below its minimum.
    QVERIFY(!FitInt32(2147483648.0).has_value());
    QVERIFY(!FitInt32(-2147483649.0).has_value());
  }

  void twipsToPixels() {
    // The expected values fit 15 twips to a pixel: 195 / 15 = 13, 120 / 15 = 8, and 22.5 / 15 =
    // 1.5, which rounds to the even 2.
    QCOMPARE(TwipsToPixels(195), 13);
    QCOMPARE(TwipsToPixels(120), 8);
    QCOMPARE(TwipsToPixels(7.5), 0);   // half a pixel goes to the even 0
    QCOMPARE(TwipsToPixels(22.5), 2);  // 1.5 pixels goes to 2
    QCOMPARE(TwipsToPixels(-15), -1);
  }
};

QTEST_MAIN(NumbersTest)
#include "NumbersTest.moc"
