#pragma once
// Support for Marbelo's core and engine tests: a model started as the program starts it, with its
// program folder in a fresh test folder holding the shipped "consec.dat".

#include "marbelo/core/Modsist.h"
#include "marbelo/core/WorkFile.h"
#include "testing/vb.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace marbelo::testing {

using Numeri = std::array<int, 8>;

class MarbeloTest : public vb::testing::FolderTest {
  protected:
    MarbeloTest() : FolderTest("marbelo") {}

    void SetUp() override {
        FolderTest::SetUp();
        std::filesystem::copy_file(std::string(MARBELO_DATA_DIR) + "/consec.dat", dir_ / "consec.dat");
        m_ = std::make_unique<Modsist>();
        m_->dirprog = dir_.string() + "/";
        m_->azz_cond();
        m_->azz_cond2();
        m_->tab_colonne();
        m_->nuovo_sis();
    }

    // Selects exactly the numbers 1..n.
    void seleziona(int n) {
        m_->azz_segni();
        for (int k = 1; k <= n; ++k)
            m_->condizioni.segni(static_cast<std::size_t>(k)) = 1;
        m_->conta_segni();
    }

    static std::string leggi(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void scrivi(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string last() const { return m_->path(m_->nome_last); }

    // The columns after the line "SIS" of a work file, whatever the blanks of its lines.
    static std::vector<Numeri> colonne(const std::string& path) {
        LineReader in(path);
        std::string_view line;
        while (in.next(line) && line != "SIS") {
        }
        std::vector<Numeri> out;
        Numeri c{};
        std::size_t p = 0;
        while (in.next(line)) {
            c[p] = lineValue(line).value_or(-1);
            if (++p == 8) out.push_back(c), p = 0;
        }
        EXPECT_EQ(p, 0u) << "a partial column in " << path;
        return out;
    }

    std::unique_ptr<Modsist> m_;
};

} // namespace marbelo::testing
