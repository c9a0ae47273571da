/*
 * Records the clients that are made and the events they send in one journal for the whole process,
 * which can be read as JSON text. Destroying a client leaves its entries there. The journal has no
 * lock, so calls must not overlap.
 */
#include "Sandbox/Clickstream/Clickstream.h"

#include <nlohmann/json.hpp>

#include <span>
#include <string>

struct ClickstreamHandle {
    std::string endpoint;
};

namespace {

nlohmann::json journal = {{"clients", nlohmann::json::array()}, {"events", nlohmann::json::array()}};

} // namespace

ClickstreamHandle* clickstreamCreate(const ClickstreamSetup* setup)
{
    setup->log("The stand-in client has started");
    journal["clients"].push_back({
        {"endpoint", setup->endpoint},
        {"apiKey", setup->apiKey},
        {"userLoginId", setup->configuration.hash(setup->userLoginId)},
        {"debugMode", setup->configuration.debugMode},
        {"detectsLocation", setup->configuration.detectsLocation},
        {"retentionSeconds", setup->retentionSeconds},
    });
    // The handle keeps its own copy of the endpoint for labelling later events.
    return new ClickstreamHandle{setup->endpoint};
}

void clickstreamSend(ClickstreamHandle* client, const ClickstreamEvent* event)
{
    auto properties = nlohmann::json::object();
    // If a key occurs twice, the later value wins.
    for (const auto& [key, value] : std::span(event->properties, event->propertyCount))
        properties[key] = value;

    journal["events"].push_back({
        {"endpoint", client->endpoint},
        {"name", event->name},
        {"type", event->type},
        {"properties", properties},
        {"time", event->millisecondsSinceEpoch},
    });
}

void clickstreamDestroy(ClickstreamHandle* client)
{
    delete client;
}

const char* clickstreamJournal()
{
    // Static, so that the returned pointer outlives the call. It holds until the next call, which
    // rewrites the text.
    static std::string text;
    text = journal.dump();
    return text.c_str();
}
