// The printer object: what reaches its devices, where a page image puts the drawing, and the
// print jobs of a command on a PDF file chosen in the printer dialog.

#include "print/devices.h"
#include "print/printer.h"
#include "print/target.h"

#include "dialogs/dialogs.h"
#include "testing/testapp.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dialogs::Answer;
using dialogs::DialogResponder;
using print::Call;

// A 12 x 12 pixel square, black: 180 x 180 twips at its natural size.
const QByteArray kSquare =
    QByteArrayLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 12 12">)"
                      R"(<rect x="0" y="0" width="12" height="12" fill="#000000"/></svg>)");

class PrintTest : public forms::testing::FormsTest {};

// Returns -1 when the file cannot be opened, so a missing file differs from one with no pages.
// Latin-1 turns each byte into one character, so binary streams cannot upset the search. The
// lookahead keeps "/Type /Pages", the page tree node, out of the count.
int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// Counts the toolkit's warnings while alive (a printer used wrongly says so only as a warning).
struct WarningCounter {
    // The handler must be a plain function pointer, so the lambda captures nothing and the count
    // lives in a static. Each new counter sets it back to 0, and messages of every type are
    // swallowed until the destructor restores the previous handler.
    WarningCounter() {
        count() = 0;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtWarningMsg) ++count();
        });
    }
    ~WarningCounter() { qInstallMessageHandler(previous); }
    static int& count() {
        static int n = 0;
        return n;
    }
    QtMessageHandler previous;
};

bool dark(const QImage& img, int x, int y) {
    // A half-covered edge pixel counts as dark only when its grey falls below 128.
    return qGray(img.pixel(x, y)) < 128;
}

TEST_F(PrintTest, DevicesReceiveTheCallsWithTheStateAndTheJobsInOrder) {
    print::RecordingDevice rec;
    print::Printer p(&rec);
    p.jobTitle = QStringLiteral("Schedina");
    const print::Picture mark = print::Picture::fromSvg(kSquare, QStringLiteral("marc1.svg"));
    ASSERT_EQ(mark.sizeTw(), QSize(180, 180));

    p.font.size = 12;
    p.font.bold = true;
    p.print(100, -200, QStringLiteral("Titolo"));
    // Changed after the text was printed: the recorded call must still say bold, so a device has
    // to keep the font as it was at the call.
    p.font.bold = false;
    p.picture(mark, 2160, 1585);
    p.newPage();
    p.box(10, 20, 300, 400, true);
    p.line(0, 0, 1440, 720);
    p.endDoc();
    p.endDoc(); // no job open: nothing
    // The first drawing call after endDoc opens a new job. The repeated endDoc adds none, which is
    // why two jobs are expected in all.
    p.picture(mark, 0, 0, 90, 45);
    p.killDoc();

    const auto& jobs = rec.jobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].title, QStringLiteral("Schedina"));
    EXPECT_TRUE(jobs[0].ended);
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    ASSERT_EQ(jobs[0].pages[0].size(), 2u);
    const Call& title = jobs[0].pages[0][0];
    EXPECT_EQ(title.kind, Call::Kind::Text);
    EXPECT_EQ(title.posTw(), QPoint(100, -200));
    EXPECT_EQ(title.text, QStringLiteral("Titolo"));
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 12);
    EXPECT_EQ(title.font.name, QStringLiteral("Arial"));
    const Call& pic = jobs[0].pages[0][1];
    EXPECT_EQ(pic.kind, Call::Kind::Picture);
    EXPECT_EQ(pic.rectTw, QRect(2160, 1585, 180, 180));
    EXPECT_EQ(pic.text, QStringLiteral("marc1.svg"));
    ASSERT_EQ(jobs[0].pages[1].size(), 2u);
    EXPECT_EQ(jobs[0].pages[1][0].rectTw, QRect(10, 20, 300, 400));
    EXPECT_TRUE(jobs[0].pages[1][0].filled);
    // The two-point QRect constructor takes both corners as inside, so this rectangle is 1441 by
    // 721; the line's end is its bottomRight().
    EXPECT_EQ(jobs[0].pages[1][1].rectTw, QRect(QPoint(0, 0), QPoint(1440, 720)));

    EXPECT_TRUE(jobs[1].aborted);
    EXPECT_FALSE(jobs[1].ended);
    EXPECT_EQ(jobs[1].pages[0][0].rectTw, QRect(0, 0, 90, 45));

    // A picture without content is refused with an exception instead of being recorded.
    EXPECT_THROW(p.picture(print::Picture(), 0, 0), print::Error);
}

