#pragma once

#include "KivoSdk/Logging/Log.h"

#include <memory>

namespace kivo {

/// `std::make_shared` for services and presenters, whose start and end the log shows.
template<typename T, typename... Arguments>
std::shared_ptr<T> makeLogged(Arguments&&... arguments)
{
    std::shared_ptr<T> object(new T(std::forward<Arguments>(arguments)...), [](T* ending) {
        delete ending;
        Log::logObject(KWObjectState::stop, typeid(T));
    });
    Log::logObject(KWObjectState::start, typeid(T));
    return object;
}

} // namespace kivo
