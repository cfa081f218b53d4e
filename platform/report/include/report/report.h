#pragma once
// A report: a template's pages over a row source. The layout is fixed by the template and the
// paper (A4): every page holds the same number of rows under the header (title, subtitle, the
// heading row) and above the footer, so page n shows the rows n × rowsPerPage onwards and any
// page can be drawn without reading the pages before it. A cell too long for its column ends
// with "…". The rows the template's "even" line picks stand in columns of equal width.
//
// Pages are drawn in twips (1/1440 inch) of the paper and scaled to the device, so the preview,
// the printer and a PDF file show the same page.

#include "report/rowsource.h"
#include "report/template.h"

#include <QDate>
#include <QPageLayout>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class QPainter;
class QPrinter;
class QRect;

namespace report {

// A report that cannot be written or printed; what() is the Italian text for the user.
class ReportError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Report {
  public:
    Report(Template t, std::unique_ptr<RowSource> rows);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Opens the template file at `templatePath` over the database at `databasePath` (connect
    // string ";pwd=..." or empty): its rows are those of the template's table. Throws
    // TemplateError or db::Error.
    static std::unique_ptr<Report> open(const QString& templatePath, const QString& databasePath,
                                        const std::string& connect = {});

    const Template& layout() const { return t_; }
    long long rowCount() const { return rowCount_; }
    int rowsPerPage() const { return rowsPerPage_; }
    // At least 1: a report without rows prints one page with its header.
    int pageCount() const { return pageCount_; }
    // The paper, in twips.
    int pageWidthTw() const { return pageW_; }
    int pageHeightTw() const { return pageH_; }
    QPageLayout pageLayout() const;

    // The day written for {date}; today unless set.
    void setDate(const QDate& d) { date_ = d; }

    // Draws page `page` (0-based) into `target`, a rectangle of the painter's device in the
    // paper's proportions. Throws db::Error when the rows cannot be read. Between two pages drawn
    // so the source holds nothing (the preview may stay open while others write its file).
    void paintPage(QPainter& painter, int page, const QRect& target);

    // Writes every page into a PDF file at `path` (written beside it, then put in its place).
    // Throws ReportError.
    void writePdf(const QString& path);
    // Prints on `printer`: every page, or the page range set on it. Throws
    // ReportError when the printer cannot be used.
    void print(QPrinter& printer);

  private:
    void drawPages(QPainter& painter, int first, int last, const std::function<void()>& newPage,
                   const QRect& target);
    QString expand(const QString& text, int page) const;
    QString cellText(const vb::Variant& v, const Column& c) const;

    Template t_;
    std::unique_ptr<RowSource> rows_;
    QDate date_;
    long long rowCount_ = 0;
    int pageW_ = 0, pageH_ = 0, margin_ = 0;
    int bodyPx_ = 0, titlePx_ = 0; // font pixel sizes, in twips
    int rowH_ = 0, titleH_ = 0, headRowTop_ = 0, rowsTop_ = 0, footerTop_ = 0;
    int rowsPerPage_ = 1, pageCount_ = 1;
    // Where the cells of a row stand, in twips: the columns' own widths, or even ones.
    struct Cells {
        std::vector<int> left, width;
    };
    Cells own_, even_;
    int evenColumn_ = -1;
    QRegularExpression evenRows_;
    std::vector<Row> page_;  // the rows of the page being drawn
    bool streaming_ = false; // pages are drawn in turn: the source keeps its place between them
};

} // namespace report
