#pragma once

#include "Platform/Async/Task.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace kivo {

enum class BiometryType { none = 0, fingerprint = 1 };

enum class BiometricFailure {
    authenticationFailed,
    userCancel,
    biometryNotAvailable,
    biometryNotEnrolled,
    other,
    none,
};

struct BiometricStatus {
    BiometryType type = BiometryType::none;
    /// Why the user cannot be asked.
    BiometricFailure failure = BiometricFailure::biometryNotAvailable;
    /// An opaque value that changes when the set of enrolled fingers does.
    QByteArray domainState;

    bool canEvaluate() const { return failure == BiometricFailure::none; }
};

/// What the user reads while the reader waits. The system's service shows nothing of its own.
struct BiometricPrompt {
    QString reason;
    QString instruction;
    /// Replaces the instruction after a scan that failed.
    QString retryInstruction;
    QString cancelTitle;
};

/// The user's fingerprint, checked by fprintd on the system bus. No failure is thrown, only `Cancelled`.
namespace biometrics {

/// Long enough for the bus to start the service.
constexpr std::chrono::milliseconds answerLimit = std::chrono::seconds(3);

constexpr std::chrono::milliseconds fingerLimit = std::chrono::seconds(30);
constexpr int maximumAttempts = 3;

/// A service that leaves a question unanswered for `timeLimit` counts as not available.
Task<BiometricStatus> status(std::chrono::milliseconds timeLimit = answerLimit);

/// Asks for a finger, and answers `BiometricFailure::none` only when it matched. However it ends, with its
/// scope too, the prompt is closed, the scan stopped and the reader released.
Task<BiometricFailure> evaluate(BiometricPrompt prompt);

} // namespace biometrics

} // namespace kivo
