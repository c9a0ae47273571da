#pragma once

#include <cstddef>
#include <cstdint>

// What the SDK needs of libClickstream.so, the bank's analytics client that a host application may link. The
// SDK neither links nor loads it. Texts are UTF-8 and valid during the call only.
extern "C" {

struct ClickstreamConfiguration {
    bool betaFeatures;
    bool detectsLocation;
    bool requestsLocationAuthorization;
    double locationAccuracyMetres;
    bool updatesLocationContinuously;
    bool requestsAdvertisingIdentifier;
    bool debugMode;
    bool startsSuspended;
    bool sendsScreenEvents;
    /// Applied to the identifiers of the profile.
    const char* (*hash)(const char* text);
};

struct ClickstreamSetup {
    const char* endpoint;
    const char* apiKey;
    const char* userLoginId;
    ClickstreamConfiguration configuration;
    void (*log)(const char* message);
    /// Events that could not be delivered for this long are deleted.
    std::int64_t retentionSeconds;
};

struct ClickstreamProperty {
    const char* key;
    const char* value;
};

struct ClickstreamEvent {
    const char* name;
    const char* type;
    const ClickstreamProperty* properties;
    std::size_t propertyCount;
    std::int64_t millisecondsSinceEpoch;
};

struct ClickstreamHandle;

ClickstreamHandle* clickstreamCreate(const ClickstreamSetup* setup);
void clickstreamSend(ClickstreamHandle* client, const ClickstreamEvent* event);
void clickstreamDestroy(ClickstreamHandle* client);
}
