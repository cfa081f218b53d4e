/*
 * Lays out a table report and paints its pages on a preview image, a PDF or a printer. The
 * constructor fixes all measures in twips, a twentieth of a point, and paintPage maps that page
 * onto the target rectangle, so page breaks are the same at every resolution. Rows come from the
 * RowSource one page at a time. A single page releases the source after reading, while drawPages
 * keeps it open from page to page and releases it at the end, also on failure.
 */
#include "report/report.h"

#include "db/database.h"
#include "vb/number.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// An inch is 1440 twips or 25.4 mm, so 10 mm become 567 twips.
constexpr double kTwipsPerMm = 1440.0 / 25.4;
constexpr int kCellPadTw = 60;
constexpr int kRuleTw = 15;

int mmToTw(double mm) {
    return static_cast<int>(std::lround(mm * kTwipsPerMm));
}

// The painter's logical unit is a twip, so the font's pixel size is given in twips: 10 points are
// 200. Qt refuses a pixel size below 1.
QFont fontOf(const Template& t, int pixelTw, bool bold) {
    QFont f(t.fontFamily);
    f.setPixelSize(std::max(1, pixelTw));
    f.setBold(bold);
    return f;
}

} // namespace

Report::Report(Template t, std::unique_ptr<RowSource> rows) : t_(std::move(t)), rows_(std::move(rows)) {
    // Taken once, so {date} is the same on every page even if the report stays open past midnight.
    date_ = QDate::currentDate();
    rowCount_ = rows_ ? rows_->rowCount() : 0;

    // A4 is 595 x 842 points, which gives 11900 x 16840 twips.
    const QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Point);
    pageW_ = static_cast<int>(std::lround(paper.width() * 20));
    pageH_ = static_cast<int>(std::lround(paper.height() * 20));
    if (t_.landscape) std::swap(pageW_, pageH_);
    margin_ = mmToTw(t_.marginMm);

    bodyPx_ = static_cast<int>(std::lround(t_.fontPoints * 20));
    titlePx_ = static_cast<int>(std::lround(t_.fontPoints * 1.4 * 20));
    // Fonts sized in twips yield metrics in twips, so the row heights need no conversion.
    const QFontMetricsF body(fontOf(t_, bodyPx_, false));
    const QFontMetricsF title(fontOf(t_, titlePx_, true));
    rowH_ = static_cast<int>(std::ceil(body.lineSpacing() * 1.25));
    titleH_ = static_cast<int>(std::ceil(title.lineSpacing() * 1.25));

    // The page is stacked from the top: title, optional subtitle, half a row of space, then the
    // headings with room for their rule. paintPage relies on the same order when it places the
    // title and subtitle.
    int y = margin_ + titleH_;
    if (!t_.subtitle.isEmpty()) y += rowH_;
    y += rowH_ / 2;
    headRowTop_ = y;
    if (t_.hasHeadings()) y += rowH_ + kRuleTw * 2;
    rowsTop_ = y;
    footerTop_ = pageH_ - margin_ - rowH_;
    // Half a row stays free above the footer. With rows of 300 from 1500 and the footer at 15700,
    // 14050 twips hold 46 rows. The minimum of 1 also keeps the next line from dividing by zero.
    rowsPerPage_ = std::max(1, (footerTop_ - rowH_ / 2 - rowsTop_) / rowH_);
    // Rounds up: 93 rows at 46 a page need 3 pages. An empty table still gives one page, with its
    // title and headings.
    pageCount_ = static_cast<int>(std::max<long long>(1, (rowCount_ + rowsPerPage_ - 1) / rowsPerPage_));

    int x = margin_;
    for (const Column& c : t_.columns) {
        own_.left.push_back(x);
        own_.width.push_back(mmToTw(c.widthMm));
        x += own_.width.back();
    }
    // Even columns share the width between the margins.
    evenColumn_ = t_.evenColumn();
    // evenColumn_ is -1 when the template names no such field, and then all rows use their own
    // column widths.
    if (evenColumn_ >= 0) evenRows_.setPattern(t_.evenPattern);
    const int n = static_cast<int>(t_.columns.size());
    const int inner = pageW_ - 2 * margin_;
    for (int c = 0; c < n; ++c) {
        // Each width is the difference of two rounded positions, so no twip is lost: 10 over 3
        // columns gives 3, 3 and 4, where equal widths of 3 would end short of the margin.
        even_.left.push_back(margin_ + inner * c / n);
        even_.width.push_back(inner * (c + 1) / n - inner * c / n);
    }
}

