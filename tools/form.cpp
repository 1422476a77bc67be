// quelt-form: for people who write window descriptions.
//   quelt-form check [--syntax] FILE...     FILE:LINE:COLUMN: message for each fault; exit 1 if any
//   quelt-form format [--in-place] FILE...  the description in its one layout
// check validates against the program's kind table (--syntax: parses only).
#include "description/DescriptionError.h"
#include "description/Formatter.h"
#include "description/Parser.h"
#include "description/Validation.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace quelt::desc;

int usage()
{
    std::cerr << "usage: quelt-form check [--syntax] FILE...\n"
                 "       quelt-form format [--in-place] FILE...\n";
    return 2;
}

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

// FILE:LINE:COLUMN: message, as compilers write it, so that editors jump there.
void report(const std::string& path, const DescriptionError& e)
{
    const std::string what = e.what();
    const std::string prefix = atPosition(e.pos(), "");
    const std::string message = what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what;
    std::cerr << path << ':' << e.pos().line << ':' << e.pos().column << ": " << message << '\n';
}

// Parses (and validates) one file; false when it is faulty, which is reported.
bool load(const std::string& path, bool validate, DescriptionObject& root)
{
    const std::optional<std::string> text = readFile(path);
    if (!text) {
        std::cerr << path << ": cannot read: " << std::strerror(errno) << '\n';
        return false;
    }
    try {
        root = parseDescription(*text);
        if (validate)
            validateDescription(root, root.kind);
        return true;
    } catch (const DescriptionError& e) {
        report(path, e);
        return false;
    }
}

bool writeFile(const std::string& path, const std::string& text)
{
    // Written beside the file and renamed over it, so that a failed write leaves the original.
    const std::string temporary = path + ".quelt-form";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::cerr << path << ": cannot write " << temporary << '\n';
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::cerr << path << ": cannot replace: " << std::strerror(errno) << '\n';
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    if (command != "check" && command != "format")
        return usage();
    bool syntaxOnly = false, inPlace = false;
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (command == "check" && arg == "--syntax")
            syntaxOnly = true;
        else if (command == "format" && arg == "--in-place")
            inPlace = true;
        else if (arg.rfind("--", 0) == 0)
            return usage();
        else
            files.push_back(arg);
    }
    if (files.empty())
        return usage();

    bool allGood = true;
    for (const std::string& path : files) {
        DescriptionObject root;
        if (!load(path, command == "check" && !syntaxOnly, root)) {
            allGood = false;
            continue;
        }
        if (command == "check")
            continue;
        const std::string text = formatDescription(root);
        if (inPlace)
            allGood = writeFile(path, text) && allGood;
        else
            std::cout << text;
    }
    std::cout.flush();
    return allGood && std::cout ? 0 : 1;
}
