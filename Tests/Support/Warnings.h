#pragma once

#include <QStringList>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace kivo::test {

/// The warnings and notes of the SDK, from whichever thread, with the thread that logged each, while it
/// exists. They go on to the log as well. One at a time.
class Warnings final {
public:
    Warnings();
    ~Warnings();
    Q_DISABLE_COPY_MOVE(Warnings)

    /// Runs `look` on the logging thread as each one is logged.
    void lookAtEach(std::function<void()> look) const;

    /// Those of `thread`, since the last time.
    QStringList takeFrom(std::thread::id thread) const;
    /// Those of every thread, since the last time.
    std::vector<std::string> take() const;
};

} // namespace kivo::test
