// Resident memory over many showings of each dialog, beside what the heap
// holds and what the allocator took from the system: memory that grows per
// showing while the heap stays flat is the allocator's or outside the heap.
// Shown and hidden through the event loop, without a modal loop.
// Usage: quelt_showing_memory_probe [showings]   (default 2000)
#include "kit/app/Application.h"
#include "kit/model/TForm.h"
#include "windows/WindowSet.h"

#include <QCoreApplication>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long residentKiB()
{
    long kib = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmRSS:", 6) == 0)
                kib = std::atol(line + 6);
        std::fclose(status);
    }
    return kib;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    const int showings = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (showings <= 0) {
        std::fprintf(stderr, "the number of showings must be a positive whole number\n");
        return 1;
    }
    quelt::Application app(argv[0]);
    quelt::buildWindowSet(app);
    const auto windows = app.windows();
    windows.front()->Show();
    settle();
    for (std::size_t w = 1; w < windows.size(); ++w) {
        quelt::TForm* dialog = windows[w];
        auto showOnce = [&] {
            dialog->Show();
            settle();
            dialog->hide();
            settle();
        };
        // The first showings polish, cache glyphs and fill Qt's pools.
        for (int i = 0; i < 200; ++i)
            showOnce();
        const long rss0 = residentKiB();
        const struct mallinfo2 heap0 = mallinfo2();
        for (int i = 0; i < showings; ++i)
            showOnce();
        const long rss1 = residentKiB();
        const struct mallinfo2 heap1 = mallinfo2();
        std::printf("%s: per showing, resident %+.1f B, heap in use %+.1f B, heap from the system %+.1f B\n",
                    dialog->name().toUtf8().constData(), double(rss1 - rss0) * 1024 / showings,
                    (double(heap1.uordblks) - double(heap0.uordblks)) / showings,
                    (double(heap1.arena + heap1.hblkhd) - double(heap0.arena + heap0.hblkhd)) / showings);
    }
    return 0;
}
