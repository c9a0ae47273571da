#include "Platform/Http/LastWords.h"

#include "Platform/Http/Courier.h"
#include "Platform/Http/HttpExchange.h"
#include "Platform/Support/ApplicationEnd.h"

#include <QCoreApplication>
#include <QThread>

namespace kivo {

namespace {

void deliverAtEnd(EndMoment moment)
{
    // What Qt has not sent, and the courier, belong to the GUI thread, which goes on under an exit made on
    // another thread: there the words are left to the process. An application that has gone delivered its
    // words at its destruction, on the thread that the exit finds.
    const auto* application = QCoreApplication::instance();
    if (moment == EndMoment::exit && application && application->thread() != QThread::currentThread())
        return;
    deliverLastWords();
}

} // namespace

void deliverLastWords(std::chrono::milliseconds bound)
{
    HttpExchange::handUnsentToCourier();
    courier::finish(bound);
}

void expectLastWords()
{
    setEndStep(EndStep::deliverLastWords, &deliverAtEnd);
}

} // namespace kivo
