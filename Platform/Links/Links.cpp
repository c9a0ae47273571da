#include "Platform/Links/Links.h"

#include <QDesktopServices>

#include <gio/gio.h>

#include <algorithm>
#include <array>
#include <vector>

namespace kivo::links {

namespace {

/// No scheme at all means a local file, too.
constexpr std::array<QStringView, 5> forbiddenSchemes{u"", u"data", u"file", u"javascript", u"qrc"};

/// The newest first. Never destroyed, so that a handler may be a static object itself.
std::vector<const SchemeHandler*>& handlers()
{
    static auto* const handlers = new std::vector<const SchemeHandler*>;
    return *handlers;
}

const SchemeHandler* handlerOf(const QUrl& url)
{
    const auto found = std::find_if(handlers().begin(), handlers().end(),
                                    [&](const auto* handler) { return handler->scheme() == url.scheme(); });
    return found == handlers().end() ? nullptr : *found;
}

} // namespace

bool systemHandles(const QString& scheme)
{
    GAppInfo* application = g_app_info_get_default_for_uri_scheme(scheme.toUtf8().constData());
    if (!application)
        return false;
    g_object_unref(application);
    return true;
}

bool canOpen(const QUrl& url)
{
    if (!url.isValid() || std::count(forbiddenSchemes.begin(), forbiddenSchemes.end(), url.scheme()) > 0)
        return false;
    return handlerOf(url) || systemHandles(url.scheme());
}

bool open(const QUrl& url, const QStringList& allowedSchemes)
{
    // The desktop hands a link to whatever program has claimed its scheme, a file manager for "smb" or a
    // terminal for "ssh", so only the caller knows which links are safe to give it.
    if (!allowedSchemes.contains(url.scheme(), Qt::CaseInsensitive))
        return false;
    // QDesktopServices reports success as soon as a launcher has started, whatever becomes of the link.
    if (!canOpen(url))
        return false;
    if (const auto* handler = handlerOf(url))
        return SchemeHandler::Open(handler->handle())(url);
    return QDesktopServices::openUrl(url);
}

SchemeHandler::SchemeHandler(const QString& scheme, Open handle)
    : m_scheme(scheme.toLower())
    , m_handle(std::move(handle))
{
    handlers().insert(handlers().begin(), this);
}

SchemeHandler::~SchemeHandler()
{
    std::erase(handlers(), this);
}

} // namespace kivo::links
