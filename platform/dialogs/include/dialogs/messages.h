#pragma once
// The two message boxes every window shows for a refusal or a failure, and the model's texts
// (UTF-8 std::string) as Qt text.

#include <QString>

#include <string>

namespace dialogs {

// A text of the model as a QString.
inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A refusal the user can put right: the exclamation icon, an OK button, the title "Avvertenza".
void warn(const QString& text);
void warn(const std::string& text);
void warn(const char* text);
// A file or database operation that failed: the exclamation icon, an OK button, the title
// "Errore".
void fail(const QString& text);
void fail(const std::string& text);
void fail(const char* text);

} // namespace dialogs
