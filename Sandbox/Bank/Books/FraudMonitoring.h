#pragma once

#include "Sandbox/Bank/Books/Session.h"
#include "Sandbox/Bank/Server/Json.h"

namespace kivo::sandbox {

enum class MonitoredStep { signIn, payment };

/// Returns when the step may go on, and throws the `Refusal` that carries the review or denial otherwise.
void monitor(Session& session, MonitoredStep step, Verdict verdict);

/// The texts of the review's question and of a denial.
Json reviewForm(MonitoredStep step);

} // namespace kivo::sandbox
