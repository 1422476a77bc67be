// SPDX-License-Identifier: LGPL-2.1-or-later
// quelt-form: for people who write window descriptions (usage below).
// check validates against the program's kind table (--syntax: parses only);
// format prints or rewrites a description in its one layout.
#include "DescriptionMessage.h"
#include "description/CodePage.h"
#include "description/DescriptionError.h"
#include "description/Formatter.h"
#include "description/Parser.h"
#include "description/Validation.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace quelt::desc;

constexpr const char* kUsage =
    "usage: quelt-form check [--syntax] [--encoding NAME] [--] FILE...\n"
    "       quelt-form format [--in-place | --check] [--utf8] [--encoding NAME] [--] FILE...\n";

constexpr const char* kHelp =
    "\n"
    "check        prints FILE:LINE:COLUMN: message for each faulty file; exits 1 if any,\n"
    "             0 when all are valid descriptions of the program's windows\n"
    "  --syntax   checks the form-file syntax alone, not the program's kinds\n"
    "format       prints the description of one FILE in its one layout\n"
    "  --in-place rewrites each FILE not in layout (through symbolic links, keeping its\n"
    "             mode and owner); a file with several hard links is left as it is\n"
    "  --check    changes nothing: prints the name of each FILE not in layout, exits 1 if any\n"
    "  --utf8     writes text beyond ASCII as UTF-8 characters instead of #codes\n"
    "--encoding NAME\n"
    "             reads the files in a single-byte code page iconv knows, such as\n"
    "             windows-1252 (by default they are UTF-8); format writes UTF-8\n"
    "-            as FILE, standard input; after --, every argument is a FILE\n";

struct Options {
    std::string command;
    bool syntaxOnly = false, inPlace = false, checkLayout = false, utf8 = false;
    std::optional<CodePage> codePage;
    std::vector<std::string> files;
};

int usageError(const std::string& what)
{
    std::cerr << "quelt-form: " << what << '\n' << kUsage;
    return 2;
}

// Fills `o` from the command line; an exit code when the run ends here.
std::optional<int> readCommandLine(int argc, char** argv, Options& o)
{
    const auto isHelp = [](const std::string& a) { return a == "--help" || a == "-h"; };
    const auto help = [] {
        std::cout << kUsage << kHelp;
        return 0;
    };
    if (argc < 2)
        return usageError("no command given");
    o.command = argv[1];
    if (isHelp(o.command))
        return help();
    if (o.command != "check" && o.command != "format")
        return usageError("unknown command " + o.command);
    const bool format = o.command == "format";
    bool optionsEnded = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!optionsEnded && isHelp(arg))
            return help();
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-')
            o.files.push_back(arg);
        else if (arg == "--")
            optionsEnded = true;
        else if (arg == "--syntax" && !format)
            o.syntaxOnly = true;
        else if (arg == "--in-place" && format)
            o.inPlace = true;
        else if (arg == "--check" && format)
            o.checkLayout = true;
        else if (arg == "--utf8" && format)
            o.utf8 = true;
        else if (arg == "--encoding" || arg.rfind("--encoding=", 0) == 0) {
            std::string name = arg.size() > 10 ? arg.substr(11) : i + 1 < argc ? argv[++i] : "";
            if (name.empty())
                return usageError("--encoding needs the name of a code page");
            std::string why;
            o.codePage = CodePage::find(name, why);
            if (!o.codePage)
                return usageError(why);
        } else
            return usageError("unknown option " + arg + " of " + o.command);
    }
    if (o.files.empty())
        return usageError("no FILE given");
    if (o.inPlace && o.checkLayout)
        return usageError("--in-place and --check exclude each other");
    if (o.command == "format" && !o.inPlace && !o.checkLayout && o.files.size() > 1)
        return usageError("format prints the layout of one FILE; give --in-place or --check for several");
    for (const std::string& f : o.files)
        if (f == "-" && o.inPlace)
            return usageError("standard input cannot be rewritten in place");
    return std::nullopt;
}

std::string shownName(const std::string& path) { return path == "-" ? "<stdin>" : path; }

