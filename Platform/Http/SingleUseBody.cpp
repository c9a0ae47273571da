#include "Platform/Http/SingleUseBody.h"

#include <algorithm>

namespace kivo {

SingleUseBody::SingleUseBody(QByteArray bytes, std::shared_ptr<Scope> scope)
    : m_bytes(std::move(bytes))
    , m_scope(std::move(scope))
{
    open(ReadOnly | Unbuffered);
}

qint64 SingleUseBody::readData(char* data, qint64 maximumSize)
{
    if (!isHeldBack())
        return -1;
    // The exchange is aborted only in the turn after its scope ends, and Qt may ask for the body before that.
    if (m_isWithdrawn || m_scope->hasEnded())
        return 0;

    const auto size = std::min(maximumSize, bytesAvailable());
    std::copy_n(m_bytes.constData() + m_position, size, data);
    m_position += size;
    return size;
}

} // namespace kivo
