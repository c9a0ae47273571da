#pragma once

#include <QString>
#include <QUuid>

namespace kivo {

/// The form in which servers know an identifier: 36 upper-case characters with dashes.
inline QString identifierText(const QUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

inline QString makeIdentifier()
{
    return identifierText(QUuid::createUuid());
}

} // namespace kivo
