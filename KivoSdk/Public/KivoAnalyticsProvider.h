#pragma once

#include <KivoSdk/Export.h>

#include <QMap>
#include <QString>
#include <QVariant>

#include <exception>
#include <optional>

namespace kivo {

/// Implement this and pass it to `Kivo::registerAnalyticsProvider` to get the SDK's events in your own
/// analytics. Every call comes on the GUI thread and should return quickly.
class KIVOSDK_EXPORT KivoAnalyticsProvider {
public:
    using Parameters = QMap<QString, QString>;

    virtual ~KivoAnalyticsProvider() = default;

    /// The bank's feature switch that can turn this provider off. It is also the provider's identity: a
    /// second provider with the same name is not registered.
    virtual QString toggleName() const = 0;

    virtual QString userId() const = 0;
    virtual void setUserId(const QString& userId) = 0;

    virtual void sendEvent(const QString& event) = 0;
    virtual void sendEvent(const QString& event, const QString& value) = 0;
    virtual void sendEvent(const QString& event, const Parameters& parameters) = 0;

    /// `error` is valid during the call only. It never holds the body of the gateway's answer.
    virtual void sendError(const QString& event, const std::exception& error,
                           const std::optional<QVariantMap>& parameters) = 0;

    /// Called at the first payment after each `Kivo::setup`.
    virtual void config() = 0;
    virtual void startSession() = 0;
    virtual void finishSession() = 0;

    virtual void applyRemoteConfig(const Parameters& /*configuration*/) {}
};

} // namespace kivo
