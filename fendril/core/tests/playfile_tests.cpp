// The play file: the golden file read and written back byte for byte, a file refused whole for
// any bad or missing line, and saves that never leave a half-written file.

#include "fendril/core/PlayFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fendril {
namespace {

// Checks that a play file is read and written without loss, refused as a whole when a line is bad,
// and replaced only by a complete new one. The tests compare raw bytes, so files are read here in
// binary mode and line ends arrive as they are on disk. The golden file serves twice: as the
// reference for reading and writing, and as the text from which the damaged variants are cut.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::filesystem::path kGolden = std::filesystem::path(FENDRIL_TESTS_DIR) / "data" / "giocata.fgl";

TEST(PlayFile, GoldenFileReadsAndWritesBackUnchanged) {
    const std::string golden = slurp(kGolden);
    const PlayFile p = readPlayFile(kGolden.string());
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(p.flags[static_cast<std::size_t>(n - 1)],
                  n == 3 || n == 17 || n == 45 || n == 62 || n == 90)
            << n;
    EXPECT_EQ(p.ruote, (std::array<std::uint8_t, 11>{0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(p.stakes, (std::array<std::int32_t, 5>{1000, 500, 0, 0, 0}));
    EXPECT_EQ(p.sistema, "Terzine integrale di 5 numeri");
    EXPECT_EQ(p.posizione, 2);
    EXPECT_EQ(playFileText(p), golden);
}

TEST(PlayFile, WrittenFileHas108LinesAndRoundTrips) {
    PlayFile p;
    p.flags[0] = p.flags[89] = 1;
    p.ruote[0] = 1;
    // The file format carries stakes as plain 32-bit integers. Values the stake rules would alter,
    // such as -7 and 120, must come back as written, and so must the largest one.
    p.stakes = {50000, -7, 0, 120, 2147483647};
    p.sistema = "Città n° 1"; // outside ASCII: stored in the 8-bit code page
    p.posizione = -1;
    const auto path = std::filesystem::temp_directory_path() / "fendril-playfile-roundtrip.fgl";
    writePlayFile(path.string(), p);
    const std::string text = slurp(path);
    std::size_t crlf = 0;
    for (std::size_t i = text.find("\r\n"); i != std::string::npos; i = text.find("\r\n", i + 2))
        ++crlf;
    // 90 number flags, 11 wheels, 5 stakes, the system's name and its position add up to 108
    // lines.
    EXPECT_EQ(crlf, 108u);
    // The minus sign takes the place of the blank that stands before a number without one; the
    // blank after it stays.
    EXPECT_NE(text.find("\r\n-7 \r\n"), std::string::npos);
    EXPECT_NE(text.find("Citt\xE0 n\xB0 1\r\n"), std::string::npos);
    EXPECT_EQ(readPlayFile(path.string()), p);
    std::filesystem::remove(path);
}

TEST(PlayFile, AnyBadLineRefusesTheWholeFileNamingIt) {
    const std::string golden = slurp(kGolden);
    auto lineAt = [&](int n) { // 1-based line n replaced
        std::size_t b = 0;
        for (int i = 1; i < n; ++i)
            b = golden.find("\r\n", b) + 2;
        return std::pair{b, golden.find("\r\n", b) - b};
    };
    struct Case {
        const char* what;
        int line;
        const char* value; // nullptr: the file ends before this line
    };
    const Case cases[] = {
        {"a flag that is no number", 5, "x"},
        {"a flag of 2", 5, " 2 "},
        {"an empty wheel line", 95, ""},
        {"a stake beyond 32 bits", 103, " 3000000000 "},
        {"a position with letters", 108, " 2a "},
        {"a file of 107 lines", 108, nullptr},
        {"a file ending in the stakes", 104, nullptr},
    };
    for (const Case& c : cases) {
        const auto [at, len] = lineAt(c.line);
        // Without a value the text is cut where the line starts: a cut at 104 leaves two of the
        // five stakes, a cut at 108 leaves 107 whole lines.
        const std::string text =
            c.value ? golden.substr(0, at) + c.value + golden.substr(at + len) : golden.substr(0, at);
        try {
            parsePlayFile(text, "prova.fgl");
            // Reached only if the parser accepted the text; a refusal jumps to the handler, where
            // the message must contain the file name passed in.
            ADD_FAILURE() << c.what << " was read";
        } catch (const PlayFileError& e) {
            EXPECT_NE(std::string(e.what()).find("prova.fgl"), std::string::npos) << c.what;
        }
    }
    // Blanks around an integer and LF-only line ends are read.
    std::string lf;
    for (char ch : golden)
        if (ch != '\r') lf += ch == ' ' ? std::string("  ") : std::string(1, ch);
    EXPECT_EQ(parsePlayFile(lf, "lf.fgl").posizione, 2);
}

TEST(PlayFile, FailedSaveLeavesTheEarlierFileWholeAndNoTemporary) {
    const auto dir = std::filesystem::temp_directory_path() / "fendril-playfile-save";
    // Clears what an interrupted run may have left, since the file count at the end relies on an
    // empty folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto target = dir / "a.fgl";
    PlayFile p;
    p.sistema = "primo";
    writePlayFile(target.string(), p);
    const std::string before = slurp(target);
    // A target that is a folder cannot be replaced by the rename.
    std::filesystem::create_directories(dir / "b.fgl");
    EXPECT_THROW(writePlayFile((dir / "b.fgl").string(), p), PlayFileError);
    EXPECT_THROW(writePlayFile((dir / "missing" / "c.fgl").string(), p), PlayFileError);
    EXPECT_EQ(slurp(target), before);
    // Only a.fgl may remain as a regular file. The folder b.fgl is not counted, so a temporary
    // left behind by a failed save would raise the count to 2.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace fendril
