// SPDX-License-Identifier: LGPL-2.1-or-later
// The test harness: one application object per test process, on the
// offscreen platform unless the environment names another.
#include "support/Helpers.h"

#include "kit/app/Application.h"
#include "kit/look/ClassicLook.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<quelt::Application> application;
}

namespace quelt::test {
Application& app() { return *application; }
} // namespace quelt::test

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to register them) needs no windows.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A run as on a machine without the embedded fonts, for the fallback's layouts.
    if (qEnvironmentVariableIsSet("QUELT_TEST_WITHOUT_EMBEDDED_FONTS"))
        quelt::look::leaveOutEmbeddedFonts();
    application = std::make_unique<quelt::Application>(argv[0]);
    // File, Exit and the session's end take the process down at once; in a
    // test that would end it with 0, as if it had passed.
    application->setProcessEnd([](int code) {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::fprintf(stderr, "FAILED: the program ended the test process with exit code %d in %s.%s\n", code,
                     test ? test->test_suite_name() : "?", test ? test->name() : "?");
        std::fflush(stderr);
        std::_Exit(1);
    });
    const int result = RUN_ALL_TESTS();
    application.reset();
    return result;
}
