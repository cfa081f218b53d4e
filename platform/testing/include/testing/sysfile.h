#pragma once
// Support for the tests of the programs' system files (header only; include it from test
// sources, which link GoogleTest).

#include "sysfile/systemfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sysfile::testing {

// Runs `op`, which must throw a SystemFileError of `kind` whose text holds `names` (the file's
// title in quotes, say) unless that is empty. `what` names the case in a failure.
inline void expectSystemFileError(const std::function<void()>& op, SystemFileError::Kind kind,
                                  const std::string& names = {}, const std::string& what = {}) {
    SCOPED_TRACE(what);
    try {
        op();
        ADD_FAILURE() << "no SystemFileError";
    } catch (const SystemFileError& e) {
        EXPECT_EQ(e.kind(), kind) << e.what();
        if (!names.empty()) {
            EXPECT_NE(std::string(e.what()).find(names), std::string::npos) << e.what();
        }
    }
}

} // namespace sysfile::testing
