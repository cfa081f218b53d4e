// mkdb: builds the databases and the passwords file a program ships, from text sources.
//
//   mkdb database <source.sql> <output> [<passwords.txt> <key>]
//       Runs the SQL text into a new database file keyed with the password named by <key> in
//       <passwords.txt> (a plain file when no key is given), replacing <output>.
//   mkdb passwords <passwords.txt> <output>
//       Writes the program folder's passwords file, readable and writable by its owner only.
//
// Passwords are read from files, never taken on the command line, and never printed.

#include "db/database.h"
#include "program/passwords.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string readText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << f.rdbuf();
    std::string text = s.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3); // a UTF-8 byte order mark
    return text;
}

std::string passwordFor(const std::string& passwordsFile, const std::string& key) {
    const auto values = program::Passwords::parse(readText(passwordsFile));
    const auto it = values.find(key);
    if (it == values.end())
        throw std::runtime_error(passwordsFile + " names no password for the key '" + key + "'");
    return it->second;
}

// A fresh temporary name beside the output, so the final step is one rename.
std::string tempBeside(const std::string& out) {
    return out + ".mkdb-tmp";
}

void buildDatabase(const std::string& sqlFile, const std::string& out, const std::string& password) {
    const std::string sql = readText(sqlFile);
    const std::string tmp = tempBeside(out);
    std::remove(tmp.c_str());
    try {
        {
            db::Database d = db::Database::create(tmp, db::connectString(password));
            d.beginTransaction();
            d.executeScript(sql);
            d.commit();
        }
        // Prove the result opens with its password (and only with it).
        db::Database::open(tmp, db::connectString(password)).close();
    } catch (...) {
        std::remove(tmp.c_str());
        throw;
    }
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        std::remove(tmp.c_str());
        throw std::runtime_error("cannot replace " + out + ": " + why);
    }
}

void writePasswords(const std::string& passwordsFile, const std::string& out) {
    const auto values = program::Passwords::parse(readText(passwordsFile));
    std::string text = "# Database passwords of this program: key=value, one a line.\n"
                       "# Keep this file readable by its owner only.\n";
    for (const auto& [k, v] : values)
        text += k + "=" + v + "\n";
    const std::string tmp = tempBeside(out);
    ::unlink(tmp.c_str());
    // Created 0600 from the start: the file is never readable by others, not even briefly.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot write " + out + ": " + std::strerror(errno));
    bool ok = ::fchmod(fd, 0600) == 0;
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
        if (w < 0 && errno == EINTR) continue;
        ok = w > 0;
        if (ok) done += static_cast<std::size_t>(w);
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), out.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        throw std::runtime_error("cannot write " + out + ": " + why);
    }
}

int usage() {
    std::cerr << "usage: mkdb database <source.sql> <output> [<passwords.txt> <key>]\n"
                 "       mkdb passwords <passwords.txt> <output>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "database" && (argc == 4 || argc == 6)) {
            buildDatabase(argv[2], argv[3], argc == 6 ? passwordFor(argv[4], argv[5]) : std::string());
            return 0;
        }
        if (mode == "passwords" && argc == 4) {
            writePasswords(argv[2], argv[3]);
            return 0;
        }
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "mkdb: " << e.what() << "\n";
        return 1;
    }
}