Report::~Report() = default;

std::unique_ptr<Report> Report::open(const QString& templatePath, const QString& databasePath,
                                     const std::string& connect) {
    Template t = loadTemplate(templatePath);
    // The source reads its names from the template, so it must be built before the template is
    // moved into the report.
    auto rows = std::make_unique<TableRowSource>(db::Database::open(databasePath.toStdString(), connect), t);
    return std::make_unique<Report>(std::move(t), std::move(rows));
}

QPageLayout Report::pageLayout() const {
    // No margins here, because paintPage leaves its own; printer margins would be added to them.
    return QPageLayout(QPageSize(QPageSize::A4),
                       t_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// Pages count from 0 in the code and from 1 on paper: "{page}/{pages}" on page 0 of 3 becomes
// "1/3".
QString Report::expand(const QString& text, int page) const {
    QString s = text;
    s.replace(QStringLiteral("{page}"), QString::number(page + 1));
    s.replace(QStringLiteral("{pages}"), QString::number(pageCount_));
    s.replace(QStringLiteral("{date}"), date_.toString(QStringLiteral("dd/MM/yyyy")));
    return s;
}

QString Report::cellText(const vb::Variant& v, const Column& c) const {
    using K = vb::Variant::Kind;
    // Null and empty values print as nothing, which also lets a text on their left run over the
    // cell.
    if (v.isNull() || v.isEmpty()) return {};
    // The format applies to values stored as numbers; a number stored as text prints as it is.
    if (!c.format.empty() && (v.kind() == K::Integer || v.kind() == K::Real))
        return QString::fromStdString(v.format(c.format));
    return QString::fromStdString(v.toPlainString());
}

void Report::paintPage(QPainter& painter, int page, const QRect& target) {
    painter.save();
    // The window is the page in twips and the viewport the target in device pixels, so everything
    // below is drawn in twips.
    painter.setViewport(target);
    painter.setWindow(0, 0, pageW_, pageH_);
    painter.fillRect(QRect(0, 0, pageW_, pageH_), Qt::white);
    painter.setPen(QPen(Qt::black, kRuleTw));
    const int inner = pageW_ - 2 * margin_;

    painter.setFont(fontOf(t_, titlePx_, true));
    painter.drawText(QRect(margin_, margin_, inner, titleH_), Qt::AlignHCenter | Qt::AlignVCenter,
                     expand(t_.title, page));
    const QFont bodyFont = fontOf(t_, bodyPx_, false);
    const QFont headFont = fontOf(t_, bodyPx_, true);
    if (!t_.subtitle.isEmpty()) {
        painter.setFont(bodyFont);
        painter.drawText(QRect(margin_, margin_ + titleH_, inner, rowH_), Qt::AlignHCenter | Qt::AlignVCenter,
                         expand(t_.subtitle, page));
    }

    std::vector<QString> texts(t_.columns.size());
    const auto drawCells = [&](int y, const QFont& font, const auto& textOf, const Cells& cells) {
        painter.setFont(font);
        const QFontMetricsF fm(font);
        // All texts of the row are needed before the first is drawn, since a cell looks at those
        // to its right.
        for (std::size_t c = 0; c < texts.size(); ++c)
            texts[c] = textOf(c);
        for (std::size_t c = 0; c < texts.size(); ++c) {
            if (texts[c].isEmpty()) continue;
            // For example, a text 1300 wide in a column of 1000 has 880 between the paddings; an
            // empty neighbour of 800 raises that to 1680 and it fits. The first filled cell stops
            // the growth, and what still does not fit is cut with an ellipsis.
            int span = cells.width[c];
            // A text runs on over the empty cells to its right, as far as it needs.
            if (t_.overflow && (t_.columns[c].alignment & Qt::AlignLeft)) {
                for (std::size_t n = c + 1; n < texts.size() && texts[n].isEmpty() &&
                                            fm.horizontalAdvance(texts[c]) > span - 2 * kCellPadTw;
                     ++n)
                    span += cells.width[n];
            }
            const int w = span - 2 * kCellPadTw;
            // A column no wider than its two paddings, 120 twips or about 2 mm, prints nothing.
            if (w <= 0) continue;
            const QString text = fm.elidedText(texts[c], Qt::ElideRight, w);
            painter.drawText(QRect(cells.left[c] + kCellPadTw, y, w, rowH_),
                             t_.columns[c].alignment | Qt::AlignVCenter | Qt::TextSingleLine, text);
        }
    };
    if (t_.hasHeadings()) {
        drawCells(
            headRowTop_, headFont, [&](std::size_t c) { return t_.columns[c].caption; }, own_);
        const int ruleY = headRowTop_ + rowH_ + kRuleTw;
        painter.drawLine(margin_, ruleY, pageW_ - margin_, ruleY);
    }

    // page is the page number and page_ the buffer the rows are read into. The product is widened
    // first so that a long table does not overflow an int.
    rows_->rows(static_cast<long long>(page) * rowsPerPage_, rowsPerPage_, page_);
    // Outside drawPages no statement stays open on the database while the user looks at the page.
    if (!streaming_) rows_->release();
    int y = rowsTop_;
    for (const Row& row : page_) {
        const auto textOf = [&](std::size_t c) {
            return c < row.size() ? cellText(row[c], t_.columns[c]) : QString();
        };
        // The pattern is tried on the text as printed, after formatting, and may match any part of
        // it unless it is anchored.
        const bool even =
            evenColumn_ >= 0 && evenRows_.match(textOf(static_cast<std::size_t>(evenColumn_))).hasMatch();
        drawCells(y, bodyFont, textOf, even ? even_ : own_);
        y += rowH_;
    }

    if (!t_.footer.isEmpty()) {
        painter.setFont(bodyFont);
        painter.drawText(QRect(margin_, footerTop_, inner, rowH_), Qt::AlignHCenter | Qt::AlignVCenter,
                         expand(t_.footer, page));
    }
    painter.restore();
}

// newPage is called between pages and not before the first, because a PDF writer or printer starts
// with a page already open.
void Report::drawPages(QPainter& painter, int first, int last, const std::function<void()>& newPage,
                       const QRect& target) {
    streaming_ = true;
    try {
        for (int p = first; p <= last; ++p) {
            if (p > first) newPage();
            paintPage(painter, p, target);
        }
    } catch (...) {
        streaming_ = false;
        rows_->release();
        throw;
    }
    streaming_ = false;
    rows_->release();
}

void Report::writePdf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const auto failed = [&] {
        return ReportError(QStringLiteral("Impossibile scrivere il file \"%1\".").arg(name).toStdString());
    };
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed export
    // leaves an earlier PDF as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw failed();
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(pageLayout());
        writer.setResolution(600);
        writer.setTitle(t_.title);
        writer.setCreator(QStringLiteral("Tarvel"));
        QPainter painter;
        if (!painter.begin(&writer)) throw failed();
        try {
            drawPages(
                painter, 0, pageCount_ - 1, [&] { writer.newPage(); },
                QRect(0, 0, writer.width(), writer.height()));
        } catch (...) {
            painter.end();
            file.cancelWriting();
            throw;
        }
        // Ending the painter completes the PDF, which must happen before the commit below.
        painter.end();
    }
    if (!file.commit()) throw failed();
}

void Report::print(QPrinter& printer) {
    // The coordinates must start at the corner of the paper, not of the printable area, as the
    // report's margins are measured from there.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout());
    if (printer.docName().isEmpty()) printer.setDocName(t_.title);
    int first = 0, last = pageCount_ - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // The printer counts from 1. Of 10 pages, 3 to 5 becomes 2 to 4; without an end page the
        // range runs to the last one.
        first = std::clamp(printer.fromPage() - 1, 0, pageCount_ - 1);
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() - 1 : last, first, pageCount_ - 1);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError("Impossibile stampare: la stampante scelta non è disponibile.");
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    try {
        drawPages(
            painter, first, last, [&] { printer.newPage(); }, QRect(0, 0, paper.width(), paper.height()));
    } catch (...) {
        painter.end();
        throw;
    }
    painter.end();
}

} // namespace report
