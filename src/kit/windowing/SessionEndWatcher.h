// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace quelt {

// Turns SIGTERM, SIGINT and SIGHUP (the end of the user's session) into a
// call on the event loop, where the program can end in order.
class SessionEndWatcher : public QObject {
    Q_OBJECT
public:
    explicit SessionEndWatcher(std::function<void()> onEnd);
    ~SessionEndWatcher() override;

    // The program is about to return from its entry point. Until then, an
    // exit from inside the toolkit (Qt ends the process when the display
    // goes away) is the end of the desktop session: an ordinary end, code 0.
    static void endingInOrder();

private:
    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace quelt
