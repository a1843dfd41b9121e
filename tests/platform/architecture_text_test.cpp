// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "platform/app_services.h"

namespace wheelwright {
namespace {

// Checks that the 32-bit and 64-bit names of ARM processors are all reported as ARM, while the
// other names come back unchanged.
struct architecture_case {
    const char* platform_name;
    const char* reported;
};

class ArchitectureText : public ::testing::TestWithParam<architecture_case> {};

TEST_P(ArchitectureText, ReportsARMForEveryARMProcessor) {
    EXPECT_EQ(architecture_text(GetParam().platform_name), GetParam().reported);
}

// The platform name also names the test, so it may hold only letters, digits and underscores, and
// must be unique.
INSTANTIATE_TEST_SUITE_P(
    Names, ArchitectureText,
    ::testing::Values(architecture_case{"arm", "ARM"}, architecture_case{"arm64", "ARM"},
                      architecture_case{"aarch64", "ARM"}, architecture_case{"x86_64", "x86_64"},
                      architecture_case{"i386", "i386"}, architecture_case{"riscv64", "riscv64"}),
    [](const auto& row) { return std::string(row.param.platform_name); });

}  // namespace
}  // namespace wheelwright
