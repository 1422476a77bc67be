// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <stdexcept>
#include <string>

#include <QString>

namespace quelt {

// The family of failures that the error display reports.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A silent abort: dropped by the guarded event handling without a word.
class EAbort : public Exception {
public:
    EAbort() : Exception(std::string("Operation aborted")) {}
};

// A window's description cannot be found.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// A window's description cannot be read or does not fit the window class.
class EDescriptionError : public Exception {
public:
    using Exception::Exception;
};

// An operation asked of a window in a state that does not allow it.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

} // namespace quelt
