#pragma once
// Fixtures that put the regional settings of an Italian or a C machine in force for one test.

#include "vb/number.h"

#include <gtest/gtest.h>

class ItalianTest : public ::testing::Test {
  protected:
    void SetUp() override { vb::setRegionalFromLocale("it_IT"); }
    void TearDown() override { vb::setRegionalFromLocale("C"); }
};

class CLocaleTest : public ::testing::Test {
  protected:
    void SetUp() override { vb::setRegionalFromLocale("C"); }
};
