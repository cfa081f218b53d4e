/*
 * Turns the bytes of an RTF page into formatted text in a QTextDocument, in a single pass.
 * loadRtfFile() reads the file and hands its bytes to readRtf(), which checks the signature and
 * runs a Reader over them. The Reader keeps a stack with the properties of the open groups: a
 * brace pushes or pops a copy, and control words change the top one. Characters gather in a
 * pending string, or go to the font or colour table when the group's destination says so. The
 * string is written to the document with the properties then in force, so the order of flushing
 * and changing state decides how text looks.
 */
#include "richtext/rtfreader.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace richtext {

QChar cp1252(unsigned char byte) {
    // 0x80..0x9F differ from Latin-1; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned.
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // Byte 0x80 takes entry 0, the euro sign U+20AC. The bytes outside this range equal their
    // Unicode value, so 0xE8 is è without a table.
    if (byte >= 0x80 && byte <= 0x9F) return QChar(high[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

namespace {

// The limits of the programs that write RTF: indents and spacing within 22 inches (1584 points),
// font sizes from 1 to 1638 points. Larger values are clamped; the page's layout would otherwise
// run past what the text engine can measure and the window stop answering.
constexpr int kMaxTwips = 31680;
// In half points, as \fs counts them: 2 is 1 point and 3276 is 1638 points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
// Groups nested deeper than this share the properties of the deepest one, so memory stays
// bounded whatever the page holds.
constexpr std::size_t kMaxDepth = 256;

// What a group carries: character and paragraph properties, and what becomes of its text.
struct State {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int sizeHalfPoints = 24; // RTF's default, 12 points
    int colour = 0;          // index into the colour table; 0 = automatic
    // -1 means that no font has been chosen; charFormat() then sets no family and the document's
    // own font shows.
    int font = -1;
    int ucSkip = 1; // characters that stand for the last \u
    Qt::Alignment align = Qt::AlignLeft;
    int leftIndentTw = 0;
    int firstIndentTw = 0;
    int spaceBeforeTw = 0;
    int spaceAfterTw = 0;
    // Inner groups start with a copy of this, so everything nested in a skipped group is skipped
    // too, and the closing brace brings back the outer destination.
    enum class Dest { Text, FontTable, ColourTable, Skip } dest = Dest::Text;
};

// Good for one run over one page: position, tables and stack are never reset. It keeps references
// to the bytes and the document, so both must outlive it.
class Reader {
  public:
    Reader(const QByteArray& src, QTextDocument& doc) : s_(src), doc_(doc), cur_(&doc) {}

    void run() {
        doc_.clear();
        cur_ = QTextCursor(&doc_);
        // One edit: the document is laid out once at the end, not again after every run of text
        // (which costs the square of the runs in a paragraph), and keeps no undo step per run.
        const bool undo = doc_.isUndoRedoEnabled();
        // Restored after the edit block, so the caller's document keeps its setting; the switch
        // also has to stay off until endEditBlock() has closed the edit.
        doc_.setUndoRedoEnabled(false);
        cur_.beginEditBlock();
        read();
        cur_.endEditBlock();
        doc_.setUndoRedoEnabled(undo);
    }

  private:
    // The state pushed first belongs to no brace and is never popped, so st() is valid even when
    // the page has more closing braces than opening ones.
    void read() {
        stack_.push_back(State{});
        blockPending_ = true;
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == '{') {
                ++pos_;
                // The text before the brace is written while the outer group's properties are on
                // top.
                flush();
                if (stack_.size() < kMaxDepth)
                    stack_.push_back(stack_.back());
                else
                    ++tooDeep_;
                continue;
            }
            if (c == '}') {
                ++pos_;
                // Must come before the pop: in "{\b uno}" the word is still pending here, and
                // after the pop it would take the outer, normal weight. endGroup() likewise looks
                // at the state of the group being closed.
                flush();
                endGroup();
                // Groups beyond the limit were opened last and close first, so the counter runs
                // down before the stack shrinks. With three groups too many, the first three
                // closing braces only lower the counter.
                if (tooDeep_ > 0)
                    --tooDeep_;
                else if (stack_.size() > 1)
                    stack_.pop_back();
                continue;
            }
            if (c == '\\') {
                ++pos_;
                controlWord();
                continue;
            }
            ++pos_;
            if (c == '\r' || c == '\n') continue; // line ends of the file are not text
            if (skipChars_ > 0) {
                --skipChars_;
                continue;
            }
            addChar(cp1252(static_cast<unsigned char>(c)));
        }
        // Text still pending when the bytes end without a closing brace would otherwise be lost.
        flush();
    }

    // The reference points into the vector, so it must not be kept across a push or a pop.
    State& st() { return stack_.back(); }

    // Starts just after the backslash. A letter begins a word with an optional signed number,
    // anything else is a one-character symbol.
    void controlWord() {
        // A backslash as the very last byte has nothing to act on and is dropped.
        if (pos_ >= s_.size()) return;
        const char c = s_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        QByteArray word;
        while (pos_ < s_.size() && isLetter(s_[pos_]))
            word += s_[pos_++];
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (pos_ < s_.size() && s_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            hasParam = true;
            // Further digits are read but no longer added, so the value stays at or below
            // 999,999,999 and fits the int that apply() takes.
            if (param < 100000000) param = param * 10 + (s_[pos_] - '0');
            ++pos_;
        }
        if (negative) param = -param;
        // Only one space is the delimiter: in "\b  uno" the second one is text.
        if (pos_ < s_.size() && s_[pos_] == ' ') ++pos_; // the delimiter belongs to the word
        apply(word, hasParam, static_cast<int>(param));
    }

    void controlSymbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            textChar(QChar(QLatin1Char(c)));
            break;
        case '~':
            textChar(QChar(0x00A0));
            break;
        case '_':
            textChar(QChar(0x2011));
            break;
        case '-':
            break; // optional hyphen: never shown here
        case '*':
            // The mark affects the whole group it opens; the state is popped with the group, so
            // the text after it is read again.
            st().dest = State::Dest::Skip;
            break;
        case '\'': {
            // Needs both hex digits to be present. "\'e8" gives the byte 0xE8 and so è; a pair
            // that is not hexadecimal is passed over without a character.
            if (pos_ + 2 <= s_.size()) {
                bool ok = false;
                const int byte = s_.mid(pos_, 2).toInt(&ok, 16);
                pos_ += 2;
                if (ok) textChar(cp1252(static_cast<unsigned char>(byte)));
            }
            break;
        }
        case '\r':
        case '\n':
            paragraph(); // "\" before a line end is \par
            break;
        default:
            break;
        }
    }

    // A character written by an escape: counts against a pending \u replacement.
    void textChar(QChar ch) {
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        addChar(ch);
    }

    // The order of the branches matters. Words that choose a destination or fill a table are tried
    // first, \f serves both the font table and the text, and the words after the destination check
    // act only on page text.
    void apply(const QByteArray& w, bool hasParam, int p) {
        State& s = st();
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || p != 0;
        if (w == "fonttbl") {
            s.dest = State::Dest::FontTable;
        } else if (w == "colortbl") {
            s.dest = State::Dest::ColourTable;
            // A new table replaces the old one, so the indexes of \cf start again from 0.
            colours_.clear();
            colourPending_ = QColor();
            colourSeen_ = false;
        } else if (w == "stylesheet" || w == "info" || w == "pict" || w == "header" || w == "footer" ||
                   w == "object" || w == "filetbl" || w == "listtable" || w == "listoverridetable" ||
                   w == "revtbl" || w == "generator" || w == "themedata" || w == "colorschememapping" ||
                   w == "latentstyles" || w == "datastore" || w == "xmlnstbl") {
            s.dest = State::Dest::Skip;
        } else if (w == "red" || w == "green" || w == "blue") {
            if (s.dest == State::Dest::ColourTable) {
                // The first component turns the invalid colour into black, so components not named
                // count as 0: \red255 alone gives pure red.
                if (!colourPending_.isValid()) colourPending_ = QColor(0, 0, 0);
                const int v = qBound(0, p, 255);
                if (w == "red")
                    colourPending_.setRed(v);
                else if (w == "green")
                    colourPending_.setGreen(v);
                else
                    colourPending_.setBlue(v);
                colourSeen_ = true;
            }
        } else if (w == "f") {
            s.font = p;
            // Inside the font table the number announces the entry whose name follows.
            if (s.dest == State::Dest::FontTable) fontBeingNamed_ = p;
        } else if (s.dest != State::Dest::Text) {
            return; // other words inside a table or a skipped destination
        } else if (w == "par") {
            paragraph();
        } else if (w == "line") {
            // U+2028 breaks the line inside the paragraph, so no new block with its own spacing
            // begins.
            textChar(QChar(QChar::LineSeparator));
        } else if (w == "tab") {
            textChar(QLatin1Char('\t'));
        } else if (w == "plain") {
            flush();
            const State keep = s;
            s = State{};
            s.dest = keep.dest;
            s.ucSkip = keep.ucSkip;
            s.align = keep.align;
            s.leftIndentTw = keep.leftIndentTw;
            s.firstIndentTw = keep.firstIndentTw;
            s.spaceBeforeTw = keep.spaceBeforeTw;
            s.spaceAfterTw = keep.spaceAfterTw;
        } else if (w == "b") {
            // The pending text was read under the old weight and must be written before it
            // changes; the same holds for the flushes in the branches below.
            flush();
            s.bold = on;
        } else if (w == "i") {
            flush();
            s.italic = on;
        } else if (w == "ul") {
            flush();
            s.underline = on;
        } else if (w == "ulnone") {
            flush();
            s.underline = false;
        } else if (w == "fs") {
            flush();
            // A missing, zero or negative size means the default of 24, while \fs1 is raised to 2.
            s.sizeHalfPoints = hasParam && p > 0 ? qBound(kMinHalfPoints, p, kMaxHalfPoints) : 24;
        } else if (w == "cf") {
            flush();
            s.colour = qMax(0, p);
        } else if (w == "pard") {
            // No flush is needed for paragraph properties: they are read when a block starts, not
            // with each run of text.
            s.align = Qt::AlignLeft;
            s.leftIndentTw = 0;
            s.firstIndentTw = 0;
            s.spaceBeforeTw = 0;
            s.spaceAfterTw = 0;
        } else if (w == "ql") {
            s.align = Qt::AlignLeft;
        } else if (w == "qc") {
            s.align = Qt::AlignHCenter;
        } else if (w == "qr") {
            s.align = Qt::AlignRight;
        } else if (w == "qj") {
            s.align = Qt::AlignJustify;
        } else if (w == "li") {
            s.leftIndentTw = qBound(-kMaxTwips, p, kMaxTwips);
        } else if (w == "fi") {
            s.firstIndentTw = qBound(-kMaxTwips, p, kMaxTwips);
        } else if (w == "sb") {
            s.spaceBeforeTw = qBound(0, p, kMaxTwips);
        } else if (w == "sa") {
            s.spaceAfterTw = qBound(0, p, kMaxTwips);
        } else if (w == "uc") {
            s.ucSkip = qMax(0, p);
        } else if (w == "u") {
            // The value is a signed 16-bit number; the characters after it stand in for
            // readers that do not know \u.
            const int code = p < 0 ? p + 65536 : p;
            skipChars_ = 0;
            addChar(QChar(static_cast<char16_t>(code)));
            skipChars_ = s.ucSkip;
        } else if (w == "emdash") {
            textChar(QChar(0x2014));
        } else if (w == "endash") {
            textChar(QChar(0x2013));
        } else if (w == "bullet") {
            textChar(QChar(0x2022));
        } else if (w == "lquote") {
            textChar(QChar(0x2018));
        } else if (w == "rquote") {
            textChar(QChar(0x2019));
        } else if (w == "ldblquote") {
            textChar(QChar(0x201C));
        } else if (w == "rdblquote") {
            textChar(QChar(0x201D));
        }
    }

    // The destination of the current group decides where a character ends up: pending text, a font
    // name, the end of a colour entry, or nowhere.
    void addChar(QChar ch) {
        switch (st().dest) {
        case State::Dest::Text:
            pending_ += ch;
            break;
        case State::Dest::FontTable:
            if (ch == QLatin1Char(';')) {
                // A name that comes before any \f has no number to be stored under and is dropped.
                if (fontBeingNamed_ >= 0) fonts_[fontBeingNamed_] = fontName_.trimmed();
                fontName_.clear();
            } else {
                fontName_ += ch;
            }
            break;
        case State::Dest::ColourTable:
            // Only the semicolon counts here. In ";\red255;" the first one closes entry 0 as
            // automatic and the second closes entry 1 as red, which \cf1 then selects.
            if (ch == QLatin1Char(';')) {
                // An entry with no colour words is the automatic colour.
                colours_.push_back(colourSeen_ ? colourPending_ : QColor());
                colourPending_ = QColor();
                colourSeen_ = false;
            }
            break;
        case State::Dest::Skip:
            break;
        }
    }

    // Stores a font name whose group closes without the usual semicolon, as in "{\f0 Arial}".
    // Clearing the name keeps the outer group from storing it a second time.
    void endGroup() {
        if (st().dest == State::Dest::FontTable && !fontName_.trimmed().isEmpty() && fontBeingNamed_ >= 0) {
            fonts_[fontBeingNamed_] = fontName_.trimmed();
            fontName_.clear();
        }
    }

    QTextCharFormat charFormat() const {
        const State& s = stack_.back();
        QTextCharFormat f;
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        f.setFontPointSize(s.sizeHalfPoints / 2.0);
        // A number that the font table does not list sets no family, so the document's font is
        // used.
        if (s.font >= 0 && fonts_.contains(s.font)) f.setFontFamilies({fonts_.value(s.font)});
        // An index past the table or an automatic entry leaves the text colour unset instead of
        // forcing black.
        if (s.colour > 0 && s.colour < static_cast<int>(colours_.size()) && colours_[s.colour].isValid())
            f.setForeground(colours_[s.colour]);
        return f;
    }

    QTextBlockFormat blockFormat() const {
        const State& s = stack_.back();
        QTextBlockFormat f;
        f.setAlignment(s.align);
        // 20 twips make a point, so \li720 is a margin of 36.
        f.setLeftMargin(s.leftIndentTw / 20.0); // twips to points
        f.setTextIndent(s.firstIndentTw / 20.0);
        f.setTopMargin(s.spaceBeforeTw / 20.0);
        f.setBottomMargin(s.spaceAfterTw / 20.0);
        return f;
    }

    // Writes the pending text with the properties on top of the stack at this moment. With nothing
    // pending it does nothing, so several control words in a row leave no empty runs.
    void flush() {
        if (pending_.isEmpty()) return;
        startBlockIfNeeded();
        cur_.insertText(pending_, charFormat());
        pending_.clear();
    }

    // A block takes its format only when its first text arrives, so words such as \qc that follow
    // a \par still shape the new paragraph.
    void startBlockIfNeeded() {
        if (!blockPending_) return;
        cur_.setBlockFormat(blockFormat());
        cur_.setBlockCharFormat(charFormat());
        blockPending_ = false;
    }

    void paragraph() {
        flush();
        // An empty paragraph had no text to start it, so its format is set here before the next
        // block is inserted.
        startBlockIfNeeded();
        cur_.insertBlock(blockFormat(), charFormat());
        // The new block has the old paragraph's format for now; the flag lets its first text set
        // the format again.
        blockPending_ = true;
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    const QByteArray& s_;
    QTextDocument& doc_;
    QTextCursor cur_;
    qsizetype pos_ = 0;
    std::vector<State> stack_;
    // Text read but not yet in the document.
    QString pending_;
    bool blockPending_ = true;
    int skipChars_ = 0;
    long long tooDeep_ = 0; // groups opened beyond kMaxDepth and not yet closed
    std::vector<QColor> colours_;
    QColor colourPending_;
    bool colourSeen_ = false;
    QMap<int, QString> fonts_;
    QString fontName_;
    // The number given by the last \f in the font table, -1 before the first one.
    int fontBeingNamed_ = -1;
};

} // namespace

bool readRtf(const QByteArray& rtf, QTextDocument& doc) {
    qsizetype start = 0;
    while (start < rtf.size() &&
           (rtf[start] == ' ' || rtf[start] == '\r' || rtf[start] == '\n' || rtf[start] == '\t'))
        ++start;
    // Checked before the Reader exists, because its run begins by clearing the document.
    if (!rtf.mid(start, 5).startsWith("{\\rtf")) return false;
    Reader(rtf, doc).run();
    return true;
}

bool loadRtfFile(const QString& path, QTextDocument& doc, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // The message tells a missing file from one that exists but cannot be opened; error may be
        // null, so it is tested first.
        if (error) {
            *error = QFileInfo::exists(path) ? QStringLiteral("Impossibile leggere il file \"%1\".").arg(path)
                                             : QStringLiteral("Il file \"%1\" non esiste.").arg(path);
        }
        return false;
    }
    // An empty file ends here too, since it has no signature.
    if (!readRtf(f.readAll(), doc)) {
        if (error) *error = QStringLiteral("Il file \"%1\" non è un documento RTF.").arg(path);
        return false;
    }
    return true;
}

} // namespace richtext
