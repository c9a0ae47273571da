#pragma once

#include <QUrl>

namespace kivo {

/// How the issuer's page hands the customer back: by going to an address on a domain that we name.
class ThreeDSReturn {
public:
    enum class Verdict { notAReturn, passed, failed };

    explicit ThreeDSReturn(QString domain);

    /// The page's address with the domain as its last query item.
    QUrl addedTo(QUrl page) const;

    Verdict judge(const QUrl& url) const;

private:
    QString m_domain;
};

} // namespace kivo
