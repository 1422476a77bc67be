// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace quelt {

// Where a failure in handling an event goes (the application's error
// display), handed to those that handle events so that they need not know
// the application.
using FailureHandler = std::function<void(const std::exception_ptr&)>;

// Runs `action`; a failure goes to `onFailure`.
template <class F>
void guarded(const FailureHandler& onFailure, F&& action)
{
    try {
        std::forward<F>(action)();
    } catch (...) {
        onFailure(std::current_exception());
    }
}

} // namespace quelt
