// The INI reading the skin files need: names without regard to case, missing keys, value
// trimming, and the fixed-size read buffer with its trimming.
#include <QTemporaryDir>
#include <QTest>

#include "tests/uikit/KitTestSupport.h"
#include "uikit/IniFile.h"

using namespace tarvel::uikit;

namespace {

// One text holding every case the lookups probe: CRLF and LF line ends, a comment, a key before
// any section, quoted and unquoted values, keys repeated in another case, and a section name that
// comes again further down.
const char* const kFile =
    "\xEF\xBB\xBF; a comment line\r\n"
    "orphan=before any section\r\n"
    "[SkinableForm]\r\n"
    "BackColor = 16777215 \r\n"
    "CaptionTop=\t90.5\t\r\n"
    "Quoted=\"  two words  \"\r\n"
    "Single='x'\r\n"
    "Unbalanced=\"open\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    "Twice=first\r\n"
    "twice=second\r\n"
    "Equals=a=b\r\n"
    "[ spaced ]\n"
    "Key=unix line end\n"
    "[skinableform]\r\n"
    "Later=in a second section of the same name\r\n"
    "[General]\r\n"
    "SkinName=钛金属\r\n";

}  // namespace

class IniFileTest : public QObject {
  Q_OBJECT

 private slots:
  void values_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::newRow("blanks around key and value") << "SkinableForm" << "BackColor" << true << "16777215";
    QTest::newRow("section and key in other case") << "SKINABLEFORM" << "backcolor" << true << "16777215";
    QTest::newRow("tabs trimmed") << "SkinableForm" << "CaptionTop" << true << "90.5";
    QTest::newRow("quotes removed, inner blanks kept") << "SkinableForm" << "Quoted" << true << "  two words  ";
    QTest::newRow("single quotes") << "SkinableForm" << "Single" << true << "x";
    // An opening quote without its partner is kept as part of the value.
    QTest::newRow("unbalanced quote kept") << "SkinableForm" << "Unbalanced" << true << "\"open";
    QTest::newRow("empty value") << "SkinableForm" << "Empty" << true << "";
    // A line without an equals sign still counts as a key, with an empty value.
    QTest::newRow("line without equals") << "SkinableForm" << "NoEquals" << true << "";
    // Twice and twice are one key to the lookup, and the first line read is kept.
    QTest::newRow("first of two keys wins") << "SkinableForm" << "TWICE" << true << "first";
    QTest::newRow("value holds equals") << "SkinableForm" << "Equals" << true << "a=b";
    QTest::newRow("section name trimmed") << "spaced" << "Key" << true << "unix line end";
    QTest::newRow("UTF-8 text") << "General" << "SkinName" << true << QString::fromUtf8("钛金属");
    QTest::newRow("missing key") << "SkinableForm" << "CaptionColor" << false << "";
    QTest::newRow("missing section") << "ListObject" << "ForeColor" << false << "";
    // The second [skinableform] section matches by name, but its keys are not read.
    QTest::newRow("only the first section of a name") << "SkinableForm" << "Later" << false << "";
    // An empty section name does not reach keys placed before the first header.
    QTest::newRow("key before any section") << "" << "orphan" << false << "";
    QTest::newRow("comment is no key") << "SkinableForm" << "; a comment line" << false << "";
  }
  void values() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QFETCH(QString, value);
    // Parsed again for each row; taking the text through UTF-8 keeps the non-ASCII skin name as
    // text to compare.
    const IniFile ini = IniFile::Parse(QString::fromUtf8(kFile));
    const auto v = ini.Value(section, key);
    QCOMPARE(v.has_value(), found);
    if (found) QCOMPARE(*v, value);
  }

  void missingFileIsEmpty() {
    QTemporaryDir dir;
    const IniFile ini = IniFile::Load(dir.filePath("nothing.ini"));
    // Loading a file that does not exist gives an empty file rather than failing.
    QVERIFY(!ini.Value(u"General", u"SkinName").has_value());
  }

  void loadReadsTheFile() {
    tarvel::uikit::test::SyntheticSkin skin;
    skin.WriteText("Settings.ini", kFile);
    QCOMPARE(IniFile::Load(skin.File("Settings.ini")).Value(u"SkinableForm", u"BackColor").value(),
             QStringLiteral("16777215"));
  }

  // The buffer: value, terminator, then the blanks it was made of; trimming gives the value.
  void readBuffer_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("trimmed");
    // Capacity 8: the value x, a NUL, then six spaces fill the buffer.
    QTest::newRow("value") << "Single" << "" << 8 << QString::fromLatin1("x\0      ", 8) << "x";
    QTest::newRow("missing key gives the default") << "Nope" << "dflt" << 8 << QString::fromLatin1("dflt\0   ", 8) << "dflt";
    // With an empty default, the buffer starts with the NUL and holds only blanks after it.
    QTest::newRow("missing key, empty default") << "Nope" << "" << 4 << QString::fromLatin1("\0   ", 4) << "";
    QTest::newRow("inner blanks survive trimming") << "Quoted" << "" << 16 << QString::fromLatin1("  two words  \0  ", 16)
                                                   << "  two words  ";
    // Capacity 5 leaves room for four characters and the NUL, so 16777215 is cut to 1677.
    QTest::newRow("cut to capacity less one") << "BackColor" << "" << 5 << QString::fromLatin1("1677\0", 5) << "1677";
  }
  void readBuffer() {
    QFETCH(QString, key);
    QFETCH(QString, defaultText);
    QFETCH(int, capacity);
    QFETCH(QString, buffer);
    QFETCH(QString, trimmed);
    const IniFile ini = IniFile::Parse(QString::fromUtf8(kFile));
    QString b = ReadProfileBuffer(ini, u"SkinableForm", key, defaultText, capacity);
    QCOMPARE(b.size(), capacity);
    QCOMPARE(b, buffer);
    // Trimming drops the trailing spaces and then the NUL, leaving the value.
    QCOMPARE(TrimReadBuffer(b), trimmed);
    // TrimReadBuffer writes its result back into the buffer as well as returning it.
    QCOMPARE(b, trimmed);  // the argument is replaced too
  }

  // The trimming: trailing blanks, then exactly one last character.
  void trimmingRemovesOneLastCharacter() {
    QString a = QStringLiteral("abc   ");
    // abc with three spaces loses the spaces, then the c, giving ab.
    QCOMPARE(TrimReadBuffer(a), QStringLiteral("ab"));
    QCOMPARE(a, QStringLiteral("ab"));
    QString b = QStringLiteral("   ");
    // Only blanks: nothing is left once the spaces go, so the result is an empty string.
    QCOMPARE(TrimReadBuffer(b), QString());
    QString c;
    // An empty string stays empty.
    QCOMPARE(TrimReadBuffer(c), QString());
  }
};

QTEST_MAIN(IniFileTest)
#include "IniFileTest.moc"
