#pragma once

#include <QByteArray>

#include <cstdlib>

namespace kivo::test {

/// Each fuzzer defines this.
void fuzz(const QByteArray& input);

/// Makes the fuzzer keep the input that breaks a rule.
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace kivo::test
