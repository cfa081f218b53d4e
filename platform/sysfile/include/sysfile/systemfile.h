#pragma once
// What "Apri" and "Salva" tell the user about a system file, the same in every program that keeps
// its systems as small databases: the kinds of refusal and failure with their Italian texts, and
// opening's first step (copy the chosen file, read and check the copy) with its errors turned into
// those texts. The program keeps its own layout, checks, names and extension.

#include "db/database.h"
#include "sysfile/blocks.h"
#include "sysfile/safefile.h"
#include "vb/textfile.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace sysfile {

// A refused or failed operation on a system file. what() is the Italian text for the user; it
// names the file. After any of these the model is as it was.
class SystemFileError : public std::runtime_error {
  public:
    enum class Kind {
        BadFile,  // Open: the file is no valid system file (missing rows, bad values, bad columns)
        Changed,  // Save: the system has changed since its development
        NoResult, // Save: there is no valid development to save
        BadName,  // Save: the name has another extension than the program's system files
        Failed,   // a file or database operation failed (read, copy, write, rename, settings)
    };
    SystemFileError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

// The refusal of a file that is no valid system file; `detail` says what is wrong with it.
SystemFileError badFile(const std::string& title, const std::string& detail);
// A save that failed; `detail` says why.
SystemFileError saveFailed(const std::string& title, const std::string& detail);
// "Salva"'s first checks: refuses a system without a valid development (NoResult) and one changed
// since it (Changed), whose file would pair the changed settings with the old columns.
void checkSavable(bool noResult, bool changed);

// The schema of the template `name` of the program folder `app` (templateSchema); Failed when it
// cannot be read.
Schema programTemplateSchema(const std::string& app, const std::string& name, const std::string& connect);

// A chosen file copied beside the work database, read and checked: the copy and what was read.
template <class Staged> struct CheckedCopy {
    vb::TempFile copy;
    std::unique_ptr<Staged> staged;
};

// "Apri"'s first step: copies `path` beside `beside` (copyForReading, at most maxBytes) and reads
// the copy with `read(copyPath)`, which returns the staged system and throws BadData for a bad
// content and db::Error for a file that is no such database. Throws SystemFileError: BadFile for
// a refused or bad file, Failed for one that cannot be read. The user's file is never changed.
template <class Staged, class Read>
CheckedCopy<Staged> readCheckedCopy(const std::string& path, const std::string& beside,
                                    std::uintmax_t maxBytes, Read read) {
    const std::string title = fileTitle(path);
    auto copy = [&] {
        try {
            return copyForReading(path, beside, maxBytes);
        } catch (const BadData& e) {
            throw badFile(title, e.what());
        } catch (const db::Error&) {
            throw SystemFileError(SystemFileError::Kind::Failed,
                                  "Impossibile leggere il file \"" + title + "\".");
        }
    }();
    try {
        std::unique_ptr<Staged> staged = read(copy.path());
        return {std::move(copy), std::move(staged)};
    } catch (const BadData& e) {
        throw badFile(title, e.what());
    } catch (const db::Error&) {
        throw badFile(title, "non è un file di sistema o è danneggiato");
    }
}

} // namespace sysfile
