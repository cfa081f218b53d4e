#include "corvane/core/ColumnList.h"

#include "corvane/core/settings/Passwords.h"
#include "db/database.h"
#include "db/statement.h"
#include "runctl/runctl.h"
#include "vb/number.h"
#include "vb/textfile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using K = ColumnListError::Kind;

// Calls the caller's yield at most about every 30 ms; the clock is read every 64 rows only.
class Pacer {
  public:
    explicit Pacer(const YieldFn& y) : pacer_(y, std::chrono::milliseconds(30)) {}
    void tick() {
        if (every_()) pacer_.due();
    }

  private:
    runctl::Pacer pacer_;
    runctl::Every every_{64};
};

bool blank(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}

// The reduction arrays hold columns 1..n.
void checkReduction(const Module1& m, Long n) {
    const auto cols = static_cast<std::size_t>(n);
    if (n < 0 || cols >= m.rid_col.columns() || cols >= m.rid_pos.size() || cols >= m.rid_perc.size())
        throw ColumnListError(K::BadData, "Le colonne della riduzione non sono complete.");
}

Long storedLong(const db::Statement& st, int col) {
    if (st.columnIsNull(col))
        throw ColumnListError(K::BadData, "La tabella finale contiene una colonna incompleta.");
    return static_cast<Long>(st.columnInt64(col));
}

// The signs of a stored column number of the current forecast; a number that does not belong
// to it (or a forecast whose sign lists are incomplete) is refused.
const Column& signsOf(const ColumnDecoder& dec, Long pos, Column& c) {
    if (!dec.decode(pos, c.data()))
        throw ColumnListError(K::BadData, "La colonna numero " + std::to_string(pos) +
                                              " non appartiene al sistema corrente.");
    return c;
}

// Replaces finale of the open working database with the n_fin(0) reduced columns.
void rewriteFinale(db::Database& d, const Module1& m) {
    const Long n = m.n_fin(0);
    checkReduction(m, n);
    d.beginTransaction();
    write_reduction_into_finale(d, m);
    d.commit();
}

// The column text file being written: Windows-1252 lines ended by CR LF, in a temporary file
// beside the target that commit() renames over it; removed when the writing stops before.
class TextOut {
  public:
    explicit TextOut(const std::string& target) : target_(target), tmp_(vb::tempPathBeside(target)) {
        // What a writing killed before its rename left in that folder goes first.
        vb::removeStaleTempsBeside(target);
        try {
            w_.emplace(tmp_);
        } catch (const vb::FileError&) {
            tmp_.clear();
            throw fail();
        }
    }
    ~TextOut() {
        w_.reset();
        if (!tmp_.empty()) {
            std::error_code ec;
            fs::remove(tmp_, ec);
        }
    }
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    void line(std::string_view text) {
        try {
            w_->writeLine(text);
        } catch (const vb::FileError&) {
            throw fail();
        }
    }
    void commit() {
        try {
            w_->close();
        } catch (const vb::FileError&) {
            throw fail();
        }
        std::error_code ec;
        fs::rename(tmp_, target_, ec);
        if (ec) throw fail();
        tmp_.clear();
    }

  private:
    ColumnListError fail() const {
        return ColumnListError(K::Failed, "Impossibile scrivere il file colonnare \"" +
                                              fs::path(target_).filename().string() + "\".");
    }
    std::string target_, tmp_;
    std::optional<vb::TextFileWriter> w_;
};

} // namespace

std::string column_text(const Column& codes, const Arr<String, 3>& table) {
    std::string s;
    s.reserve(13);
    for (std::size_t i = 1; i <= 13; ++i)
        s += table(codes[i]);
    return s;
}

std::string percentuale(long perc) {
    return vb::format(static_cast<double>(perc) / 13.0, "###0.000");
}

