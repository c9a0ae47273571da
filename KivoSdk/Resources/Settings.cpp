#include "KivoSdk/Resources/Settings.h"

#include "KivoSdk/Resources/SdkBundle.h"
#include "Platform/Json/Json.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

Settings unusable(const QString& reason)
{
    return {.problem = u"Settings.json of KivoSdkResourcesBundle cannot be used: "_s + reason};
}

QString describe(const json::DecodingError& error)
{
    auto path = error.codingPath;
    if (error.kind == json::DecodingError::Kind::keyNotFound)
        path.append(error.subject);
    return path.isEmpty() ? error.debugDescription
                          : u"\"%1\": %2"_s.arg(path.join(u'.'), error.debugDescription);
}

Settings read(const json::Value& document)
{
    const auto text = [&](const char* key) { return json::member<QString>(document, key); };
    const auto textIn = [&](const char* section, const char* key) {
        try {
            return json::member<QString>(json::member<json::Value>(document, section), key);
        } catch (json::DecodingError& error) {
            if (document.contains(section))
                error.codingPath.prepend(QString::fromUtf8(section));
            throw;
        }
    };

    Settings settings{
        .networkState = json::member<NetworkState>(document, "networkState"),
        .productionReturnDomain = textIn("threeDSReturnDomains", "production"),
        .testReturnDomain = textIn("threeDSReturnDomains", "test"),
        .clickstreamUrl = textIn("clickstream", "url"),
        .clickstreamApiKey = textIn("clickstream", "apiKey"),
        .iftInstalmentApiKey = textIn("instalmentApiKeys", "ift"),
        .instalmentApiKey = textIn("instalmentApiKeys", "other"),
        .fingerprintSigningKey = text("fingerprintSigningKey"),
        .testAuthCode = text("testAuthCode"),
        .webClientId = text("webClientId"),
        .sharedKeychainGroup = text("sharedKeychainGroup"),
        .trustAnchors = json::member<QStringList>(document, "trustAnchors"),
    };

    for (const auto& [host, key] : rawValues(HostType())) {
        const QUrl url(textIn("hosts", key.toUtf8().constData()), QUrl::StrictMode);
        if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
            return unusable(u"\"hosts.%1\" is no https address."_s.arg(key));
        settings.hosts.emplace(host, url);
    }
    return settings;
}

Settings load()
{
    if (sdkBundle().path().isEmpty())
        return {.problem = u"Добавьте бандл KivoSdkResourcesBundle в ваш проект"_s};
    const auto file = sdkBundle().resource(u"Settings.json"_s);
    return file ? Settings::parse(*file) : unusable(u"the file is missing."_s);
}

std::optional<Settings>& stored()
{
    static std::optional<Settings> settings;
    return settings;
}

} // namespace

std::optional<QUrl> Settings::url(HostType host) const
{
    const auto found = hosts.find(host);
    return found == hosts.end() ? std::nullopt : std::optional(found->second);
}

const Settings& Settings::current()
{
    if (!stored())
        stored() = load();
    return *stored();
}

void Settings::install(Settings settings)
{
    stored() = std::move(settings);
}

Settings Settings::parse(const QByteArray& json)
{
    try {
        return read(json::decode<json::Value>(json));
    } catch (const json::DecodingError& error) {
        return unusable(describe(error));
    }
}

} // namespace kivo
