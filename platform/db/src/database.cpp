#include "db/database.h"

#include "db/recordset.h"
#include "db/statement.h"
#include "internal.h"
#include "keycache.h"
#include "vb/number.h"
#include "vb/textfile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace detail {

Connection::~Connection() {
    close();
}

sqlite3* Connection::get() const {
    if (!h) throw Error("Il database è chiuso.");
    return h;
}

void Connection::close() {
    if (h) {
        // close_v2 waits for statements still alive (a Statement outlives its Database's close).
        sqlite3_close_v2(h);
        h = nullptr;
    }
}

std::string sqliteMessage(sqlite3* h, const std::string& what) {
    return what + ": " + (h ? sqlite3_errmsg(h) : "errore sconosciuto");
}

std::string quoteIdent(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

bool iequals(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

Affinity affinityOf(const std::string& declType) {
    std::string t;
    for (char c : declType)
        t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (t.empty()) return Affinity::None;
    if (t.find("INT") != std::string::npos) return Affinity::Integer;
    if (t.find("CHAR") != std::string::npos || t.find("CLOB") != std::string::npos ||
        t.find("TEXT") != std::string::npos)
        return Affinity::Text;
    if (t.find("BLOB") != std::string::npos) return Affinity::None;
    if (t.find("REAL") != std::string::npos || t.find("FLOA") != std::string::npos ||
        t.find("DOUB") != std::string::npos)
        return Affinity::Real;
    return Affinity::Numeric;
}

vb::Variant coerceForField(const vb::Variant& v, const std::string& declType, const std::string& field) {
    using K = vb::Variant::Kind;
    if (v.isEmpty() || v.isNull()) return vb::Variant::null();
    const Affinity a = affinityOf(declType);
    auto refuse = [&] { return Error("Valore non convertibile nel tipo del campo \"" + field + "\"."); };
    try {
        switch (a) {
        case Affinity::None:
            return v;
        case Affinity::Text:
            if (v.kind() == K::Text) return v;
            return vb::Variant(v.toString());
        case Affinity::Integer: {
            if (v.kind() == K::Integer) return v;
            double d = 0;
            if (v.kind() == K::Text) {
                if (!vb::tryRegional(v.toString(), d)) throw refuse();
            } else {
                d = v.toDouble();
            }
            return vb::Variant(static_cast<long long>(vb::roundHalfEven(d)));
        }
        case Affinity::Real:
        case Affinity::Numeric: {
            if (v.kind() == K::Integer || v.kind() == K::Real) return v;
            double d = 0;
            if (v.kind() == K::Text) {
                if (!vb::tryRegional(v.toString(), d)) throw refuse();
            } else {
                d = v.toDouble();
            }
            if (a == Affinity::Numeric && d == std::floor(d) && std::fabs(d) < 9.0e15)
                return vb::Variant(static_cast<long long>(d));
            return vb::Variant(d);
        }
        }
    } catch (const vb::ConversionError&) {
        throw refuse();
    }
    return v;
}

int bindVariant(sqlite3_stmt* s, int pos, const vb::Variant& v) {
    using K = vb::Variant::Kind;
    switch (v.kind()) {
    case K::Empty:
    case K::Null:
        return sqlite3_bind_null(s, pos);
    case K::Integer:
    case K::Boolean:
        return sqlite3_bind_int64(s, pos, static_cast<sqlite3_int64>(v.toDouble()));
    case K::Real:
        return sqlite3_bind_double(s, pos, v.toDouble());
    case K::Text: {
        const std::string t = v.toString();
        return sqlite3_bind_text(s, pos, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    }
    return SQLITE_MISUSE;
}

vb::Variant columnVariant(sqlite3_stmt* s, int col) {
    switch (sqlite3_column_type(s, col)) {
    case SQLITE_INTEGER:
        return vb::Variant(static_cast<long long>(sqlite3_column_int64(s, col)));
    case SQLITE_FLOAT:
        return vb::Variant(sqlite3_column_double(s, col));
    case SQLITE_NULL:
        return vb::Variant::null();
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
        const int n = sqlite3_column_bytes(s, col);
        return vb::Variant(std::string(p ? p : "", static_cast<std::size_t>(n)));
    }
    }
}

} // namespace detail

namespace {

bool fileExists(const std::string& path, off_t* size = nullptr) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (size) *size = st.st_size;
    return true;
}

// Opens a connection keyed with `key` (empty: no key); null when the key does not read the file.
std::shared_ptr<detail::Connection> tryConnect(const std::string& path, const std::string& key, int flags) {
    auto c = std::make_shared<detail::Connection>();
    const int rc = sqlite3_open_v2(path.c_str(), &c->h, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string msg =
            detail::sqliteMessage(c->h, "Impossibile aprire il database \"" + path + "\"");
        c->close();
        throw Error(msg);
    }
    sqlite3_extended_result_codes(c->h, 1);
    sqlite3_busy_timeout(c->h, 5000);
    if (!key.empty() && sqlite3_key(c->h, key.data(), static_cast<int>(key.size())) != SQLITE_OK) {
        c->close();
        throw Error("Impossibile aprire il database \"" + path + "\": la chiave non è stata accettata.");
    }
    // Reading the schema proves the key.
    if (sqlite3_exec(c->h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        c->close();
        return nullptr;
    }
    return c;
}

// Opens a connection and keys it with the connect string's password: with the key derived once
// a session for an existing file, or with the password itself.
std::shared_ptr<detail::Connection> connect(const std::string& path, const std::string& connectStr,
                                            int flags) {
    const std::string pwd = passwordOf(connectStr);
    std::shared_ptr<detail::Connection> c;
    const std::optional<std::string> raw = detail::rawKeyFor(path, pwd);
    if (raw) c = tryConnect(path, *raw, flags);
    if (!c) {
        c = tryConnect(path, pwd, flags);
        if (c && raw) detail::rawKeysDisagree();
    }
    if (!c)
        throw Error("Impossibile aprire il database \"" + path +
                    "\": non è un database o la password non è corretta.");
    detail::registerFunctions(c->h);
    return c;
}

} // namespace

Database::Database(std::shared_ptr<detail::Connection> c) : conn_(std::move(c)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::open(const std::string& path, const std::string& connect) {
    return openExisting(path, connect, SQLITE_OPEN_READWRITE);
}

Database Database::openForOneThread(const std::string& path, const std::string& connect) {
    return openExisting(path, connect, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
}

Database Database::openExisting(const std::string& path, const std::string& connect, int flags) {
    off_t size = 0;
    if (!fileExists(path, &size))
        throw Error("Impossibile aprire il database \"" + path + "\": il file non esiste.");
    // An empty file would take any password; no database is ever empty.
    if (size == 0) throw Error("Impossibile aprire il database \"" + path + "\": non è un database.");
    return Database(db::connect(path, connect, flags));
}

Database Database::create(const std::string& path, const std::string& connect) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        throw Error("Impossibile creare il database \"" + path + "\": il file esiste già.");
    Database d(db::connect(path, connect, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    // Write the first page now, so the file carries its key from the start.
    d.executeScript("CREATE TABLE tarvel_init_(x); DROP TABLE tarvel_init_;");
    return d;
}

long long Database::execute(const std::string& sql, const std::vector<vb::Variant>& params) {
    Statement st = prepare(sql);
    for (std::size_t i = 0; i < params.size(); ++i)
        st.bind(static_cast<int>(i + 1), params[i]);
    while (st.step()) {
    }
    return sqlite3_changes(conn_->get());
}

void Database::executeScript(const std::string& sql) {
    sqlite3* h = conn_->get();
    char* err = nullptr;
    if (sqlite3_exec(h, detail::accessSql(sql).c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = std::string("Errore nell'esecuzione delle istruzioni SQL: ") + (err ? err : "");
        sqlite3_free(err);
        throw Error(msg);
    }
}

vb::Variant Database::scalar(const std::string& sql, const std::vector<vb::Variant>& params) {
    Statement st = prepare(sql);
    for (std::size_t i = 0; i < params.size(); ++i)
        st.bind(static_cast<int>(i + 1), params[i]);
    if (!st.step() || st.columnCount() == 0) return {};
    return st.column(0);
}

Statement Database::prepare(const std::string& sql) {
    return Statement::make(conn_, sql);
}

Recordset Database::table(const std::string& name) {
    if (!isPlainIdentifier(name)) throw Error("Nome di tabella non valido: \"" + name + "\".");
    Recordset rs;
    rs.conn_ = conn_;
    rs.table_ = name;
    rs.sql_ = "SELECT rowid, * FROM " + detail::quoteIdent(name) + " ORDER BY rowid";
    rs.load();
    return rs;
}

namespace {

// "SELECT * FROM t [WHERE ...] [ORDER BY ...]" on one table: the statement that loads the same
// rows with their row ids, ties and unsorted rows in stored order. Empty for any other query.
// (Read by hand, not by a regular expression, so a long statement costs no deep recursion.)
std::string updatableForm(const std::string& sql, std::string& table) {
    struct Tok {
        std::string word; // lower case; empty for a symbol
        char sym = 0;
        std::size_t at = 0;
    };
    std::vector<Tok> toks;
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            Tok t;
            t.at = i;
            while (i < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '_'))
                t.word += static_cast<char>(std::tolower(static_cast<unsigned char>(sql[i++])));
            toks.push_back(std::move(t));
        } else if (c == '\'' || c == '"' || c == '[' || c == '`') {
            const char close = c == '[' ? ']' : c;
            const std::size_t e = sql.find(close, i + 1);
            if (e == std::string::npos) return {};
            Tok t;
            t.sym = c;
            t.at = i;
            t.word = c == '[' ? sql.substr(i + 1, e - i - 1) : std::string();
            toks.push_back(std::move(t));
            i = e + 1;
        } else {
            toks.push_back(Tok{{}, c, i});
            ++i;
        }
    }
    while (!toks.empty() && toks.back().sym == ';')
        toks.pop_back();
    if (toks.size() < 4 || toks[0].word != "select" || toks[1].sym != '*' || toks[2].word != "from")
        return {};
    const Tok& name = toks[3];
    if (name.sym == '[')
        table = name.word;
    else if (name.sym == 0)
        table = sql.substr(name.at, name.word.size());
    else
        return {};
    if (!isPlainIdentifier(table)) return {};
    std::size_t tailAt = sql.size();
    if (toks.size() > 4) {
        const Tok& next = toks[4];
        const bool order = next.word == "order" && toks.size() > 5 && toks[5].word == "by";
        if (next.word != "where" && !order) return {};
        tailAt = next.at;
    }
    // Only the outer statement counts; subqueries inside the WHERE may be anything.
    bool ordered = false;
    int depth = 0;
    for (std::size_t k = 4; k < toks.size(); ++k) {
        const Tok& t = toks[k];
        if (t.sym == '(') ++depth;
        if (t.sym == ')') --depth;
        if (depth != 0 || t.sym != 0) continue;
        if (t.word == "group" || t.word == "having" || t.word == "union" || t.word == "intersect" ||
            t.word == "except" || t.word == "join" || t.word == "limit" || t.word == "offset" ||
            t.word == "from")
            return {};
        if (t.word == "order" && k + 1 < toks.size() && toks[k + 1].word == "by") ordered = true;
    }
    std::string tail = sql.substr(tailAt);
    while (!tail.empty() && (std::isspace(static_cast<unsigned char>(tail.back())) || tail.back() == ';'))
        tail.pop_back();
    tail += ordered ? ", rowid" : " ORDER BY rowid";
    return "SELECT rowid, * FROM " + detail::quoteIdent(table) + (tail.empty() || tail[0] == ' ' ? "" : " ") +
           tail;
}

} // namespace

Recordset Database::query(const std::string& sql, const std::vector<vb::Variant>& params) {
    Recordset rs;
    rs.conn_ = conn_;
    rs.params_ = params;
    std::string table;
    const std::string upd = updatableForm(sql, table);
    // A view has no row ids to edit by: its rows are read-only.
    const bool isView = !upd.empty() && !scalar("SELECT 1 FROM sqlite_master WHERE type = 'view' AND "
                                                "name = ? COLLATE NOCASE",
                                                {vb::Variant(table)})
                                             .isEmpty();
    if (!upd.empty() && !isView) {
        rs.table_ = table;
        rs.sql_ = upd;
    } else {
        rs.sql_ = sql;
    }
    rs.load();
    return rs;
}

void Database::beginTransaction() {
    executeScript("BEGIN");
}
void Database::commit() {
    executeScript("COMMIT");
}
void Database::rollback() {
    // On some errors (a full disk, a trigger's RAISE(ROLLBACK)) SQLite has already ended the
    // transaction itself; a ROLLBACK then would fail and hide the error that caused it.
    if (inTransaction()) executeScript("ROLLBACK");
}
bool Database::inTransaction() const {
    return sqlite3_get_autocommit(conn_->get()) == 0;
}

bool Database::compact() {
    const double free = scalar("PRAGMA freelist_count").toDouble();
    if (free <= 0 || free * 4 < scalar("PRAGMA page_count").toDouble()) return false;
    execute("VACUUM");
    return true;
}

void Database::configureScratchBuild(int sortThreads) {
    // A file built from empty holds no deleted content to overwrite.
    executeScript("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA locking_mode = EXCLUSIVE; "
                  "PRAGMA secure_delete = OFF; PRAGMA temp_store = FILE; PRAGMA threads = " +
                  std::to_string(std::max(0, sortThreads)));
}

void Database::useLeanReplace() {
    detail::registerLeanReplace(conn_->get());
}

bool Database::hasTable(const std::string& name) {
    const vb::Variant v =
        scalar("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE",
               {vb::Variant(name)});
    return !v.isEmpty();
}

long long Database::lastInsertRowid() const {
    return sqlite3_last_insert_rowid(conn_->get());
}

void Database::close() {
    if (conn_) conn_->close();
}

bool Database::isOpen() const {
    return conn_ && conn_->h;
}

sqlite3* Database::handle() const {
    return conn_ ? conn_->h : nullptr;
}

std::string connectString(const std::string& password) {
    return password.empty() ? std::string() : ";pwd=" + password;
}

std::string passwordOf(const std::string& connect) {
    // The password runs to the end of the string, so a password may itself hold ';'.
    for (std::size_t i = 0; i + 4 <= connect.size(); ++i) {
        if ((i == 0 || connect[i - 1] == ';') && detail::iequals(connect.substr(i, 4), "pwd="))
            return connect.substr(i + 4);
    }
    return {};
}

bool isPlainIdentifier(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

namespace {

void removeJournals(const std::string& path) {
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        ::unlink((path + suffix).c_str());
}

} // namespace

void replaceFile(const std::string& from, const std::string& to) {
    // The old file is held open while its name goes, so that giving its space back, which can
    // take a while, happens when a helper thread closes it.
    int old = ::open(to.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (old >= 0 && (::fstat(old, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(old);
        old = -1;
    }
    // A regular old file trades names with the new one, and the name it gets is removed: unlike
    // a rename over it, the exchange does not make the file system start writing the whole new
    // file at once. Where the exchange is not supported, the rename does the same.
    const bool exchanged =
        old >= 0 && ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
    if (exchanged) {
        ::unlink(from.c_str());
    } else if (::rename(from.c_str(), to.c_str()) != 0) {
        const int e = errno;
        if (old >= 0) ::close(old);
        throw Error("Impossibile sostituire \"" + to + "\": " + std::strerror(e));
    }
    removeJournals(to);
    if (old < 0) return;
    try {
        std::thread([old] { ::close(old); }).detach();
    } catch (const std::system_error&) {
        ::close(old);
    }
}

void copyTemplate(const std::string& templatePath, const std::string& workPath) {
    auto fail = [&](const std::string& why) {
        return Error("Impossibile copiare \"" + templatePath + "\" su \"" + workPath + "\": " + why);
    };
    // Non-blocking, so that a pipe never blocks the open; only a regular file is copied (a device
    // or a pipe would be read without end or block the reads).
    const int in = ::open(templatePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) throw fail(std::strerror(errno));
    struct stat src {};
    if (::fstat(in, &src) != 0 || !S_ISREG(src.st_mode)) {
        ::close(in);
        throw fail("non è un file");
    }
    // Named with the process id, so that what a killed copy leaves is known to be stale.
    std::string tmp = vb::tempPathBeside(workPath) + ".XXXXXX";
    const int out = ::mkstemp(tmp.data());
    if (out < 0) {
        const int e = errno;
        ::close(in);
        throw fail(std::strerror(e));
    }
    auto abandon = [&](int e) {
        ::close(in);
        ::close(out);
        ::unlink(tmp.c_str());
        return fail(std::strerror(e));
    };
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw abandon(errno);
        }
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buf + done, static_cast<std::size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                throw abandon(errno);
            }
            done += w;
        }
    }
    // The work file keeps its permissions; a new one is readable by all, writable by its owner.
    struct stat st {};
    const mode_t mode = ::stat(workPath.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    if (::fchmod(out, mode) != 0 || ::fsync(out) != 0) throw abandon(errno);
    ::close(in);
    if (::close(out) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        throw fail(std::strerror(e));
    }
    if (::rename(tmp.c_str(), workPath.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        throw fail(std::strerror(e));
    }
    // A journal left by the old file would be played back into the new one on its next open.
    removeJournals(workPath);
}

std::string accessLikeToSql(const std::string& pattern) {
    auto bothCases = [](char c) -> std::string {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalpha(u)) return std::string(1, c);
        return std::string{'[', static_cast<char>(std::tolower(u)), static_cast<char>(std::toupper(u)), ']'};
    };
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '*' || c == '?') {
            out += c;
        } else if (c == '#') {
            out += "[0-9]";
        } else if (c == '[') {
            const std::size_t close = pattern.find(']', i + 1);
            if (close == std::string::npos)
                throw Error("Criterio Like non valido: parentesi quadra non chiusa.");
            std::string items = pattern.substr(i + 1, close - i - 1);
            i = close;
            if (items.empty()) continue; // "[]" matches the empty string in Access
            std::string list = "[";
            std::size_t k = 0;
            if (items[0] == '!') {
                list += '^';
                k = 1;
            }
            // Each letter or letter range is listed in both cases.
            for (; k < items.size(); ++k) {
                const char a = items[k];
                if (k + 2 < items.size() && items[k + 1] == '-') {
                    const char b = items[k + 2];
                    list += {a, '-', b};
                    const auto ua = static_cast<unsigned char>(a), ub = static_cast<unsigned char>(b);
                    if (std::isalpha(ua) && std::isalpha(ub) &&
                        (std::islower(ua) != 0) == (std::islower(ub) != 0)) {
                        const auto flip = [](unsigned char x) {
                            return static_cast<char>(std::islower(x) ? std::toupper(x) : std::tolower(x));
                        };
                        list += {flip(ua), '-', flip(ub)};
                    }
                    k += 2;
                } else {
                    list += a;
                    const auto ua = static_cast<unsigned char>(a);
                    if (std::isalpha(ua))
                        list += static_cast<char>(std::islower(ua) ? std::toupper(ua) : std::tolower(ua));
                }
            }
            // In a GLOB list a leading '^' negates; Access reads it as a plain character.
            if (items[0] != '!' && list.size() > 1 && list[1] == '^') {
                if (list.size() == 2) {
                    out += '^';
                    continue;
                }
                list.erase(1, 1);
                list += '^';
            }
            list += ']';
            out += list;
        } else {
            out += bothCases(c);
        }
    }
    return out;
}

} // namespace db