namespace {

// The sort keys of an order of table colonne: the query orders by them and an index of the
// same keys serves it.
std::string colonne_order(ColonneOrder order) {
    if (order == ColonneOrder::Posizione) return "posizione ASC";
    // The text with its regional decimal separator turned into "." reads as the number it shows
    // (a value stored as a number passes unchanged).
    const std::string dec = vb::regionalDecimal();
    std::string key = "percentuale";
    if (dec != ".") {
        std::string lit;
        for (char ch : dec)
            lit += ch == '\'' ? std::string("''") : std::string(1, ch);
        key = "replace(percentuale, '" + lit + "', '.')";
    }
    return "CAST(" + key + " AS REAL) DESC, posizione ASC";
}

} // namespace

std::string colonne_query(ColonneOrder order) {
    return "SELECT * FROM colonne ORDER BY " + colonne_order(order);
}

namespace {

// Rows of the column list ready to write: the column number, the percentage sum and the column
// as text through segni, the texts of a block in one buffer.
struct RowBlock {
    struct Row {
        Long pos;
        long perc;
        std::uint32_t at, size; // the column's text in `text`
    };
    std::vector<Row> rows;
    std::string text;
    std::exception_ptr error; // a failure met after the rows

    void add(Long pos, long perc, const Column& codes, const Arr<String, 3>& segni) {
        const std::size_t at = text.size();
        for (std::size_t i = 1; i <= 13; ++i)
            text += segni(codes[i]);
        rows.push_back(
            Row{pos, perc, static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(text.size() - at)});
    }
    std::string_view signs(const Row& r) const { return std::string_view(text).substr(r.at, r.size); }
};
using BlockPtr = std::shared_ptr<const RowBlock>;

// Rows of table colonne per INSERT statement: SQLite runs one statement of many rows far faster
// than as many statements of one row (a counter's table also updates its sequence row once per
// statement). 200 rows bind 600 parameters, within SQLite's limit of 999.
constexpr int kRowsPerInsert = 200;

// Appends the rows of table colonne of a column list being built, kRowsPerInsert at a time, in
// the order they are given; prog_cnt counts them. The texts are bound where the blocks hold
// them, so a block is kept until the statement that binds its last rows has run.
class ColonneWriter {
  public:
    ColonneWriter(db::Database& d, Module1& m, const YieldFn& yield)
        : m_(m), pace_(yield), many_(d.prepare(insertSql(kRowsPerInsert))), one_(d.prepare(insertSql(1))),
          formatted_(kCached) {}

    // Writes the rows of `b`, then throws the failure it carries.
    void write(const BlockPtr& b) {
        for (const RowBlock::Row& r : b->rows) {
            pace_.tick();
            ++m_.prog_cnt;
            if (n_ == 0 || kept_.back() != b) kept_.push_back(b);
            Held& h = held_[static_cast<std::size_t>(n_)];
            h.pos = r.pos;
            h.signs = b->signs(r);
            h.perc = percText(r.perc, h.own);
            if (++n_ == kRowsPerInsert) {
                bind(many_, 0, n_);
                many_.run();
                n_ = 0;
                kept_.clear();
            }
        }
        if (b->error) std::rethrow_exception(b->error);
    }
    // Writes the rows still held.
    void finish() {
        for (int i = 0; i < n_; ++i) {
            bind(one_, i, 1);
            one_.run();
        }
        n_ = 0;
        kept_.clear();
    }

  private:
    // Sums are few (at most 13 x 255): each is formatted once.
    static constexpr long kCached = 13 * 255 + 1;
    struct Held {
        Long pos = 0;
        std::string_view signs; // into a kept block
        std::string_view perc;  // into formatted_, or into own for a sum outside the cache
        std::string own;
    };

