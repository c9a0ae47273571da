#pragma once

#include "Platform/Async/Task.h"

#include <QByteArray>
#include <QString>

#include <tl/expected.hpp>

#include <exception>
#include <optional>

namespace kivo {

enum class ErrorCode : qint64 {
    noInternetConnection = -1,
    noData = -2,
    bankAppNotFound = -3,
    failDecode = -4,
    personalInfo = -5,
    noCards = -7,
    ssl = -8,
    bankAppError = -9,
    unknownState = -403,
    unknownPayState = -423,
    errorFormat = -400,
    errorPath = -404,
    errorSystem = -500,
    unowned = -666,
    validation = 1,
    system = 2,
    timeOut = -1001,
    incorrectCode = 5,
    tryingError = 6,
    noMoney = 7,
    configError = 8,
    bankAppNotInstalled = 9,
    bnplRejected = 10,
};

/// No value for a number that is none of the codes above.
std::optional<ErrorCode> errorCodeFromRawValue(qint64 rawValue);

/// The code's name as it is written above.
QString caseName(ErrorCode code);

/// The text that a customer may read.
QString publicDescription(ErrorCode code);

/// What a failure says about the request behind it. For a request that pays, it decides what the merchant
/// hears.
enum class Delivery {
    /// No attempt left this machine, or the failure is not that of a request.
    notSent,
    /// The gateway said no.
    refused,
    /// An attempt may have reached the bank and got no verdict. The bank may have acted on it.
    unanswered,
};

/// The error that every service throws.
struct SDKError : std::exception {
    /// An error of our own, with the code's public text.
    explicit SDKError(ErrorCode errorCode = ErrorCode::unowned);

    /// `error` itself when it is an `SDKError`, else `unowned`.
    static SDKError wrapping(const std::exception& error);

    bool is(ErrorCode errorCode) const { return code == static_cast<qint64>(errorCode); }
    const char* what() const noexcept override;

    /// An `ErrorCode`, or whatever number the gateway sent.
    qint64 code;
    /// The answer's HTTP status, or the code of a transport failure.
    std::optional<int> httpCode;
    /// Technical, and may be empty.
    QString description;
    QString publicDescription;
    /// The body of the answer that the error was read from. It may hold secrets.
    std::optional<QByteArray> data;
    Delivery delivery = Delivery::notSent;

private:
    mutable QByteArray m_what;
};

template<typename T = void>
using Result = tl::expected<T, SDKError>;

/// Turns a thrown error into a value, because a flow cannot wait inside a `catch` block. Errors of other
/// kinds become `unowned`, so that none is dropped. `Cancelled` passes.
template<typename T>
Task<Result<T>> attempt(Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            co_return Result<T>();
        } else {
            co_return Result<T>(co_await task);
        }
    } catch (const std::exception& error) {
        co_return Result<T>(tl::unexpect, SDKError::wrapping(error));
    }
}

} // namespace kivo
