#include "Platform/Http/LastWords.h"

#include "Platform/Http/Courier.h"
#include "Platform/Http/HttpExchange.h"

namespace kivo {

void deliverLastWords(std::chrono::milliseconds bound)
{
    HttpExchange::handUnsentToCourier();
    courier::finish(bound);
}

} // namespace kivo
