#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace kivo {

enum class RadioTechnology {
    unknown,
    gprs,
    edge,
    cdma1x,
    wcdma,
    hsdpa,
    hsupa,
    evdoRev0,
    evdoRevA,
    evdoRevB,
    ehrpd,
    lte,
    nrNonStandalone,
    nr,
};

struct Carrier {
    std::optional<QString> mobileCountryCode;
    std::optional<QString> mobileNetworkCode;
};

/// The subscriber's mobile network. A desktop has none, which is what this class answers.
class Telephony : public QObject {
    Q_OBJECT

public:
    virtual Carrier carrier() const { return {}; }
    virtual RadioTechnology radioTechnology() const { return RadioTechnology::unknown; }

Q_SIGNALS:
    void carrierChanged(const kivo::Carrier& carrier);
};

} // namespace kivo
