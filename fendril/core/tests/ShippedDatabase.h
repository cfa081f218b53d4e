#pragma once
// Builds a database of the program folder from its shipped SQL text (data/fendril/<name>.sql)
// in a test folder, as the build ships it.

#include "db/database.h"

#include <fstream>
#include <sstream>
#include <string>

namespace fendril::testing {

inline void createShippedDatabase(const std::string& path, const std::string& sqlName,
                                  const std::string& connect = {}) {
    std::ifstream f(std::string(FENDRIL_DATA) + "/" + sqlName);
    std::ostringstream sql;
    sql << f.rdbuf();
    db::Database::create(path, connect).executeScript(sql.str());
}

} // namespace fendril::testing
