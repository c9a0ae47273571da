#pragma once

#include "KivoSdk/Analytics/ClickstreamApi.h"

/// The stand-in delivers nothing. This is all that it was given, as a JSON object with the arrays "clients"
/// and "events". The text is valid until the next call.
extern "C" const char* clickstreamJournal();