    static std::string insertSql(int rows) {
        std::string sql = "INSERT INTO colonne (posizione, colonna, percentuale) VALUES (?, ?, ?)";
        for (int i = 1; i < rows; ++i)
            sql += ", (?, ?, ?)";
        return sql;
    }
    std::string_view percText(long perc, std::string& own) {
        if (perc < 0 || perc >= kCached) return own = percentuale(perc);
        std::string& t = formatted_[static_cast<std::size_t>(perc)];
        if (t.empty()) t = percentuale(perc);
        return t;
    }
    // Binds `count` held rows from `first` on; the texts stay in place until the statement runs.
    void bind(db::Statement& st, int first, int count) {
        for (int i = 0; i < count; ++i) {
            const Held& h = held_[static_cast<std::size_t>(first + i)];
            st.bindInt64(3 * i + 1, h.pos);
            st.bindTextStatic(3 * i + 2, h.signs);
            st.bindTextStatic(3 * i + 3, h.perc);
        }
    }

    Module1& m_;
    Pacer pace_;
    db::Statement many_, one_;
    std::vector<std::string> formatted_;
    std::array<Held, kRowsPerInsert> held_;
    int n_ = 0;
    std::vector<BlockPtr> kept_; // the blocks the held rows lie in
};

// The reduced columns held in memory, in blocks.
void writeReduction(const Module1& m, ColonneWriter& out) {
    const Long n = m.n_fin(1);
    checkReduction(m, n);
    constexpr std::size_t kBlock = 16384;
    for (std::size_t c = 1; c <= static_cast<std::size_t>(n);) {
        auto b = std::make_shared<RowBlock>();
        for (; c <= static_cast<std::size_t>(n) && b->rows.size() < kBlock; ++c) {
            Column codes{};
            for (std::size_t i = 1; i <= 13; ++i) {
                codes[i] = m.rid_col(i, c);
                if (codes[i] < 1 || codes[i] > 3)
                    throw ColumnListError(K::BadData, "Le colonne della riduzione non sono complete.");
            }
            b->add(m.rid_pos[c], m.rid_perc[c], codes, m.segni);
        }
        out.write(b);
    }
}

// The rows of table finale of "sist.mdb" in stored order, read ahead of the writer: helper
// threads read blocks of consecutive row ids, each on a connection of its own (decrypting the
// pages of the keyed file costs most of the reading), and turn the column numbers into signs;
// the interface thread takes the blocks in order. A block that met a failure (a column that does
// not belong to the forecast, a database error) carries it after its good rows, so the failure
// shows where the stored order meets it. The helpers keep to a window of blocks ahead of the one
// being written, and stop and are joined when the reader goes, also when the writing stops early.
class FinaleReader {
  public:
    FinaleReader(const std::string& path, const std::string& connectStr, const Module1& m)
        : path_(path), connect_(connectStr), dec_(m.nsegni, m.lsegni), segni_(m.segni) {
        {
            // The two ends of the table, each read where it lies (min and max together would
            // read every page).
            db::Database d = db::Database::open(path_, connect_);
            db::Statement low = d.prepare("SELECT rowid FROM finale ORDER BY rowid LIMIT 1");
            db::Statement high = d.prepare("SELECT rowid FROM finale ORDER BY rowid DESC LIMIT 1");
            if (low.step() && high.step()) {
                // Row ids of a fresh table run 1..n; a file written elsewhere may leave gaps, which
                // only make some blocks short, and a few large ones make the blocks wider.
                first_ = static_cast<unsigned long long>(low.columnInt64(0));
                last_ = static_cast<unsigned long long>(high.columnInt64(0));
                step_ = std::max<unsigned long long>(kBlockIds, (last_ - first_) / kMaxBlocks + 1);
                blocks_ = static_cast<std::size_t>((last_ - first_) / step_ + 1);
            }
        }
        slots_.resize(blocks_);
        limit_ = blocks_;
        const std::size_t helpers = std::min<std::size_t>(kHelpers, blocks_);
        try {
            for (std::size_t i = 0; i < helpers; ++i)
                threads_.emplace_back([this] { help(); });
        } catch (...) {
            stopAndJoin();
            throw;
        }
    }
    ~FinaleReader() { stopAndJoin(); }
    FinaleReader(const FinaleReader&) = delete;
    FinaleReader& operator=(const FinaleReader&) = delete;

