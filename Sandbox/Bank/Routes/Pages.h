#pragma once

#include "Sandbox/Bank/Books/Session.h"
#include "Sandbox/Bank/Message.h"

#include <string>

namespace kivo::sandbox {

/// A page in the bank's look, light or dark as the viewer prefers. The content is HTML.
Answer webPage(const std::string& title, const std::string& content);

/// A form that asks for a one-time code. Its field has the focus, so typing and Enter submit it; scripts
/// find the elements "code", "confirm" and "decline" by id.
std::string codeForm(const std::string& action, const std::string& hiddenName, const std::string& hiddenValue,
                     const std::string& problem = {});

enum class FormOutcome { confirmed, tryAgain, failed };

/// Judges a submitted `codeForm`. A wrong code costs an attempt.
FormOutcome judgeCodeForm(const Message& form, OneTimeCode& code);

inline constexpr auto wrongCodeProblem = "Неверный код. Попробуйте ещё раз";

} // namespace kivo::sandbox
