#include "Platform/Http/LastWords.h"

#include "Platform/Http/Courier.h"
#include "Platform/Http/HttpExchange.h"
#include "Platform/Support/ApplicationEnd.h"

namespace kivo {

namespace {

void deliverAtEnd(EndMoment moment)
{
    if (moment == EndMoment::exit) {
        courier::finish(lastWordsBound);
        return;
    }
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
