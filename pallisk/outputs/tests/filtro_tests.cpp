// The grid window's filter language: what it turns into SQL with bound values, what it refuses,
// and that a literal holding quotes or SQL words is only ever a value.

#include "db/database.h"
#include "pallisk/outputs/Filtro.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;
using pallisk::traduciFiltro;

namespace {

// The fields a filter may name here; the last one contains a blank, so it has to be written in
// brackets.
const QStringList kCampi = {QStringLiteral("Numero"), QStringLiteral("Frequenza"),
                            QStringLiteral("Ultima estrazione")};

// Compares both halves of the result: the SQL text with a ? for each literal, and the values in
// the order of those marks.
TEST(Filtro, ExpressionsBecomeConditionsWithEveryLiteralBound) {
    struct Case {
        const char* testo;
        const char* sql;
        std::vector<vb::Variant> valori;
    };
    // Field names and keywords are accepted in any case, and the SQL takes the spelling of kCampi.
    // A doubled quote stands for one quote, and 2,5 is read with a decimal comma as 2.5.
    const Case cases[] = {
        {"numero = 5", "\"Numero\" = ?", {vb::Variant(5)}},
        {"Frequenza >= 2 AND Numero <> 90",
         "\"Frequenza\" >= ? AND \"Numero\" <> ?",
         {vb::Variant(2), vb::Variant(90)}},
        {"not (numero < 10 or numero > 80)",
         "NOT (\"Numero\" < ? OR \"Numero\" > ?)",
         {vb::Variant(10), vb::Variant(80)}},
        {"[Ultima estrazione] > '1998-03-01'", "\"Ultima estrazione\" > ?", {vb::Variant("1998-03-01")}},
        {"Numero = 'l''uovo'", "\"Numero\" = ?", {vb::Variant("l'uovo")}},
        {"Frequenza = 2,5", "\"Frequenza\" = ?", {vb::Variant(2.5)}},
    };
    for (const Case& c : cases) {
        const pallisk::CondizioneSql r = traduciFiltro(QString::fromUtf8(c.testo), kCampi);
        EXPECT_EQ(r.sql, c.sql) << c.testo;
        EXPECT_EQ(r.valori, c.valori) << c.testo;
    }
}

// Covers a second statement, a literal or another field where the language wants the opposite, a
// field not in the list, unclosed quotes and brackets, a missing operator and an empty text.
TEST(Filtro, ExpressionsOutsideTheLanguageOrOverOtherFieldsAreRefused) {
    for (const char* testo :
         {"Numero = 1; DROP TABLE tblTutto", "Numero = 1 OR 1 = 1", "rowid > 0", "Numero = 'aperta",
          "(Numero = 1", "Numero 5", "Numero = Frequenza", "Numero = 1 UNION SELECT * FROM tblTutto",
          "[Numero = 1", "Numero LIKE '[a'", ""})
        EXPECT_THROW(traduciFiltro(QString::fromUtf8(testo), kCampi), pallisk::FiltroNonValido) << testo;
}

TEST(Filtro, QuotesAndSqlWordsInALiteralAreMatchedAsText) {
    const fs::path path =
        fs::temp_directory_path() / ("pallisk_filtro_tests_" + std::to_string(::getpid()) + ".db");
    // The process id keeps parallel runs apart; a file left under the same name would get in the
    // way of creating the database.
    fs::remove(path);
    {
        // The inner block closes the database before the file is removed.
        db::Database d = db::Database::create(path.string());
        d.executeScript("CREATE TABLE t (Numero INTEGER, Frequenza INTEGER, [Ultima estrazione] TEXT);"
                        "INSERT INTO t VALUES (1, 3, 'x'' OR ''1''=''1');"
                        "INSERT INTO t VALUES (2, 4, 'Lunedi');");
        // The first row's text is itself x' OR '1'='1. Read as SQL the condition would match both
        // rows; as a value it matches one. The * of LIKE stands for any ending.
        for (const char* testo :
             {"[Ultima estrazione] = 'x'' OR ''1''=''1'", "[Ultima estrazione] LIKE 'x*'"}) {
            const pallisk::CondizioneSql c = traduciFiltro(QString::fromUtf8(testo), kCampi);
            const vb::Variant n = d.scalar("SELECT COUNT(*) FROM t WHERE " + c.sql, c.valori);
            EXPECT_EQ(n, vb::Variant(1)) << testo;
        }
        const pallisk::CondizioneSql c =
            traduciFiltro(QStringLiteral("[Ultima estrazione] = '1''; DROP TABLE t; --'"), kCampi);
        // No row holds that text, and the table is still there, so the DROP inside the literal was
        // not run.
        EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM t WHERE " + c.sql, c.valori), vb::Variant(0));
        EXPECT_TRUE(d.hasTable("t"));
    }
    fs::remove(path);
}

} // namespace
