#pragma once
// Printing on the system's printer or into a PDF file.
//
// A print command asks for the printer once, through the printer dialog of the dialog gateway,
// and then prints its jobs: on a printer each job is a print job of its own (slips fed one at a
// time each come out as they are printed); into a PDF file every job of the command becomes the
// next page of one file, written when the command ends.
//
// Tests record what is printed with a Recorder and answer the printer dialog through the
// dialog gateway's responder; printing in tests (the gateway's test mode, or a recorder alive)
// never reaches a printer: only a PDF file the test chose, and the recording.

#include "print/devices.h"

#include <QPrinter>

#include <memory>

namespace print {

// The jobs of a QPrinter: separate print jobs, or the pages of one PDF document.
class PrinterDevice : public PainterDevice {
  public:
    explicit PrinterDevice(QPrinter& printer);
    ~PrinterDevice() override;

    void beginJob(const QString& title) override;
    void newPage() override;
    void endJob() override;
    void abortJob() override;

    // Ends the document: a PDF file is complete after it. Called by the destructor too.
    void finish();

  private:
    QPrinter& printer_;
    bool oneDocument_;
    bool started_ = false;
};

// The printer of one print command.
class PrintTarget {
  public:
    // Shows the printer dialog (titled `title`) for `printer`, which keeps the user's choices
    // for the next command; null when the user cancels.
    static std::unique_ptr<PrintTarget> choose(QPrinter& printer, const QString& title = {});
    ~PrintTarget();

    Printer& printer() { return printer_; }
    // Ends the command's output (a job still open is ended, a PDF file completed). Throws
    // Error when the output cannot be completed.
    void finish();

  private:
    PrintTarget() = default;

    std::unique_ptr<PrinterDevice> device_;
    Printer printer_;
    bool finished_ = false;
};

// The print commands of a window: each asks for the printer in the printer dialog (titled
// `title`), which keeps the user's choices for the next one, then prints its jobs.
class PrintCommands {
  public:
    explicit PrintCommands(QString title);
    ~PrintCommands();
    PrintCommands(const PrintCommands&) = delete;
    PrintCommands& operator=(const PrintCommands&) = delete;

    // Starts a command; false when the user cancels the printer dialog.
    bool start();
    // The printer of the command in progress; null outside one.
    Printer* printer();
    // Ends the command in progress. Output that cannot be completed is reported to the user
    // (exclamation icon, title "AVVERTENZA") and the command ends all the same.
    void end();

  private:
    QString title_;
    std::unique_ptr<QPrinter> qprinter_;
    std::unique_ptr<PrintTarget> command_;
};

// Test support: while alive, every PrintTarget made also draws into this recording (the most
// recently created recorder records).
class Recorder {
  public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const std::vector<RecordingDevice::Job>& jobs() const { return device_.jobs(); }
    RecordingDevice& device() { return device_; }

  private:
    RecordingDevice device_;
};

} // namespace print
