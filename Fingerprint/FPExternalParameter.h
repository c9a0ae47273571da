#pragma once

#include "Fingerprint/FPValue.h"

#include <QString>

namespace kivo {

/// A top-level key of the integrator's own, which the signature covers. It replaces a metric of the same
/// name, and removes it when it has no value. It is asked on the report's thread.
class FPExternalParameter {
public:
    virtual ~FPExternalParameter() = default;

    virtual QString getParameterName() const { return QStringLiteral("ExternalParameter"); }
    virtual FPValue getExternalValue() const { return metricValue(QStringLiteral("DefaultValue")); }
};

class FPEventNameExternalParameter : public FPExternalParameter {
public:
    QString getParameterName() const override { return QStringLiteral("Event"); }
};

class FPClientIDExternalParameter : public FPExternalParameter {
public:
    QString getParameterName() const override { return QStringLiteral("ClientID"); }
};

class FPMobileClientIDExternalParameter : public FPExternalParameter {
public:
    QString getParameterName() const override { return QStringLiteral("MobileClientID"); }
};

class FPSessionIDExternalParameter : public FPExternalParameter {
public:
    QString getParameterName() const override { return QStringLiteral("SessionID"); }
};

class FPDemoExternalParameter : public FPExternalParameter {
public:
    QString getParameterName() const override { return QStringLiteral("EmptyExternalParameter"); }
};

} // namespace kivo
