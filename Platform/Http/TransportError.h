#pragma once

#include <QString>

#include <exception>

namespace kivo {

/// Why a request got no complete answer.
struct TransportError : std::exception {
    /// The numbers appear in logs and in error reports.
    enum class Code {
        unknown = -1,
        invalidRequest = -1000,
        timedOut = -1001,
        unsupportedUrl = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        notConnectedToInternet = -1009,
        badServerResponse = -1011,
        answerTooLarge = -1103,
        secureConnectionFailed = -1200,
        serverCertificateHasBadDate = -1201,
        serverCertificateUntrusted = -1202,
        serverCertificateHasUnknownRoot = -1203,
        serverCertificateNotYetValid = -1204,
    };

    TransportError(Code errorCode, QString errorDescription)
        : code(errorCode)
        , description(std::move(errorDescription))
    {
    }

    const char* what() const noexcept override { return "The request got no answer"; }

    Code code;
    /// Never quotes the address, whose query may hold a secret.
    QString description;
    /// False only when it is certain that the server cannot have acted on the request.
    bool mayHaveReachedServer = false;
};

} // namespace kivo
