/*
 * Gives the analytics tests a real analytics service and a merchant's provider that turns the
 * calls it gets into text. A test registers a provider, sends events through the service, and
 * compares the recorded lines with what it expects. The fixture's services are shared pointers, so
 * a test can change a toggle or an identifier and the service sees it.
 */
#pragma once

#include "KivoSdk/Analytics/AnalyticsService.h"
#include "KivoSdk/Analytics/MerchantProviders.h"
#include "KivoSdk/Models/SDKError.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kivo::test {

/// A merchant's provider that writes down each call as a line of text.
class RecordingProvider : public KivoAnalyticsProvider {
public:
    explicit RecordingProvider(QString toggleName)
        : m_toggleName(std::move(toggleName))
    {
    }

    QString toggleName() const override { return m_toggleName; }
    QString userId() const override { return m_userId; }
    void setUserId(const QString& userId) override { m_userId = userId; }
    void sendEvent(const QString& event) override { record(event); }
    // Joined by a space, so "Paid" with "card" is recorded as "Paid card".
    void sendEvent(const QString& event, const QString& value) override { record(event + u' ' + value); }
    void sendEvent(const QString& event, const Parameters& parameters) override { record(event, parameters); }
    void config() override { record(QStringLiteral("config")); }
    void startSession() override { record(QStringLiteral("start")); }
    void finishSession() override { record(QStringLiteral("finish")); }
    // Leaves no line in `calls`. Only the latest configuration is kept.
    void applyRemoteConfig(const Parameters& configuration) override { remoteConfig = configuration; }

    void sendError(const QString& event, const std::exception& error,
                   const std::optional<QVariantMap>& parameters) override
    {
        // The exception is only lent for the call, so it is kept as an `SDKError` that a test can
        // look at afterwards.
        lastError = SDKError::wrapping(error);
        record(event, parameters.value());
    }

    std::vector<std::string> calls;
    Parameters remoteConfig;
    std::optional<SDKError> lastError;
    // Set by a test that needs a provider whose calls fail.
    bool throws = false;

private:
    // Serves both string and variant values, which `QVariant` turns into text alike. Entries
    // follow the container's own order, by key for a `QVariantMap`: `Later` with Step 1 and View
    // None becomes "Later Step=1 View=None".
    void record(QString line, const auto& parameters)
    {
        for (const auto& [key, value] : parameters.asKeyValueRange())
            line += u' ' + key + u'=' + QVariant(value).toString();
        record(line);
    }

    void record(const QString& line)
    {
        // The line is stored before the throw, so a test still sees the call that failed. An `int`
        // is not a `std::exception`, so only a handler for it or for everything catches it.
        calls.push_back(line.toStdString());
        if (throws)
            throw 42;
    }

    QString m_toggleName;
    QString m_userId;
};

struct AnalyticsFixture : testing::Test {
    static std::shared_ptr<RecordingProvider> registerProvider(const QString& toggleName)
    {
        auto provider = std::make_shared<RecordingProvider>(toggleName);
        registerMerchantProvider(provider);
        return provider;
    }

    // The service is built from the two members above it, so they must stay declared first.
    std::shared_ptr<FeatureToggleService> toggles = std::make_shared<DefaultFeatureToggleService>();
    std::shared_ptr<LocalSessionIdentifierService> identifiers =
        std::make_shared<DefaultLocalSessionIdentifierService>(std::make_shared<DefaultKeychainStorage>());
    std::shared_ptr<AnalyticsService> service =
        std::make_shared<DefaultAnalyticsService>(toggles, identifiers);
};

} // namespace kivo::test
