#pragma once

#include <QString>

#include <exception>

namespace kivo {

struct KeychainError : std::exception {
    enum class Kind {
        /// There is no keyring, it does not answer, or it refused. `message` says which.
        errorStatus,
        /// The keyring is locked, so whether the item exists is unknown.
        locked,
        /// The keyring was sent the change and has not answered: it may still make it, whenever it wakes up.
        outcomeUnknown,
        itemAlreadyExist,
        itemNotFound,
        /// The text to save has no UTF-8 form.
        badFormat,
    };

    explicit KeychainError(Kind errorKind, QString errorMessage = {})
        : kind(errorKind)
        , message(std::move(errorMessage))
    {
    }

    const char* what() const noexcept override { return "The keychain call failed"; }

    Kind kind;
    QString message;
};

} // namespace kivo
