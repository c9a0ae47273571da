#pragma once

#include "Platform/Keychain/KeychainError.h"

#include <gio/gio.h>

#include <memory>

namespace kivo {

template<auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// A GLib object or value that is released with `release`.
template<typename T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;

/// Calls a GLib function whose last two parameters are a cancellable and an error, and throws that error.
template<typename Function, typename... Arguments>
auto checked(Function function, Arguments... arguments)
{
    GError* error = nullptr;
    const auto result = function(arguments..., nullptr, &error);
    if (const Owned<GError, g_error_free> failure{error})
        throw KeychainError(KeychainError::Kind::errorStatus, QString::fromUtf8(failure->message));
    return result;
}

} // namespace kivo
