/*
 * Collects the warnings and notes of the "kivo" category through Qt's message handler while a
 * Warnings object lives. The handler is a plain function, so the object itself holds nothing: the
 * state sits in one record for the process, whose mutex guards the lines and the callback. Logging
 * threads append lines, and the take methods remove what they return.
 */
#include "Tests/Support/Warnings.h"

#include <mutex>
#include <string_view>
#include <utility>

namespace kivo::test {

namespace {

struct Record {
    std::mutex mutex;
    std::vector<std::pair<std::thread::id, QString>> lines;
    std::function<void()> look;
    QtMessageHandler previous = nullptr;
};

Record& record()
{
    // Never destroyed: a thread that outlives the test may still log in the process's exit.
    static auto& record = *new Record;
    return record;
}

void recordLine(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    auto& state = record();
    if ((type == QtWarningMsg || type == QtInfoMsg) && context.category == std::string_view("kivo")) {
        const std::scoped_lock lock(state.mutex);
        state.lines.emplace_back(std::this_thread::get_id(), text);
        // The mutex is held here and is not recursive, so `look` must neither log under this
        // category nor call a method of Warnings.
        if (state.look)
            state.look();
    }
    state.previous(type, context, text);
}

} // namespace

Warnings::Warnings()
{
    auto& state = record();
    {
        const std::scoped_lock lock(state.mutex);
        state.lines.clear();
    }
    state.previous = qInstallMessageHandler(&recordLine);
}

Warnings::~Warnings()
{
    auto& state = record();
    // The handler is restored first, so that later messages no longer reach the record that is
    // emptied next.
    qInstallMessageHandler(state.previous);
    const std::scoped_lock lock(state.mutex);
    state.lines.clear();
    state.look = {};
}

void Warnings::lookAtEach(std::function<void()> look) const
{
    auto& state = record();
    const std::scoped_lock lock(state.mutex);
    state.look = std::move(look);
}

QStringList Warnings::takeFrom(std::thread::id thread) const
{
    auto& state = record();
    const std::scoped_lock lock(state.mutex);
    QStringList taken;
    // The predicate collects and removes in one pass; lines of other threads stay for a later
    // call.
    std::erase_if(state.lines, [&](const auto& line) {
        if (line.first == thread)
            taken += line.second;
        return line.first == thread;
    });
    return taken;
}

std::vector<std::string> Warnings::take() const
{
    auto& state = record();
    const std::scoped_lock lock(state.mutex);
    std::vector<std::string> taken;
    for (const auto& line : std::exchange(state.lines, {}))
        taken.push_back(line.second.toStdString());
    return taken;
}

} // namespace kivo::test