    // The next block in stored order, once it is read; null after the last.
    BlockPtr next() {
        std::unique_lock<std::mutex> g(lock_);
        if (taken_ >= limit_) return nullptr;
        Slot& s = slots_[taken_];
        changed_.wait(g, [&] { return s.ready; });
        ++taken_;
        changed_.notify_all(); // the window moves on
        return std::move(s.block);
    }

  private:
    // Row ids per block (at least), the most blocks, the helpers (three read well ahead of the
    // writer, more only crowd the cores) and the blocks they read ahead of the one being written.
    static constexpr unsigned long long kBlockIds = 16384;
    static constexpr unsigned long long kMaxBlocks = 4096;
    static constexpr std::size_t kHelpers = 3;
    static constexpr std::size_t kWindow = 3 * kHelpers;

    struct Slot {
        BlockPtr block;
        bool ready = false;
    };

    void help() {
        std::optional<db::Database> d;
        std::optional<db::Statement> rd;
        std::exception_ptr openError;
        try {
            d.emplace(db::Database::openForOneThread(path_, connect_));
            rd.emplace(d->prepare("SELECT pos, perc FROM finale WHERE rowid BETWEEN ? AND ? ORDER BY rowid"));
        } catch (...) {
            openError = std::current_exception();
        }
        for (;;) {
            std::size_t k = 0;
            {
                std::unique_lock<std::mutex> g(lock_);
                changed_.wait(g, [&] { return stop_ || next_ >= limit_ || next_ < taken_ + kWindow; });
                if (stop_ || next_ >= limit_) return;
                k = next_++;
            }
            auto b = std::make_shared<RowBlock>();
            if (openError) {
                b->error = openError;
            } else {
                // Unsigned arithmetic: the row ids may span the whole 64-bit range.
                const unsigned long long from = first_ + k * step_;
                read(*rd, from, k + 1 == blocks_ ? last_ : from + (step_ - 1), *b);
            }
            std::lock_guard<std::mutex> g(lock_);
            if (b->error) limit_ = std::min(limit_, k + 1); // nothing after a failure is needed
            slots_[k].block = std::move(b);
            slots_[k].ready = true;
            changed_.notify_all();
        }
    }

    // The rows whose row ids lie in from..to.
    void read(db::Statement& rd, unsigned long long from, unsigned long long to, RowBlock& b) {
        try {
            rd.reset();
            rd.bindInt64(1, static_cast<long long>(from));
            rd.bindInt64(2, static_cast<long long>(to));
            b.rows.reserve(
                static_cast<std::size_t>(std::min<unsigned long long>(to - from, kBlockIds - 1) + 1));
            b.text.reserve(13 * b.rows.capacity());
            Column codes{};
            while (rd.step()) {
                if (stop_) return;
                const Long pos = storedLong(rd, 0);
                b.add(pos, static_cast<long>(storedLong(rd, 1)), signsOf(dec_, pos, codes), segni_);
            }
        } catch (...) {
            b.error = std::current_exception();
        }
    }

    void stopAndJoin() {
        {
            std::lock_guard<std::mutex> g(lock_);
            stop_ = true;
        }
        changed_.notify_all();
        for (std::thread& t : threads_)
            t.join();
        threads_.clear();
    }

    const std::string path_, connect_;
    const ColumnDecoder dec_;
    const Arr<String, 3> segni_;
    unsigned long long first_ = 0, last_ = 0, step_ = 1;
    std::size_t blocks_ = 0;

    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Slot> slots_;
    std::size_t next_ = 0;  // the next block a helper takes
    std::size_t taken_ = 0; // blocks the writer has taken
    std::size_t limit_ = 0; // blocks to read: all, or up to the first that failed
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

// Helper threads for the index sorts: a few, and none on a single core.
int sortThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::min(4u, cores > 1 ? cores - 1 : 0u));
}

} // namespace

