// The help pages' rich-text reader on small samples: character formats, colours, paragraphs,
// escapes and skipped destinations.

#include "richtext/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

// The statics have to outlive the application object, because QGuiApplication takes argc by
// reference and goes on using argv. The object is made at the first call and never deleted.
QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "richtext-tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* a = [] {
        // The platform plugin is picked while the application object is constructed, so the
        // variable is set before that. A value already in the environment wins; without one the
        // tests need no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *a;
}

// The character format at the first occurrence of `needle`.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& needle) {
    QTextCursor c = doc.find(needle);
    EXPECT_FALSE(c.isNull()) << needle.toStdString();
    QTextCursor at(c);
    // charFormat() gives the format of the character before the cursor, so the cursor goes one
    // past the start of the hit: for a needle at position 0 it stands at 1 and reads the needle's
    // first letter.
    at.setPosition(c.selectionStart() + 1);
    return at.charFormat();
}

// The paragraphs' texts joined by line feeds; unlike toPlainText() this keeps line separators
// and no-break spaces as they are.
QString text(const QTextDocument& doc) {
    QStringList parts;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        parts << b.text();
    return parts.join(QLatin1Char('\n'));
}

class RtfReaderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { app(); }
};

const char kSample[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0"
                       "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                       "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
                       "{\\*\\generator Nobody 1.0;}"
                       "{\\info{\\title Prova}}"
                       "\\pard\\qc\\sb120\\f0\\fs32\\b Titolo\\b0\\par\n"
                       "\\pard\\fs20 Testo \\i corsivo\\i0 , \\ul sottolineato\\ulnone , \\cf1 rosso\\cf0 , "
                       "{\\cf2\\b verde}\\line "
                       "citt\\'e0 perch\\'e9 \\'80 \\u8364? \\{x\\}\\\\\\par\n"
                       "}";

TEST_F(RtfReaderTest, FormatsColoursAndParagraphs) {
    QTextDocument doc;
    ASSERT_TRUE(richtext::readRtf(QByteArray(kSample), doc));

    const QString plain = text(doc);
    // The skipped destinations leave nothing; \line is a line break inside the paragraph.
    EXPECT_EQ(plain, QString::fromUtf8("Titolo\nTesto corsivo, sottolineato, rosso, verde\u2028"
                                       "città perché € € {x}\\\n"));
    EXPECT_FALSE(plain.contains(QStringLiteral("Prova")));
    EXPECT_FALSE(plain.contains(QStringLiteral("Nobody")));

    const QTextBlock title = doc.begin();
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The second paragraph sets no alignment or spacing of its own: its \pard cancels the \qc and,
    // checked below, the \sb120 of the title.
    EXPECT_EQ(title.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_DOUBLE_EQ(title.blockFormat().topMargin(), 6.0); // 120 twips
    EXPECT_DOUBLE_EQ(title.next().blockFormat().topMargin(), 0.0);

    struct Expect {
        const char* text;
        bool bold, italic, underline;
        double points;
        QColor colour; // invalid: no colour of its own
    };
    const Expect table[] = {
        {"Titolo", true, false, false, 16.0, {}},
        {"Testo", false, false, false, 10.0, {}},
        {"corsivo", false, true, false, 10.0, {}},
        {"sottolineato", false, false, true, 10.0, {}},
        {"rosso", false, false, false, 10.0, QColor(255, 0, 0)},
        {"verde", true, false, false, 10.0, QColor(0, 128, 0)},
        {"città", false, false, false, 10.0, {}},
    };
    for (const Expect& e : table) {
        SCOPED_TRACE(e.text);
        const QTextCharFormat f = formatOf(doc, QString::fromUtf8(e.text));
        EXPECT_EQ(f.fontWeight() == QFont::Bold, e.bold);
        EXPECT_EQ(f.fontItalic(), e.italic);
        EXPECT_EQ(f.fontUnderline(), e.underline);
        EXPECT_DOUBLE_EQ(f.fontPointSize(), e.points);
        // \cf0 goes back to the default colour, so text outside \cf1 and \cf2 must have no
        // foreground brush at all, rather than an explicit black.
        if (e.colour.isValid()) {
            EXPECT_EQ(f.foreground().color(), e.colour);
        } else {
            EXPECT_EQ(f.foreground().style(), Qt::NoBrush);
        }
    }
    // The group around "verde" ended: the text after it is plain again.
    EXPECT_NE(formatOf(doc, QStringLiteral("citt")).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(doc, QStringLiteral("Titolo")).fontFamilies().toStringList(),
              QStringList{QStringLiteral("Arial")});
}

TEST_F(RtfReaderTest, Escapes) {
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case table[] = {
        {"{\\rtf1 a\\'e0\\'e8\\'ec\\'f2\\'f9}", "aàèìòù"},
        {"{\\rtf1 \\'93x\\'94 \\'96 \\'85}", "\u201Cx\u201D \u2013 \u2026"},
        {"{\\rtf1\\uc1 \\u224?b}", "àb"},
        {"{\\rtf1\\uc2 \\u-3913??c}", "\uF0B7c"}, // negative values count from 65536
        {"{\\rtf1\\uc0 \\u233 d}", "éd"},
        {"{\\rtf1 a\\~b\\-c\\tab d}", "a\u00A0bc\td"},
        {"{\\rtf1 {\\*\\unknown skipped}shown\\unknownword  too}", "shown too"},
        {"{\\rtf1 \\ldblquote q\\rdblquote\\emdash\\bullet}", "\u201Cq\u201D\u2014\u2022"},
        {"{\\rtf1 uno\r\ndue}", "unodue"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.rtf);
        QTextDocument doc;
        ASSERT_TRUE(richtext::readRtf(QByteArray(c.rtf), doc));
        EXPECT_EQ(text(doc), QString::fromUtf8(c.text));
    }
}

TEST_F(RtfReaderTest, RefusesWhatIsNotRtfAndReportsMissingFiles) {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("before"));
    // Refused input must leave the document untouched, so the earlier text is still there after
    // this failure and after the missing file below.
    EXPECT_FALSE(richtext::readRtf(QByteArray("plain text"), doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("before"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    EXPECT_FALSE(richtext::loadRtfFile(dir.filePath(QStringLiteral("man99.rtf")), doc, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("man99.rtf")));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("before"));

    QFile f(dir.filePath(QStringLiteral("p.rtf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 pagina\\par}");
    f.close();
    EXPECT_TRUE(richtext::loadRtfFile(f.fileName(), doc, &error));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("pagina\n"));
}

// Spacing, indents and sizes beyond what any writer produces are clamped to its limits, so the
// page can still be laid out and shown.
TEST_F(RtfReaderTest, OutlandishValuesAreClamped) {
    QTextDocument doc;
    // Lengths are in twips, 20 to a point, so the limit of 31680 is 1584 pt. It holds for negative
    // indents too, while negative spacing becomes 0. \fs1 would be half a point and is raised to 1
    // pt.
    ASSERT_TRUE(richtext::readRtf(
        QByteArray("{\\rtf1\\sb999999999\\sa-5\\li-999999999\\fi99999999\\fs999999999 a\\par"
                   "\\pard\\sa999999999\\li300\\fs1 b}"),
        doc));
    const QTextBlockFormat first = doc.begin().blockFormat();
    EXPECT_DOUBLE_EQ(first.topMargin(), 1584.0); // 31680 twips
    EXPECT_DOUBLE_EQ(first.bottomMargin(), 0.0);
    EXPECT_DOUBLE_EQ(first.leftMargin(), -1584.0);
    EXPECT_DOUBLE_EQ(first.textIndent(), 1584.0);
    EXPECT_DOUBLE_EQ(formatOf(doc, QStringLiteral("a")).fontPointSize(), 1638.0);
    const QTextBlockFormat second = doc.begin().next().blockFormat();
    EXPECT_DOUBLE_EQ(second.bottomMargin(), 1584.0);
    EXPECT_DOUBLE_EQ(second.leftMargin(), 15.0); // ordinary values stay
    EXPECT_DOUBLE_EQ(formatOf(doc, QStringLiteral("b")).fontPointSize(), 1.0);
}

// Groups nested deeper than any page needs still close in order: the text after them takes the
// properties of the group it stands in.
TEST_F(RtfReaderTest, DeepGroupsCloseInOrder) {
    // The \b stands in the innermost of the 5000 added groups. After as many closing braces the
    // text is back in the outermost group, which never saw \b, so a reader that lost count of its
    // levels could show y in bold or drop it.
    const QByteArray rtf = "{\\rtf1 " + QByteArray(5000, '{') + "\\b x" + QByteArray(5000, '}') + " y}";
    QTextDocument doc;
    ASSERT_TRUE(richtext::readRtf(rtf, doc));
    EXPECT_EQ(text(doc), QStringLiteral("x y"));
    EXPECT_EQ(formatOf(doc, QStringLiteral("x")).fontWeight(), QFont::Bold);
    EXPECT_NE(formatOf(doc, QStringLiteral("y")).fontWeight(), QFont::Bold);
}

// Every page that once made the reader or the layout misbehave: it reads, and lays out within the
// measures the text engine can handle.
TEST_F(RtfReaderTest, RegressionPagesReadAndLayOut) {
    const QDir dir(QStringLiteral(RICHTEXT_REGRESSIONS));
    const QStringList pages = dir.entryList({QStringLiteral("*.rtf")}, QDir::Files);
    // Without this check a folder with no pages would give an empty list, and the test would pass
    // with nothing read.
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        QTextDocument doc;
        QString error;
        ASSERT_TRUE(richtext::loadRtfFile(dir.filePath(page), doc, &error)) << error.toStdString();
        // With the width fixed the lines wrap at 600, so a runaway margin or font size shows in
        // the height.
        doc.setTextWidth(600);
        const QSizeF size = doc.documentLayout()->documentSize();
        EXPECT_GT(size.height(), 0);
        EXPECT_LT(size.height(), 1e6);
    }
}

// Code page 1252 differs from Latin-1 only in 0x80 to 0x9F. 0x81 has no character assigned there
// and comes back as itself, as do the two bytes tested outside that range.
TEST(Cp1252, HighBytes) {
    EXPECT_EQ(richtext::cp1252(0x80), QChar(0x20AC));
    EXPECT_EQ(richtext::cp1252(0x92), QChar(0x2019));
    EXPECT_EQ(richtext::cp1252(0x81), QChar(0x81));
    EXPECT_EQ(richtext::cp1252(0xE0), QChar(0xE0));
    EXPECT_EQ(richtext::cp1252(0x41), QChar(u'A'));
}

} // namespace
