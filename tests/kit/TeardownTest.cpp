// SPDX-License-Identifier: LGPL-2.1-or-later
// When the process must take its windows and Qt down before it ends.
#include "support/HeapInUse.h"
#include "support/Helpers.h"

#include "kit/app/Application.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace quelt;

namespace {

constexpr bool kLeakCheckers = kAddressSanitizer;

TEST(Teardown, NeededWhileTheProgramHoldsTheClipboardOrTheSelectionAndUnderTheLeakCheckers)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case {
        const char* what;
        QClipboard::Mode mode;
        bool holds;
    };
    for (const Case& c :
         {Case{"nothing held", QClipboard::Clipboard, false}, Case{"the clipboard held", QClipboard::Clipboard, true},
          Case{"the selection held", QClipboard::Selection, true}}) {
        SCOPED_TRACE(c.what);
        clipboard->clear(QClipboard::Clipboard);
        if (clipboard->supportsSelection())
            clipboard->clear(QClipboard::Selection);
        if (c.mode == QClipboard::Selection && !clipboard->supportsSelection())
            continue;
        if (c.holds) {
            clipboard->setText(QStringLiteral("copied"), c.mode);
            // The offscreen platform's clipboard lives in the process and owns nothing of the desktop's.
            if (!(c.mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection()))
                continue;
        }
        EXPECT_EQ(Application::teardownNeeded(), kLeakCheckers || c.holds);
    }
}

} // namespace
