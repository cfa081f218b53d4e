#include "report/database.h"

#include "db/database.h"
#include "db/statement.h"
#include "sysfile/safefile.h"

namespace report {

void rebuild_report_database(const std::string& templateFile, const std::string& target,
                             const std::string& connect, const std::string& table,
                             const std::vector<std::string>& fields,
                             const std::function<void(const CellSink&)>& write) {
    // The names are the program's own; the values are bound.
    std::string names, marks;
    for (const std::string& f : fields) {
        names += (names.empty() ? "" : ", ") + f;
        marks += marks.empty() ? "?" : ", ?";
    }
    const std::string sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
    // The report is built in a temporary copy of the template and takes the place of the last
    // one only when complete; a build killed before that leaves its copy behind, which the next
    // build removes (every ".mdb" temporary of a process that no longer runs).
    sysfile::writeThroughTemp(
        templateFile, target, ".mdb",
        [&](const std::string& temp) {
            db::Database d = db::Database::open(temp, connect);
            d.beginTransaction();
            try {
                db::Statement insert = d.prepare(sql);
                write([&](const Cells& cells) {
                    for (std::size_t c = 0; c < fields.size(); ++c) {
                        const int at = static_cast<int>(c + 1);
                        if (c < cells.size() && cells[c])
                            insert.bindText(at, *cells[c]);
                        else
                            insert.bindNull(at);
                    }
                    insert.run();
                });
                d.commit();
            } catch (...) {
                // A failed statement may have ended the transaction already (a full disk, a
                // trigger's rollback): rolling back again would only hide the real cause.
                if (d.inTransaction()) d.rollback();
                throw;
            }
            d.close();
        },
        nullptr);
}

} // namespace report
