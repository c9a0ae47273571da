#pragma once

#include <QString>

#include <exception>

namespace kivo {

/// A request that got no answer, or none that can be used.
struct VDError : std::exception {
    static constexpr int noAnswer = 0;
    static constexpr int unauthorized = 401;
    static constexpr int cannotWriteFile = -3003;

    explicit VDError(int errorCode, QString errorDescription = {})
        : code(errorCode)
        , description(std::move(errorDescription))
    {
    }

    const char* what() const noexcept override { return "The collector's request failed"; }

    /// The answer's HTTP status, or one of the codes above.
    int code;
    QString description;
};

} // namespace kivo