// The whole file, or nullopt with the reason reported.
std::optional<std::string> readAll(const std::string& path)
{
    const int fd = path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    std::optional<std::string> text;
    int error = 0;
    if (fd < 0 || fstat(fd, &st) != 0) {
        error = errno;
    } else if (S_ISDIR(st.st_mode)) {
        error = EISDIR;
    } else {
        text.emplace();
        if (S_ISREG(st.st_mode))
            text->reserve(std::size_t(st.st_size));
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = errno;
                text.reset();
            }
            if (n <= 0)
                break;
            text->append(buffer, std::size_t(n));
        }
    }
    if (fd > STDIN_FILENO)
        close(fd);
    if (!text)
        std::cerr << shownName(path) << ": cannot read: " << std::strerror(error) << '\n';
    return text;
}

bool writeAll(int fd, const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t n = write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += std::size_t(n);
    }
    return true;
}

// Replaces the file by `text` so that the original is never lost: a temporary
// file beside it, with its mode and (where allowed) owner, renamed over it.
// Through a symbolic link the target is written. A file with several hard
// links is refused: renaming over it would part it from the others.
bool rewrite(const std::string& path, const std::string& text)
{
    const auto failed = [&](const std::string& what) {
        std::cerr << path << ": " << what << "; the file is left as it was\n";
        return false;
    };
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return failed(std::string("cannot find it: ") + std::strerror(errno));
    const std::string target = resolved;
    std::free(resolved);
    struct stat st {};
    if (stat(target.c_str(), &st) != 0)
        return failed(std::string("cannot look at it: ") + std::strerror(errno));
    if (st.st_nlink > 1)
        return failed("it has " + std::to_string(st.st_nlink) +
                      " hard links, which a rewrite would part; format it to standard output and copy that over it");
    const std::size_t slash = target.rfind('/');
    std::string temporary = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".quelt-form-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failed(std::string("cannot write beside it: ") + std::strerror(errno));
    // The owner where this user may give it; else the group, where it may.
    const bool owned = fchown(fd, st.st_uid, st.st_gid) == 0 || fchown(fd, static_cast<uid_t>(-1), st.st_gid) == 0;
    static_cast<void>(owned);
    bool written = fchmod(fd, st.st_mode & 07777) == 0 && writeAll(fd, text) && fsync(fd) == 0;
    const int writeError = errno;
    written = close(fd) == 0 && written;
    if (!written) {
        unlink(temporary.c_str());
        return failed(std::string("cannot write: ") + std::strerror(writeError ? writeError : errno));
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        unlink(temporary.c_str());
        return failed(std::string("cannot replace it: ") + std::strerror(renameError));
    }
    return true;
}

// One file, as the options ask; false when it is faulty or not in layout (reported).
bool run(const Options& o, const std::string& path)
{
    const std::optional<std::string> bytes = readAll(path);
    if (!bytes)
        return false;
    try {
        const std::string text = o.codePage ? o.codePage->toUtf8(*bytes) : std::string();
        DescriptionObject root = parseDescription(o.codePage ? text : *bytes);
        if (o.command == "check") {
            if (!o.syntaxOnly)
                validateDescription(root, root.kind);
            return true;
        }
        const std::string formatted = formatDescription(root, {o.utf8});
        if (o.checkLayout) {
            if (formatted == *bytes)
                return true;
            std::cout << shownName(path) << '\n';
            return false;
        }
        if (o.inPlace)
            return formatted == *bytes || rewrite(path, formatted);
        std::cout << formatted;
        return true;
    } catch (const DescriptionError& e) {
        std::cerr << fileMessage(shownName(path), e) << '\n';
    } catch (const std::exception& e) {
        std::cerr << shownName(path) << ": " << e.what() << '\n';
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (const std::optional<int> ended = readCommandLine(argc, argv, options))
        return *ended;
    bool allGood = true;
    for (const std::string& path : options.files)
        allGood = run(options, path) && allGood;
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "quelt-form: cannot write to standard output: " << std::strerror(errno) << '\n';
        return 1;
    }
    return allGood ? 0 : 1;
}
