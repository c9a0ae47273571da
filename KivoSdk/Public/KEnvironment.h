#pragma once

namespace kivo {

/// Which of the bank's gateways the SDK talks to.
enum class KEnvironment {
    /// Real money. Nothing is logged.
    production = 0,
    /// The test gateway, with a log. A placeholder screen stands in for the bank's app.
    sandboxFakeBankApp = 1,
    /// The test gateway, with a log. The bank's app is really opened.
    sandbox = 2,
};

} // namespace kivo
