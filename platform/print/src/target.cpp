/*
 * Connects the drawing calls to a QPrinter, a recording or both. PrintCommands keeps one QPrinter
 * and makes a PrintTarget for each accepted dialog; the target picks the devices its Printer draws
 * on. PrinterDevice begins and ends painting with each job, except into a PDF file, where painting
 * goes on across jobs until finish().
 */
#include "print/target.h"

#include "dialogs/dialogs.h"

#include <algorithm>
#include <vector>

namespace print {

namespace {

// Living recorders in order of creation; the static is built on first use.
std::vector<Recorder*>& recorders() {
    static std::vector<Recorder*> r;
    return r;
}

bool isPdfFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// PrinterDevice

PrinterDevice::PrinterDevice(QPrinter& printer) : printer_(printer), oneDocument_(isPdfFile(printer)) {}

PrinterDevice::~PrinterDevice() {
    try {
        finish();
    } catch (const Error&) {
        // Reported by an explicit finish(); a destructor cannot.
    }
}

void PrinterDevice::beginJob(const QString& title) {
    // The document is already being painted, so a later job only adds a page, and its title is not
    // used.
    if (oneDocument_ && started_) {
        if (!printer_.newPage()) throw Error("impossibile aggiungere una pagina al file PDF");
        return;
    }
    // The title is the job's, or the document's: it is set before painting starts.
    printer_.setDocName(title);
    beginPainting(&printer_);
    started_ = true;
}

void PrinterDevice::newPage() {
    if (!printer_.newPage()) throw Error("impossibile passare alla pagina successiva");
}

void PrinterDevice::endJob() {
    // Into a PDF file the next job is the next page; the file ends with finish().
    if (oneDocument_) return;
    endPainting();
    started_ = false;
}

void PrinterDevice::abortJob() {
    if (oneDocument_ || !painting()) return;
    // The abort comes before the painter ends, because ending normally completes the print job.
    printer_.abort();
    painter().end();
    started_ = false;
}

void PrinterDevice::finish() {
    if (!started_) return;
    // Cleared before endPainting(), so if that throws, the destructor does not try again.
    started_ = false;
    endPainting();
}

// ---------------------------------------------------------------------------------------------
// PrintTarget

std::unique_ptr<PrintTarget> PrintTarget::choose(QPrinter& printer, const QString& title) {
    if (!dialogs::printerDialog(printer, title)) return nullptr;
    // The constructor is private, so std::make_unique cannot be used.
    std::unique_ptr<PrintTarget> t(new PrintTarget());
    Recorder* rec = recorders().empty() ? nullptr : recorders().back();
    // Tests never reach a real printer: only a PDF file they chose, or their recording.
    if (isPdfFile(printer) || (!rec && !dialogs::testMode())) {
        t->device_ = std::make_unique<PrinterDevice>(printer);
        t->printer_.addDevice(t->device_.get());
    }
    // The printer keeps only a pointer, so the recorder must outlive the target.
    if (rec) t->printer_.addDevice(&rec->device());
    t->printer_.jobTitle = title;
    return t;
}

// printer_ is declared after device_ and so destroyed first, while the device it points to still
// exists.
PrintTarget::~PrintTarget() {
    try {
        finish();
    } catch (const Error&) {
        // Reported by an explicit finish().
    }
}

void PrintTarget::finish() {
    if (finished_) return;
    // Set first, so a failed finish is not repeated by the destructor.
    finished_ = true;
    // The open job must end before the device closes the document.
    printer_.endDoc();
    if (device_) device_->finish();
}

// ---------------------------------------------------------------------------------------------
// Recorder

Recorder::Recorder() {
    recorders().push_back(this);
}

Recorder::~Recorder() {
    auto& r = recorders();
    // Removed by value, so recorders may be destroyed in any order.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

PrintCommands::PrintCommands(QString title) : title_(std::move(title)) {}

// command_ is destroyed before qprinter_, to which its device holds a reference.
PrintCommands::~PrintCommands() = default;

bool PrintCommands::start() {
    if (!qprinter_) qprinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // After a cancel command_ is null, so printer() returns null and end() does nothing.
    command_ = PrintTarget::choose(*qprinter_, title_);
    return command_ != nullptr;
}

Printer* PrintCommands::printer() {
    return command_ ? &command_->printer() : nullptr;
}

void PrintCommands::end() {
    if (!command_) return;
    try {
        command_->finish();
    } catch (const Error& e) {
        dialogs::msgBox(QStringLiteral("Impossibile completare la stampa: ") + QString::fromUtf8(e.what()),
                        dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("AVVERTENZA"));
    }
    command_.reset();
}

} // namespace print
