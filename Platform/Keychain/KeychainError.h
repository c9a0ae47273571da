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

    /// What went wrong, in words: the message, or what the kind says when there is none.
    QString reason() const
    {
        if (!message.isEmpty())
            return message;
        switch (kind) {
        case Kind::errorStatus:
            return QStringLiteral("the keyring refused");
        case Kind::locked:
            return QStringLiteral("the keyring is locked");
        case Kind::outcomeUnknown:
            return QStringLiteral("the keyring has not answered a change that it was sent");
        case Kind::itemAlreadyExist:
            return QStringLiteral("the item exists already");
        case Kind::itemNotFound:
            return QStringLiteral("there is no such item");
        case Kind::badFormat:
            return QStringLiteral("the text has no UTF-8 form");
        }
        return QStringLiteral("the cause is unknown");
    }

    Kind kind;
    QString message;
};

} // namespace kivo
