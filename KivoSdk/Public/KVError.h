#pragma once

#include <QString>

namespace kivo {

/// An error that the SDK reports to your application.
struct KVError {
    QString errorDescription;
};

} // namespace kivo
