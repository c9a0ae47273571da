#pragma once

#include "Platform/Support/RawValue.h"

#include <QString>

namespace kivo {

enum class EventAction { Touch, Get, Save, Remove, Start, End, Appeared, Disappeared, Open, Init };

constexpr auto rawValues(EventAction)
{
    return std::to_array<RawValue<EventAction>>({
        {EventAction::Touch, u"Touch"},
        {EventAction::Get, u"Get"},
        {EventAction::Save, u"Save"},
        {EventAction::Remove, u"Remove"},
        {EventAction::Start, u"Start"},
        {EventAction::End, u"End"},
        {EventAction::Appeared, u"Appeared"},
        {EventAction::Disappeared, u"Disappeared"},
        {EventAction::Open, u"Open"},
        {EventAction::Init, u"Init"},
    });
}

/// Composes an event's name: `EventBuilder{.base = u"RQ"_s, .value = u"sessionId"_s}.build()` is
/// "RQSessionId".
struct EventBuilder {
    /// The family: "LC" for a life cycle, "RQ" and "RS" for requests, "ST" for stored state, "Touch" and so
    /// on.
    QString base = {};
    QString action = {};
    /// "Good" or "Fail".
    QString state = {};
    QString value = {};
    QString postAction = {};
    QString postState = {};

    EventBuilder& with(EventAction newPostAction);

    /// The fields in their order, each with a capital first letter.
    QString build() const;
};

} // namespace kivo
