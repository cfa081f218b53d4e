#pragma once
// The preview window of a report and the way to the printer: the report's pages one at a time,
// with buttons to move through them, a zoom, "Stampa..." (the printer dialog, then the pages)
// and "Esporta PDF..." (a save dialog, then a PDF file). Every dialog goes through the dialog
// gateway of platform/dialogs. A page is drawn when it is shown, so the window opens at once
// whatever the size of the report.

#include "report/report.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace report {

class PageView;

class PreviewWindow : public QWidget {
    Q_OBJECT
  public:
    // Takes the report over; the window deletes itself when closed.
    explicit PreviewWindow(std::unique_ptr<Report> report, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    Report& report() { return *report_; }
    int page() const { return page_; } // 0-based
    void setPage(int page);
    // Zoom in percent of the paper's size at the screen's resolution; 0 fits the page's width.
    void setZoom(int percent);

    // What the buttons run; true when the pages were printed or written.
    bool print();
    bool exportPdf();

    QPushButton* cmdFirst = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdLast = nullptr;
    QLabel* lblPage = nullptr;
    QComboBox* cboZoom = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void updatePage();

    std::unique_ptr<Report> report_;
    int page_ = 0;
    int zoom_ = 0;
    QScrollArea* scroll_ = nullptr;
    PageView* view_ = nullptr;
};

// Shows a report in a new preview window and returns it.
PreviewWindow* showPreview(std::unique_ptr<Report> report, QWidget* parent = nullptr);

// Asks for the printer through the dialog gateway, then prints. Returns false when the user
// cancelled. Throws ReportError.
bool printWithDialog(Report& report);

// Opens the template at `templatePath` over the database at `databasePath` and shows it in a
// preview window, or, with `direct`, prints it after the printer dialog. Each failure shows one
// message: "Impossibile preparare la stampa: " and the cause when the template or the database
// cannot be read, the printer's own when it cannot print. True when the report was previewed or
// printed; false when it failed or the printer dialog was cancelled.
bool runReport(const QString& templatePath, const QString& databasePath, const std::string& connect,
               bool direct);

} // namespace report