void mk_stampa(Module1& m, const YieldFn& yield) {
    const std::string app = m.app_path;
    const std::string target = app + "stampa.mdb";
    try {
        m.prog_cnt = 0;
        // The new list is built in a temporary beside "stampa.mdb" and renamed over it when
        // complete: a failure, a stop or a crash leaves the previous list as it was, and the
        // temporaries of databases that killed runs left are removed here the next time.
        vb::removeStaleTemps(app.empty() ? std::string(".") : app, ".mdb");
        vb::TempFile tmp(target);
        db::copyTemplate(app + "stampa.bak", tmp.path());
        {
            db::Database out = db::Database::openForOneThread(tmp.path());
            out.configureScratchBuild(sortThreads());
            out.useLeanReplace(); // the percentage index's key
            out.beginTransaction();
            ColonneWriter rows(out, m, yield);
            if (m.rid_fatta == -1) {
                writeReduction(m, rows);
            } else {
                FinaleReader finale(app + "sist.mdb", connect(PasswordKey::Work), m);
                while (const BlockPtr b = finale.next())
                    rows.write(b);
            }
            rows.finish();
            // The preview reads either order through its index, so any page of it shows at once.
            out.execute("CREATE INDEX colonne_pos ON colonne (" + colonne_order(ColonneOrder::Posizione) +
                        ")");
            out.execute("CREATE INDEX colonne_perc ON colonne (" + colonne_order(ColonneOrder::Percentuale) +
                        ")");
            out.commit();
        }
        db::replaceFile(tmp.path(), target);
    } catch (const db::Error& e) {
        throw ColumnListError(K::Failed,
                              std::string("Impossibile creare il database delle colonne \"stampa.mdb\": ") +
                                  e.what());
    }
}

void mk_colfile(Module1& m, const std::string& path, const YieldFn& yield) {
    if (m.annulla)
        throw ColumnListError(
            K::NoResult, "Il sistema non ha un'elaborazione valida: il file colonnare non è stato generato.");
    const std::string app = m.app_path;
    Pacer pace(yield);
    try {
        db::Database sist = db::Database::open(app + "sist.mdb", connect(PasswordKey::Work));
        if (m.rid_fatta == -1) rewriteFinale(sist, m);
        const ColumnDecoder dec(m.nsegni, m.lsegni);
        Column codes{};
        m.prog_cnt = 0;
        TextOut out(path);
        if (!blank(m.int_file)) out.line(m.int_file);
        db::Statement rd = sist.prepare("SELECT pos FROM finale ORDER BY rowid");
        while (rd.step()) {
            pace.tick();
            ++m.prog_cnt;
            out.line(column_text(signsOf(dec, storedLong(rd, 0), codes), m.segni_col));
        }
        out.line("0");
        out.line("20");
        out.commit();
    } catch (const db::Error& e) {
        throw ColumnListError(K::Failed, std::string("Impossibile generare il file colonnare: ") + e.what());
    }
}

void check_colfile_allowed(const Module1& m) {
    if (m.sist_cmp() == -1)
        throw ColumnListError(K::Changed, "Il sistema è stato cambiato. Prima di generare il file .COL è "
                                          "necessaria una nuova elaborazione.");
    if (m.annulla)
        throw ColumnListError(
            K::NoResult, "Il sistema non ha un'elaborazione valida: il file colonnare non è stato generato.");
}

void genera_file_colonnare(Module1& m, const std::string& path, const YieldFn& yield) {
    check_colfile_allowed(m);
    m.mk_lsegni();
    mk_colfile(m, path, yield);
}

void write_reduction_into_finale(db::Database& d, const Module1& m) {
    d.execute("DELETE FROM finale");
    db::Statement ins = d.prepare("INSERT INTO finale (pos, perc) VALUES (?, ?)");
    for (std::size_t c = 1; c <= static_cast<std::size_t>(m.n_fin(0)); ++c) {
        ins.bindInt64(1, m.rid_pos[c]);
        ins.bindInt64(2, m.rid_perc[c]);
        ins.run();
    }
}

} // namespace corvane
