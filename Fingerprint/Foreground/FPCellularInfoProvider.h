#pragma once

#include "Platform/Device/Telephony.h"

#include <QObject>

#include <memory>

namespace kivo {

/// The carrier's codes. They are kept until the carrier changes or the host becomes active again.
class FPCellularInfoProvider final : public QObject {
public:
    explicit FPCellularInfoProvider(std::shared_ptr<Telephony> telephony);

    QString getMCC();
    QString getMNC();
    RadioTechnology radioTechnology() const { return m_telephony->radioTechnology(); }

private:
    QString code(std::optional<QString> Carrier::*member);

    std::shared_ptr<Telephony> m_telephony;
    Carrier m_carrier;
};

} // namespace kivo
