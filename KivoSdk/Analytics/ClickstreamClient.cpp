#include "KivoSdk/Analytics/ClickstreamClient.h"

#include "Platform/Time/Clock.h"

#include <dlfcn.h>

#include <chrono>
#include <vector>

namespace kivo {

namespace {

constexpr std::chrono::seconds retention = std::chrono::days(7);
constexpr double locationAccuracyMetres = 3000;

} // namespace

std::unique_ptr<ClickstreamClient> ClickstreamClient::find()
{
    void* library = dlopen("libClickstream.so", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return nullptr;

    std::unique_ptr<ClickstreamClient> client(new ClickstreamClient(library));
    if (!client->m_create || !client->m_send || !client->m_destroy)
        return nullptr;
    return client;
}

ClickstreamClient::ClickstreamClient(void* library)
    : m_library(library)
    , m_create(reinterpret_cast<decltype(m_create)>(dlsym(library, "clickstreamCreate")))
    , m_send(reinterpret_cast<decltype(m_send)>(dlsym(library, "clickstreamSend")))
    , m_destroy(reinterpret_cast<decltype(m_destroy)>(dlsym(library, "clickstreamDestroy")))
{
}

ClickstreamClient::~ClickstreamClient()
{
    if (m_handle)
        m_destroy(m_handle);
    dlclose(m_library);
}

void ClickstreamClient::start(const Options& options)
{
    // Everything that would collect data of the client's own stays off.
    ClickstreamConfiguration configuration{};
    configuration.locationAccuracyMetres = locationAccuracyMetres;
    configuration.debugMode = options.debugMode;
    configuration.hash = [](const char* text) { return text; };

    const auto endpoint = options.endpoint.toEncoded();
    const auto apiKey = options.apiKey.toUtf8();
    const auto userId = options.userId.toUtf8();
    const ClickstreamSetup setup{
        .endpoint = endpoint.constData(),
        .apiKey = apiKey.constData(),
        .userLoginId = userId.constData(),
        .configuration = configuration,
        .log = [](const char*) {},
        .retentionSeconds = retention.count(),
    };
    m_handle = m_create(&setup);
}

void ClickstreamClient::send(const QString& event, const QMap<QString, QString>& properties) const
{
    if (!m_handle)
        return;

    // A byte array's characters stay where they are when the list grows.
    QByteArrayList texts;
    const auto keep = [&](const QString& text) { return texts.emplaceBack(text.toUtf8()).constData(); };

    std::vector<ClickstreamProperty> list;
    for (const auto& [key, value] : properties.asKeyValueRange())
        list.push_back({keep(key), keep(value)});

    const ClickstreamEvent sent{
        .name = keep(event),
        .type = "business",
        .properties = list.data(),
        .propertyCount = list.size(),
        .millisecondsSinceEpoch = Clock::instance().currentDateTime().toMSecsSinceEpoch(),
    };
    m_send(m_handle, &sent);
}

} // namespace kivo
