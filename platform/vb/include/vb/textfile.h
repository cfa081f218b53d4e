#pragma once
// Sequential text files as the programs write and read them: Windows-1252 text with CR LF line
// ends, converted from and to the UTF-8 strings used everywhere else.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// A file that cannot be opened, written or read.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Encoding { Windows1252, Utf8 };

// UTF-8 to Windows-1252: a character the code page lacks, or a malformed UTF-8 sequence,
// becomes '?'.
std::string utf8ToCp1252(std::string_view utf8);
// Windows-1252 to UTF-8. The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so every byte round-trips.
std::string cp1252ToUtf8(std::string_view bytes);

// Writes a text file line by line, as the language's "Print #" does: every line ends with CR LF.
class TextFileWriter {
  public:
    enum class Mode { Output, Append }; // Output replaces the file, Append adds to its end
    explicit TextFileWriter(const std::string& path, Mode mode = Mode::Output,
                            Encoding encoding = Encoding::Windows1252);
    ~TextFileWriter(); // closes without reporting errors; call close() to learn of them
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Text without a line end.
    void write(std::string_view text);
    // Text followed by CR LF.
    void writeLine(std::string_view text = {});
    // Flushes and closes; throws FileError when the data could not be written.
    void close();

  private:
    void put(const std::string& bytes);

    std::FILE* f_ = nullptr;
    std::string path_;
    Encoding encoding_;
};

// Writes every line followed by CR LF, replacing the file.
void writeTextFile(const std::string& path, const std::vector<std::string>& lines,
                   Encoding encoding = Encoding::Windows1252);

// Reads the lines of a text file whose lines end with CR LF, LF or CR; a line end at the very end
// adds no empty line. A UTF-8 file may start with a byte-order mark, which is skipped.
std::vector<std::string> readTextLines(const std::string& path, Encoding encoding = Encoding::Windows1252);

// A name in the folder of `path` ("<path>.tmp<pid>-<n>") that no file has yet: the temporary copy
// that a safe write fills and then renames over `path`.
std::string tempPathBeside(const std::string& path);

// A temporary file at a path that tempPathBeside gave, removed when the object goes unless it
// was renamed into place: the safe writes fill it and rename it over their target only when
// everything in it is complete, so a failure leaves the target as it was and nothing behind.
class TempFile {
  public:
    // The temporary path beside `target`; the file is made by whoever fills it.
    explicit TempFile(const std::string& target);
    ~TempFile();
    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile&&) = delete;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return path_; }
    // Renames the file over `target`; false (the file stays, to be removed) when that fails.
    bool renameTo(const std::string& target);

  private:
    std::string path_;
};

// Removes from `folder` what a safe write of a file whose name ends in `targetSuffix` (".cv2",
// compared without regard to case) left behind when its process was killed: the regular files
// named as tempPathBeside names them, with the suffixes a copy or a database adds to them
// ("-journal", ".XXXXXX", a temporary of the temporary), whose process no longer runs. Files of a
// running process, and every other file, stay. Errors are ignored: what cannot be removed now is
// tried at the next write.
void removeStaleTemps(const std::string& folder, std::string_view targetSuffix);
// The same for the temporary files of every target: what any killed command left in the program
// folder. Each program runs it on its folder once at start-up.
void removeAllStaleTemps(const std::string& folder);
// The same for the targets with the extension of `target` in its folder (the name itself when it
// has none): what a killed command of the kind that writes `target` left there.
void removeStaleTempsBeside(const std::string& target);

} // namespace vb
