#include "KivoSdk/Logging/Masking.h"

#include "Platform/Json/Json.h"

#include <QRegularExpression>

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace kivo::Log {

namespace {

constexpr QStringView secretBodyKeys[] = {u"clientId",   u"authCode",      u"paymentToken",
                                          u"otpHash",    u"sessionId",     u"state",
                                          u"deviceInfo", u"subject_token", u"access_token"};
constexpr QStringView secretParameters[] = {u"code",       u"state",         u"sessionId",   u"token",
                                            u"login_hint", u"subject_token", u"access_token"};
constexpr QStringView secretHeaders[] = {u"Authorization", u"Cookie", u"Set-Cookie"};

bool isAmong(std::span<const QStringView> names, QStringView name)
{
    return std::ranges::any_of(
        names, [&](QStringView known) { return known.compare(name, Qt::CaseInsensitive) == 0; });
}

QString masked(const QString& secret)
{
    return QString(secret.toUcs4().size(), u'#');
}

QString decoded(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

/// Whether a parameter's value is itself an address with a secret, as a return address may be.
bool wrapsSecret(const QString& value)
{
    static const QRegularExpression parameterName(u"[?&#;](\\w+)="_s);
    for (const auto& match : parameterName.globalMatch(value)) {
        if (isAmong(secretParameters, match.capturedView(1)))
            return true;
    }
    return false;
}

bool isSecretParameter(const QString& name, const QString& value)
{
    return isAmong(secretParameters, name) || wrapsSecret(value);
}

} // namespace

QString maskedUrl(const QUrl& url)
{
    return maskedUrl(url.toString(QUrl::FullyEncoded | QUrl::RemovePassword));
}

QString maskedUrl(const QString& text)
{
    // On the text and not through QUrl, because an address that does not parse is logged too.
    static const QRegularExpression parameter(u"[?&#;]([^=?&#;]+)=([^&#]*)"_s);

    QString result;
    qsizetype copied = 0;
    for (const auto& match : parameter.globalMatch(text)) {
        const auto value = decoded(match.captured(2));
        if (!isSecretParameter(decoded(match.captured(1)), value))
            continue;
        result += text.sliced(copied, match.capturedStart(2) - copied) + masked(value);
        copied = match.capturedEnd(2);
    }
    return result + text.sliced(copied);
}

QString pageUrl(const QUrl& url)
{
    // A page's values are the bank's and the customer's: a payment form's PaReq and MD, a sign-in's state or
    // a hint of the login. Which of them is a secret changes from page to page, so none is shown.
    auto text = url.adjusted(QUrl::RemovePassword | QUrl::RemoveQuery | QUrl::RemoveFragment)
                    .toString(QUrl::FullyEncoded);
    if (url.hasQuery()) {
        QStringList names;
        for (const auto& item : url.query(QUrl::FullyEncoded).split(u'&'))
            names.append(item.section(u'=', 0, 0));
        text += u'?' + names.join(u'&');
    }
    return text;
}

QString maskedParameter(const QString& name, const QString& value)
{
    return isSecretParameter(name, value) ? masked(value) : value;
}

QString maskedHeaders(const HttpHeaders& headers)
{
    // Any field may hold an address, as "Location" does after a sign-in.
    std::map<QString, QString> shown;
    for (const auto& [name, value] : headers)
        shown[name] = isAmong(secretHeaders, name) ? masked(value) : maskedUrl(value);
    return QString::fromUtf8(json::encode(shown, json::Style::pretty));
}

std::optional<QString> maskedBody(const QByteArray& body)
{
    using Members = std::map<QString, std::optional<QString>>;
    const auto members = json::tryDecode<Members>(body);
    if (!members)
        return std::nullopt;

    // Any member may hold an address, as the link to the bank's app does with the session's state.
    Members shown;
    for (const auto& [key, value] : *members) {
        if (!isAmong(secretBodyKeys, key))
            shown[key] = value ? std::optional(maskedUrl(*value)) : std::nullopt;
        else if (value)
            shown[key] = masked(*value);
    }
    return QString::fromUtf8(json::encode(shown, json::Style::pretty));
}

} // namespace kivo::Log
