#pragma once
// Runs one of the program's report templates over a work database of the program folder: the
// report opens in the preview window, from which it is printed or written as a PDF file. A
// template or database that cannot be read is reported ("Errore.") and nothing is shown.

#include <string>

namespace report {
class PreviewWindow;
}

namespace fendril {

// The preview shown, or null after the failure's message.
report::PreviewWindow* runReport(const std::string& templateName, const std::string& databaseFile);

} // namespace fendril