TEST_F(PrintTest, PageImagePlacesTwipsFromTheOriginAtItsResolution) {
    // 96 dpi: 15 twips to a pixel.
    print::ImageDevice dev(QSize(4320, 4320), 96);
    print::Printer p(&dev);
    p.picture(print::Picture::fromSvg(kSquare), 1500, 3000); // pixels 100..111, 200..211
    p.print(300, 1500, QStringLiteral("XXX"));               // cell from pixel row 100
    p.line(0, 4200, 4320, 4200);                             // row 280
    p.endDoc();

    ASSERT_EQ(dev.jobs().size(), 1u);
    ASSERT_EQ(dev.jobs()[0].pages.size(), 1u);
    const QImage& page = dev.jobs()[0].pages[0];
    // 4320 twips / 15 = 288 pixels a side.
    EXPECT_EQ(page.size(), QSize(288, 288));
    // 1500 / 15 = 100 and 3000 / 15 = 200, and 12 pixels from there end at 111 and 211. The checks
    // take both corners of the square and the pixels just outside it.
    EXPECT_TRUE(dark(page, 100, 200));
    EXPECT_TRUE(dark(page, 111, 211));
    EXPECT_FALSE(dark(page, 99, 200));
    EXPECT_FALSE(dark(page, 100, 199));
    EXPECT_FALSE(dark(page, 112, 212));
    EXPECT_TRUE(dark(page, 140, 280));

    // The text hangs below its position: ink in the cell's rows, none above them.
    int top = -1;
    // The columns start at the text's left edge, 300 / 15 = 20, and the rows stop before the
    // square at 200. The break leaves only the inner loop, so the outer condition ends the scan;
    // with no ink, top stays -1 and the check below fails.
    for (int y = 0; y < 140 && top < 0; ++y)
        for (int x = 20; x < 80; ++x)
            if (dark(page, x, y)) {
                top = y;
                break;
            }
    EXPECT_GE(top, 100);
    EXPECT_LT(top, 106);

    // Pictures stretch to the size given.
    print::ImageDevice dev2(QSize(1440, 1440), 96);
    print::Printer p2(&dev2);
    // 450 x 150 twips are 30 x 10 pixels: columns 0 to 29 and rows 0 to 9 are inked.
    p2.picture(print::Picture::fromSvg(kSquare), 0, 0, 450, 150);
    p2.endDoc();
    const QImage& stretched = dev2.jobs()[0].pages[0];
    EXPECT_TRUE(dark(stretched, 29, 9));
    EXPECT_FALSE(dark(stretched, 31, 5));
    EXPECT_FALSE(dark(stretched, 5, 11));
}

TEST_F(PrintTest, JobsOfACommandBecomePagesOfThePdfFileChosen) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("schedine.pdf"));
    QPrinter printer;
    print::Recorder rec;
    DialogResponder r{Answer::ofFile(pdf)};
    WarningCounter warnings;
    {
        // The inner scope destroys the target before the PDF is read back, while the warning
        // counter, declared outside, also covers that destruction.
        std::unique_ptr<print::PrintTarget> t =
            print::PrintTarget::choose(printer, QStringLiteral("Schedine"));
        ASSERT_TRUE(t);
        for (int job = 1; job <= 3; ++job) {
            // Each print and endDoc pair is a job of its own. All three must land in one file: a
            // file begun again for each job would end with a single page.
            t->printer().print(1440, 1440, QStringLiteral("Schedina %1").arg(job));
            t->printer().endDoc();
        }
        t->finish();
    }
    EXPECT_EQ(r.last().kind, dialogs::DialogKind::Printer);
    EXPECT_EQ(r.last().title, QStringLiteral("Schedine"));
    EXPECT_EQ(pdfPages(pdf), 3);
    EXPECT_EQ(WarningCounter::count(), 0);
    ASSERT_EQ(rec.jobs().size(), 3u);
    EXPECT_EQ(rec.jobs()[2].pages[0][0].text, QStringLiteral("Schedina 3"));
    // The test sets no jobTitle, so the title given to choose() is what names the jobs.
    EXPECT_EQ(rec.jobs()[2].title, QStringLiteral("Schedine"));
}

TEST_F(PrintTest, CancelledDialogPrintsNothingAndTestsNeverReachAPrinter) {
    QPrinter printer;
    print::Recorder rec;
    // The answers are used in order: the first choose() is cancelled and returns null, the second
    // gets OK.
    DialogResponder r{Answer::cancel(), Answer::ofButton(dialogs::vbOK)};
    EXPECT_FALSE(print::PrintTarget::choose(printer));

    // "OK" on whatever printer the machine has: only the recording sees the job.
    printer.setOutputFileName({});
    std::unique_ptr<print::PrintTarget> t = print::PrintTarget::choose(printer);
    ASSERT_TRUE(t);
    t->printer().print(0, 0, QStringLiteral("1"));
    // No endDoc comes before this, so finish() itself has to end the open job.
    t->finish();
    ASSERT_EQ(rec.jobs().size(), 1u);
    EXPECT_TRUE(rec.jobs()[0].ended);
}

TEST_F(PrintTest, AFileThatCannotBeWrittenFailsAndAbandonsTheJobEverywhere) {
    QPrinter printer;
    print::Recorder rec;
    DialogResponder r{Answer::ofFile(QStringLiteral("/nonexistent-folder/x/schedine.pdf"))};
    std::unique_ptr<print::PrintTarget> t = print::PrintTarget::choose(printer);
    // Choosing an unwritable path still yields a target; the failure shows only at the first
    // drawing call, which has to open the job.
    ASSERT_TRUE(t);
    EXPECT_THROW(t->printer().print(0, 0, QStringLiteral("1")), print::Error);
    EXPECT_FALSE(t->printer().inJob());
    // Accepts an empty list as well: the recorder need not have seen a job, but one it did see
    // must be aborted.
    for (const auto& job : rec.jobs())
        EXPECT_TRUE(job.aborted);
}

} // namespace
