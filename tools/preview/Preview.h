// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "probe/ProbeForm.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <optional>
#include <stdexcept>
#include <string>

namespace quelt {
class Application;
}

// quelt-show: a window description built with the kit as the program builds
// it, shown as the main window; the program's own window classes stay out.
namespace quelt::preview {

// Why a file cannot be shown: FILE:LINE:COLUMN: message, or FILE: message
// where the fault has no place in the text.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's bytes; a Refusal when it cannot be read.
std::string readFile(const std::string& path);

// The window class of a description that checks as the program's build
// checks it: every object a member, every handler named a handler that does
// nothing. A Refusal naming `path`, line and column when it does not check.
probe::ProbeForm::Declares checkedDeclares(const std::string& path, const std::string& text);

// What one --bench run measured.
struct Figures {
    double parseMs = 0, buildMs = 0, showMs = 0, tabCycleMs = 0;
    int presses = 0;
    long peakKib = 0;
};
// parse_ms=... build_ms=... show_ms=... tab_cycle_ms=... presses=... peak_kib=...
std::string figuresLine(const Figures& figures);

// The window built from one file, as the application's main window.
class Preview : public QObject {
    Q_OBJECT
public:
    Preview(Application& app, std::string path);
    ~Preview() override;
    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;

    // Reads, checks and builds the file's window in the place of the window
    // before, shown if that was. False, with error(), when it does not check:
    // while watching, a window saying why takes the place; else none is left.
    bool load();
    // Loads again whenever the file changes, also when an editor replaces it
    // by renaming another file over it.
    void watch();

    // The window shown, or the one saying why the file does not check; null
    // before the first load and after one that failed without watching.
    probe::ProbeForm* window() const { return form_; }
    bool showsError() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // The last load's parse and check, and its build through the kit.
    double parseMs() const { return parseMs_; }
    double buildMs() const { return buildMs_; }
    // How many loads have run, whatever they gave.
    int loads() const { return loads_; }

private:
    Application& app_;
    std::string path_;
    probe::Descriptions descriptions_;
    std::string className_;
    probe::ProbeForm* form_ = nullptr;
    std::string error_;
    std::optional<std::string> text_; // as last read; none when it could not be
    double parseMs_ = 0, buildMs_ = 0;
    QFileSystemWatcher watcher_;
    QTimer changed_;
    bool watching_ = false;
    int loads_ = 0;

    void build(const probe::ProbeForm::Declares& declares, const std::string& text);
    void buildErrorWindow(QSize clientSize);
    void fileMayHaveChanged();
};

// Shows the loaded window, waits for its first frame and its activation,
// runs one full Tab cycle and takes the process's peak memory. The cycle
// starts with no control focused: the first Tab enters the window at its
// first Tab stop, one round of the stops brings the focus back there.
Figures bench(Preview& preview);

} // namespace quelt::preview
