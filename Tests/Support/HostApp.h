#pragma once

#include <QString>

namespace kivo::test {

/// The merchant's application that the test program plays: a folder in the test's home with an Info.plist
/// that meets every requirement, and with the resource bundle beside it.
struct HostApp {
    static constexpr QStringView identifier = u"org.example.testshop";
    static constexpr QStringView name = u"Test Shop";
    static constexpr QStringView returnUrl = u"testshop://kivo";

    static void install();

    /// Replaces Info.plist. `entries` is the XML inside its top-level dictionary.
    static void setInfo(const QString& entries);
};

} // namespace kivo::test
